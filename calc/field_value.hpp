#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

#include "calc/failure.hpp"
#include "calc/integer16.hpp"

// Reading the numbers of input fields, shared by the two calculations.

namespace kadenzo::detail {

// A number read from the fields, or the failure that names the field at fault.
template <typename T>
using FieldValue = std::variant<T, Failure>;

struct FieldText {
    std::string_view text;
    Field field;
};

// Text to Integer16 of one field.
FieldValue<Integer16> readInteger16(FieldText field);

// The Integer16 values of `fields`, converted in order; the first that fails ends the reading.
template <std::size_t N>
FieldValue<std::array<Integer16, N>> readIntegers16(const std::array<FieldText, N>& fields) {
    std::array<Integer16, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto value = readInteger16(fields[i]);
        if (const auto* failure = std::get_if<Failure>(&value)) {
            return *failure;
        }
        values[i] = std::get<Integer16>(value);
    }
    return values;
}

// Text to double of one field.
FieldValue<double> readDouble(FieldText field);

// The distance value of the kilometre and metre texts, read in that order.
FieldValue<float> readDistance(std::string_view km, std::string_view metres);

inline Failure resultFailure(FailureKind kind) {
    return Failure{kind, Subject::Result, {}};
}

}  // namespace kadenzo::detail
