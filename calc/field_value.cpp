/*
 * Turns field texts into numbers, wrapping a conversion's FailureKind as a Failure of
 * Subject::Field that names the field. The distance reader chains two Integer16 reads, then tests
 * the float sum for a fired status.
 */
#include "calc/field_value.hpp"

#include "calc/arithmetic.hpp"
#include "calc/text.hpp"

namespace kadenzo::detail {
namespace {

// Shared by both single-field readers: a failed conversion keeps its kind and gains the field,
// while a success passes through unchanged.
template <typename T>
FieldValue<T> inField(const Checked<T>& converted, Field field) {
    if (const auto* kind = std::get_if<FailureKind>(&converted)) {
        return Failure{*kind, Subject::Field, field};
    }
    return std::get<T>(converted);
}

}  // namespace

FieldValue<Integer16> readInteger16(FieldText field) {
    return inField(textToInteger16(field.text), field.field);
}

FieldValue<double> readDouble(FieldText field) {
    return inField(textToDouble(field.text), field.field);
}

FieldValue<float> readDistance(std::string_view km, std::string_view metres) {
    const auto read = readIntegers16<2>({{{km, Field::Kilometres}, {metres, Field::Metres}}});
    if (const auto* failure = std::get_if<Failure>(&read)) {
        return *failure;
    }
    const auto [wholeKm, wholeMetres] = std::get<0>(read);
    const float distance = distanceValue(wholeKm, wholeMetres);
    if (const auto fired = statusTest(distance)) {
        return resultFailure(*fired);
    }
    return distance;
}

}  // namespace kadenzo::detail
