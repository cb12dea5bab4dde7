#include "calc/clock_time.hpp"

#include <cmath>

#include "calc/arithmetic.hpp"
#include "calc/field_value.hpp"
#include "calc/integer16.hpp"
#include "calc/text.hpp"

namespace kadenzo {

using detail::FieldValue;
using detail::resultFailure;

namespace {

// The two-digit hundredths texts that are taken as written; other texts of 1 to 9 are tenths.
bool isTwoDigitHundredths(std::string_view text) {
    return text.size() == 2 && text[0] == '0' && text[1] >= '1' && text[1] <= '9';
}

// The hundredths after the hundredths rule, with the field's new text when the rule scaled them.
FieldValue<Integer16> applyHundredthsRule(std::string_view text,
                                          std::optional<std::string>& rewritten) {
    const auto read = detail::readInteger16({text, Field::Hundredths});
    if (std::holds_alternative<Failure>(read)) {
        return read;
    }
    const Integer16 value = std::get<Integer16>(read);
    if (isTwoDigitHundredths(text) || value <= 0 || value >= 10) {
        return value;
    }
    const Integer16 tenths = std::get<Integer16>(multiply(value, 10));  // 10 to 90: always fits
    rewritten = integer16ToText(tenths);
    return tenths;
}

// The minutes: (60 / (whole km/h + hundredths / 100)) x distance.
FieldValue<double> minutesOf(double wholeKmh, Integer16 hundredths, float distance) {
    const double fraction = hundredths / 100.0;
    const double speed = wholeKmh + fraction;
    for (const double step : {fraction, speed}) {
        if (const auto fired = statusTest(step)) {
            return resultFailure(*fired);
        }
    }
    const auto product = sixtyOverTimes(speed, distance);
    if (const auto* kind = std::get_if<FailureKind>(&product)) {
        return *kind == FailureKind::DivisionByZero ? Failure{*kind, Subject::Speed, {}}
                                                    : resultFailure(*kind);
    }
    return std::get<double>(product);
}

// The seconds in the fraction of the minutes, by way of 0.6 and 100 in that order: a fraction of
// 0.75 gives 44.99999999999999 and so 44 seconds, not 45.
float secondsOf(double minutes) {
    const double fraction = minutes - std::floor(minutes);
    return static_cast<float>(std::floor(fraction * 0.6 * 100.0));
}

ClockTimeResult clockTimeTexts(double minutes) {
    const double wholeMinutes = std::floor(minutes);
    const double hours = std::floor(wholeMinutes / 60.0);
    const double restMinutes = wholeMinutes - hours * 60.0;
    return {wholeNumberToText(hours), wholeNumberToText(std::floor(restMinutes)),
            wholeNumberToText(secondsOf(minutes))};
}

}  // namespace

ClockTimeOutcome calculateClockTime(const ClockTimeInput& input) {
    ClockTimeOutcome outcome;
    const auto fail = [&outcome](const Failure& failure) {
        outcome.result = failure;
        return outcome;
    };

    const auto distance = detail::readDistance(input.km, input.metres);
    if (const auto* failure = std::get_if<Failure>(&distance)) {
        return fail(*failure);
    }
    const auto hundredths = applyHundredthsRule(input.hundredths, outcome.rewrittenHundredths);
    if (const auto* failure = std::get_if<Failure>(&hundredths)) {
        return fail(*failure);
    }
    const auto wholeKmh = detail::readDouble({input.wholeKmh, Field::WholeKmh});
    if (const auto* failure = std::get_if<Failure>(&wholeKmh)) {
        return fail(*failure);
    }
    const auto minutes = minutesOf(std::get<double>(wholeKmh), std::get<Integer16>(hundredths),
                                   std::get<float>(distance));
    if (const auto* failure = std::get_if<Failure>(&minutes)) {
        return fail(*failure);
    }
    outcome.result = clockTimeTexts(std::get<double>(minutes));
    return outcome;
}

}  // namespace kadenzo
