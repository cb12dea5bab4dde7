/*
 * Computes the average speed from the distance and clock-time texts. calculateSpeed runs the
 * empty-field and range checks and reads the distance and the three time fields through the shared
 * readers. clockTimeMinutes then forms t in minutes, speedOf forms the float speed from t and the
 * distance, and speedTexts splits it into whole and hundredths texts. Each helper returns a
 * Failure at its first fired test, and calculateSpeed passes it on unchanged, so the earliest
 * failing step decides the outcome.
 */
#include "calc/speed.hpp"

#include <array>
#include <cmath>

#include "calc/arithmetic.hpp"
#include "calc/field_value.hpp"
#include "calc/integer16.hpp"
#include "calc/text.hpp"

namespace kadenzo {

using detail::FieldText;
using detail::FieldValue;
using detail::resultFailure;

namespace {

// Zero hundredths give "0"; 1 to 9 get a leading "0" so they read right after the comma.
std::string hundredthsText(float hundredths) {
    // Zero and values of 10 or more need no padding: 37 stays "37", while 5 falls through and
    // becomes "05".
    if (hundredths >= 10.0F || hundredths <= 0.0F) {
        return wholeNumberToText(hundredths);
    }
    std::string text = wholeNumberToText(hundredths);
    // Inserted rather than added in front: GCC 12 warns falsely about "0" + a temporary string.
    text.insert(text.begin(), '0');
    return text;
}

// Both Integer16 overflows of the clock time name the hours field.
Failure clockTimeOverflow() {
    return Failure{FailureKind::Overflow, Subject::ClockTime, Field::Hours};
}

// The clock time in minutes: hours x 60 and minutes + hour minutes in Integer16, the seconds as
// float(seconds / 100) / 0.6 in double precision.
FieldValue<double> clockTimeMinutes(Integer16 hours, Integer16 minutes, Integer16 seconds) {
    const auto hourMinutes = multiply(hours, 60);
    if (std::holds_alternative<FailureKind>(hourMinutes)) {
        return clockTimeOverflow();
    }
    // The seconds are divided by 100 and narrowed to float, then divided by 0.6 in double. For
    // example, 30 seconds gives float(0.3), which widened and divided by 0.6 is close to 0.5 but
    // not exactly 0.5.
    const auto q = static_cast<float>(seconds / 100.0);
    const double r = q / 0.6;
    for (const double step : {static_cast<double>(q), r}) {
        if (const auto fired = statusTest(step)) {
            return resultFailure(*fired);
        }
    }
    const auto wholeMinutes = add(minutes, std::get<Integer16>(hourMinutes));
    if (std::holds_alternative<FailureKind>(wholeMinutes)) {
        return clockTimeOverflow();
    }
    const double t = std::get<Integer16>(wholeMinutes) + r;
    if (const auto fired = statusTest(t)) {
        return resultFailure(*fired);
    }
    return t;
}

// The speed in single precision: (60 / t) x distance, narrowed.
FieldValue<float> speedOf(double t, float distance) {
    const auto product = sixtyOverTimes(t, distance);
    if (const auto* kind = std::get_if<FailureKind>(&product)) {
        // A zero t arrives as DivisionByZero and is reported against the clock time with no field,
        // since no single field is at fault.
        return *kind == FailureKind::DivisionByZero ? Failure{*kind, Subject::ClockTime, {}}
                                                    : resultFailure(*kind);
    }
    const auto narrowed = narrowToSingle(std::get<double>(product));
    if (const auto* kind = std::get_if<FailureKind>(&narrowed)) {
        return resultFailure(*kind);
    }
    return std::get<float>(narrowed);
}

SpeedOutcome speedTexts(float speed) {
    const float wholeSpeed = std::floor(speed);
    // The fraction is widened to double before scaling, so the subtraction is exact and only the
    // multiplication by 100 rounds.
    const double scaledFraction = (static_cast<double>(speed) - wholeSpeed) * 100.0;
    if (const auto fired = statusTest(scaledFraction)) {
        return resultFailure(*fired);
    }
    const auto hundredths = static_cast<float>(std::floor(scaledFraction));
    return SpeedResult{wholeNumberToText(wholeSpeed), hundredthsText(hundredths)};
}

}  // namespace

SpeedOutcome calculateSpeed(const SpeedInput& input) {
    if (input.km.empty()) {
        return InputError{Prompt::Kilometres, Field::Kilometres};
    }
    if (input.metres.empty()) {
        return InputError{Prompt::Metres, Field::Metres};
    }
    const auto distance = detail::readDistance(input.km, input.metres);
    if (const auto* failure = std::get_if<Failure>(&distance)) {
        return *failure;
    }

    const std::array<FieldText, 3> time{{
        {input.hours, Field::Hours},
        {input.minutes, Field::Minutes},
        {input.seconds, Field::Seconds},
    }};
    for (const auto& [text, field] : time) {
        if (text.empty()) {
            return InputError{Prompt::ClockTimeEmpty, field};
        }
    }
    const auto read = detail::readIntegers16(time);
    if (const auto* failure = std::get_if<Failure>(&read)) {
        return *failure;
    }
    const auto [hours, minutes, seconds] = std::get<0>(read);
    if (minutes > 59) {
        return InputError{Prompt::MinutesSecondsRange, Field::Minutes};
    }
    if (seconds > 59) {
        return InputError{Prompt::MinutesSecondsRange, Field::Seconds};
    }

    // Minutes and seconds are now known to lie in 0..59, so only large hours can make the
    // Integer16 clock time overflow.
    const auto t = clockTimeMinutes(hours, minutes, seconds);
    if (const auto* failure = std::get_if<Failure>(&t)) {
        return *failure;
    }
    const auto speed = speedOf(std::get<double>(t), std::get<float>(distance));
    if (const auto* failure = std::get_if<Failure>(&speed)) {
        return *failure;
    }
    return speedTexts(std::get<float>(speed));
}

}  // namespace kadenzo
