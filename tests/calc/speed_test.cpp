/*
 * Checks calculateSpeed, which turns kilometre, metre, hour, minute and second texts into whole
 * and hundredths km/h texts. Instead of a result it can give an input error naming the prompt and
 * field, or a failure naming its kind, step and field. Each row compares the whole outcome, so an
 * outcome of the wrong kind fails as a mismatch, and the trace prints the input texts.
 */
#include "calc/speed.hpp"

#include <gtest/gtest.h>

#include "tests/calc/printers.hpp"

namespace kadenzo {
namespace {

struct Row {
    SpeedInput input;
    SpeedOutcome expected;
};

void checkRows(std::initializer_list<Row> rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.input));
        EXPECT_EQ(calculateSpeed(row.input), row.expected);
    }
}

// Builds the expected texts. The hundredths come out as "0" when they are zero and as two digits
// otherwise, such as "05" for five.
SpeedResult result(std::string whole, std::string hundredths) {
    return {std::move(whole), std::move(hundredths)};
}

TEST(SpeedCalculation, WorkedRows) {
    // Hundredths are cut off, not rounded, and they follow the float values. 1.111 km is stored
    // just under that value, so 1.111 km in 6 minutes gives 11.10, not 11.11, and 0.5 km in 30
    // seconds, exactly 60 km/h, shows 59.99. The metres field counts metres, so "97" adds 0.097
    // km: 21.097 km in 1:45 gives 12.05. Blanks around a text are accepted, and zero distance
    // gives a speed of 0.0.
    checkRows({
        {{"10", "0", "0", "50", "0"}, result("12", "0")},
        {{"10", "0", "0", "47", "0"}, result("12", "76")},  // cut off, not rounded to 77
        {{"21", "97", "1", "45", "0"}, result("12", "05")},
        {{"1", "0", "0", "4", "59"}, result("12", "04")},
        {{"1", "0", "0", "55", "0"}, result("1", "09")},
        {{"1", "0", "0", "59", "0"}, result("1", "01")},
        {{"1", "111", "0", "6", "0"}, result("11", "10")},
        {{"1", "111", "0", "11", "0"}, result("6", "05")},
        {{"12", "700", "1", "0", "0"}, result("12", "69")},
        {{"7", "0", "0", "25", "0"}, result("16", "79")},
        {{"1", "0", "0", "25", "0"}, result("2", "40")},
        {{"0", "500", "0", "0", "30"}, result("59", "99")},
        {{"0", "0", "0", "10", "0"}, result("0", "0")},
        {{"10", "0", "0", "59", "59"}, result("10", "0")},
        {{"10", "0", "546", "7", "0"}, result("0", "01")},  // n = 32767
        {{"000", "000", "00", "10", "00"}, result("0", "0")},
        {{" 10 ", "0 ", "0", "50", "0"}, result("12", "0")},
    });
}

TEST(SpeedCalculation, InputErrorsComeBeforeConversionsAndNameTheField) {
    constexpr auto range = Prompt::MinutesSecondsRange;
    constexpr auto empty = Prompt::ClockTimeEmpty;
    // The rows show the order of the tests. An empty kilometres field, then an empty metres field,
    // is reported before either is converted. The time fields are tested for emptiness in the
    // order hours, minutes, seconds, so "x" hours with empty seconds names the seconds. The range
    // test against 59 checks minutes first and comes before hours are multiplied by 60.
    checkRows({
        {{"", "0", "0", "50", "0"}, InputError{Prompt::Kilometres, Field::Kilometres}},
        {{"", "", "", "", ""}, InputError{Prompt::Kilometres, Field::Kilometres}},
        {{"abc", "", "x", "x", "x"}, InputError{Prompt::Metres, Field::Metres}},
        {{"10", "0", "", "", "75"}, InputError{empty, Field::Hours}},
        {{"10", "0", "0", "", "75"}, InputError{empty, Field::Minutes}},
        {{"10", "0", "0", "", ""}, InputError{empty, Field::Minutes}},  // the first empty one
        {{"10", "0", "0", "50", ""}, InputError{empty, Field::Seconds}},
        {{"10", "0", "x", "x", ""}, InputError{empty, Field::Seconds}},
        {{"10", "0", "0", "60", "0"}, InputError{range, Field::Minutes}},
        {{"10", "0", "0", "60", "60"}, InputError{range, Field::Minutes}},
        {{"10", "0", "0", "0", "60"}, InputError{range, Field::Seconds}},
        {{"10", "0", "999", "0", "60"}, InputError{range, Field::Seconds}},  // before hours x 60
    });
}

TEST(SpeedCalculation, FailuresNameTheirStepAndField) {
    const auto inField = [](FailureKind kind, Field field) {
        return Failure{kind, Subject::Field, field};
    };
    const Failure clockTimeTooLarge{FailureKind::Overflow, Subject::ClockTime, Field::Hours};
    const Failure zeroClockTime{FailureKind::DivisionByZero, Subject::ClockTime, {}};
    constexpr auto conversion = FailureKind::ConversionFailure;
    constexpr auto overflow = FailureKind::Overflow;
    // The clock time is counted in whole minutes in 16 bits. 546:07 is 32767 and fits, 546:08 is
    // 32768, and 547 hours alone is 32820; both overflows are reported at the hours field. The
    // distance is converted before the time fields are tested for emptiness, so "abc" kilometres
    // with empty times is a conversion failure.
    checkRows({
        {{"10", "0", "546", "8", "0"}, clockTimeTooLarge},  // minutes + hour minutes
        {{"10", "0", "547", "0", "0"}, clockTimeTooLarge},  // hours x 60
        {{"10", "0", "32767", "0", "0"}, clockTimeTooLarge},
        {{"0", "000", "0", "00", "00"}, zeroClockTime},  // the initial texts
        {{"abc", "0", "", "", ""}, inField(conversion, Field::Kilometres)},
        {{" ", "0", "0", "50", "0"}, inField(conversion, Field::Kilometres)},
        {{"99999", "x", "0", "50", "0"}, inField(overflow, Field::Kilometres)},
        {{"1", "1.5", "0", "50", "0"}, inField(conversion, Field::Metres)},
        {{"1", "0", "x", "y", "z"}, inField(conversion, Field::Hours)},
        {{"1", "0", "1", "y", "99"}, inField(conversion, Field::Minutes)},
        {{"1", "0", "1", "1", "1 0"}, inField(conversion, Field::Seconds)},
        {{"1", "0", "1", "1", "32768"}, inField(overflow, Field::Seconds)},
        // a sign is refused in every field, before any range test: "-9" minutes would otherwise
        // pass the test against 59 and give a negative speed
        {{"-5", "0", "0", "50", "0"}, inField(conversion, Field::Kilometres)},
        {{"+5", "0", "0", "50", "0"}, inField(conversion, Field::Kilometres)},
        {{"-0", "0", "0", "50", "0"}, inField(conversion, Field::Kilometres)},
        {{"10", "-50", "0", "50", "0"}, inField(conversion, Field::Metres)},
        {{"10", "0", "-1", "0", "0"}, inField(conversion, Field::Hours)},
        {{"10", "0", "+5", "0", "0"}, inField(conversion, Field::Hours)},
        {{"10", "0", "-0", "50", "0"}, inField(conversion, Field::Hours)},
        {{"10", "0", "0", "-9", "0"}, inField(conversion, Field::Minutes)},
        {{"10", "0", "1", "0", "-60"}, inField(conversion, Field::Seconds)},
        // every time text is converted before minutes and seconds are tested against 59
        {{"1", "0", "1", "60", "x"}, inField(conversion, Field::Seconds)},
        {{"1", "0", "1", "1:30", "0"}, inField(conversion, Field::Minutes)},
    });
}

}  // namespace
}  // namespace kadenzo
