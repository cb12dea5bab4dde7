#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/failure.hpp"

// The speed calculation: the average speed in km/h at which a distance (whole kilometres plus
// metres) is covered in a clock time (hours, minutes, seconds).

namespace kadenzo {

// What the input-error message asks of the user.
enum class Prompt {
    Kilometres,           // a kilometre count from 0 to 99
    Metres,               // a metre count from 0 to 999
    ClockTimeEmpty,       // no clock-time field left empty
    MinutesSecondsRange,  // minutes and seconds from 0 to 59
};

// The texts of the kilometre, metre, hour, minute and second fields.
struct SpeedInput {
    std::string_view km;
    std::string_view metres;
    std::string_view hours;
    std::string_view minutes;
    std::string_view seconds;
};

// The result texts: the whole km/h ("12") and the hundredths as they stand after the decimal comma
// ("0", "01" to "09", "10" to "99").
struct SpeedResult {
    std::string whole;
    std::string hundredths;

    friend bool operator==(const SpeedResult&, const SpeedResult&) = default;
};

// Input the calculation refuses itself: shown to the user with one of the four prompts. `field`
// is the field to correct: the empty km or metre field, the first empty time field, or the
// minutes or seconds field above 59.
struct InputError {
    Prompt prompt;
    Field field;

    friend bool operator==(const InputError&, const InputError&) = default;
};

using SpeedOutcome = std::variant<SpeedResult, InputError, Failure>;

// The speed for the five texts. Tests and steps, in this order:
// 1. km text empty: InputError with Prompt::Kilometres. Metre text empty: Prompt::Metres.
// 2. km, then metres, to Integer16: a Failure of Subject::Field naming Field::Kilometres or
//    Field::Metres (ConversionFailure or Overflow). The distance value of both.
// 3. Any time text empty: Prompt::ClockTimeEmpty naming the first empty one (before any of them
//    is converted).
// 4. Hours, minutes, seconds to Integer16: Failure of Subject::Field as above. All three are
//    converted before the range test, so "60" minutes with "x" seconds is a conversion failure.
// 5. Minutes > 59, else seconds > 59: Prompt::MinutesSecondsRange.
// 6. hours x 60, then minutes + hour minutes, in Integer16: Overflow of Subject::ClockTime
//    (field Field::Hours).
// 7. t = minutes + float(seconds / 100) / 0.6; t zero: DivisionByZero of Subject::ClockTime.
// 8. speed = float((60 / t) x distance); beyond range: Overflow of Subject::Result (cannot arise
//    from Integer16 inputs; neither can a fired status test, also Overflow of Subject::Result).
// 9. SpeedResult: floor(speed) and floor((speed - floor(speed)) x 100), hundredths 1 to 9 with a
//    leading "0".
SpeedOutcome calculateSpeed(const SpeedInput& input);

}  // namespace kadenzo
