// The speed calculation on five texts (separated by newlines): its outcome depends on the texts
// alone, and its result texts have the forms the result fields are made for.
#include <algorithm>
#include <string_view>

#include "calc/speed.hpp"
#include "fuzz/fuzz_input.hpp"

using namespace kadenzo;

namespace {

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "0", "01" to "09" or "10" to "99".
bool isHundredthsText(std::string_view text) {
    if (text == "0") {
        return true;
    }
    return text.size() == 2 && isDigits(text) && text != "00";
}

// Plain digits without leading zeros: no field takes a sign, so no speed is negative.
bool isWholeText(std::string_view text) {
    return isDigits(text) && (text == "0" || text.front() != '0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texts = fieldTexts<5>(data, size);
    const SpeedInput input{texts[0], texts[1], texts[2], texts[3], texts[4]};
    const auto outcome = calculateSpeed(input);
    FUZZ_CHECK(calculateSpeed(input) == outcome);

    if (const auto* result = std::get_if<SpeedResult>(&outcome)) {
        FUZZ_CHECK(std::all_of(texts.begin(), texts.end(), isNumberText));
        FUZZ_CHECK(isWholeText(result->whole));
        FUZZ_CHECK(isHundredthsText(result->hundredths));
    } else if (const auto* error = std::get_if<InputError>(&outcome)) {
        // Only an empty field, or minutes or seconds above 59, can be refused by a prompt, and the
        // field named is the one refused.
        const auto fieldText = texts[static_cast<std::size_t>(error->field)];  // in input order
        if (error->prompt == Prompt::MinutesSecondsRange) {
            FUZZ_CHECK(error->field == Field::Minutes || error->field == Field::Seconds);
        } else {
            FUZZ_CHECK(fieldText.empty());
        }
    } else {
        const auto& failure = std::get<Failure>(outcome);
        switch (failure.subject) {
            case Subject::Field:
                FUZZ_CHECK(failure.field && failure.kind != FailureKind::DivisionByZero);
                FUZZ_CHECK((failure.kind == FailureKind::ConversionFailure) !=
                           isNumberText(texts[static_cast<std::size_t>(*failure.field)]));
                break;
            case Subject::ClockTime:
                FUZZ_CHECK(failure.kind == FailureKind::DivisionByZero
                               ? !failure.field
                               : failure.field == Field::Hours);
                break;
            default:
                // With Integer16 inputs no quotient, product or narrowing leaves its range, and the
                // speed is no divisor here.
                FUZZ_CHECK(false);
        }
    }
    return 0;
}
