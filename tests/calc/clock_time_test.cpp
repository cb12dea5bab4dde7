/*
 * Checks calculateClockTime, which turns kilometre, metre, whole km/h and hundredths texts into
 * hours, minutes and seconds texts and may rewrite the hundredths field. Each row gives the input
 * texts, the expected rewrite or none, and either the result texts or the failure with its kind,
 * subject and field. The rows pin down the hundredths rewrite rule, the cut-off of each time part,
 * the order of the conversions, and that a rewrite is still reported when the calculation then
 * fails.
 */
#include "calc/clock_time.hpp"

#include <gtest/gtest.h>

#include "tests/calc/printers.hpp"

namespace kadenzo {
namespace {

constexpr const char* notWritten = nullptr;

struct Row {
    ClockTimeInput input;
    const char* rewritten;  // the hundredths field afterwards, or notWritten
    ClockTimeResult expected;
};

// Turns a row's rewritten text into the optional that the outcome carries: notWritten becomes
// nullopt, and any other text is copied.
std::optional<std::string> rewrite(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

TEST(ClockTimeCalculation, WorkedRows) {
    // As the rows show, a hundredths text whose value is one to nine is read as tenths and
    // rewritten with a trailing zero, unless it is exactly "01" to "09". So "5" and "005" become
    // "50" and give 11.50 km/h, while "05" stays and gives 11.05. Other values stand as
    // hundredths, so "100" adds a whole km/h: 10 km at 13 km/h is 46 min 9.2 s, shown as 0:46:9.
    // Each part is cut off, so 1.050 km, stored as 1.04999995, shows 0:6:59 at 9 km/h instead of
    // exactly 7 minutes.
    const Row rows[] = {
        {{"10", "0", "12", "0"}, notWritten, {"0", "50", "0"}},
        {{"10", "000", "11", "5"}, "50", {"0", "52", "10"}},
        {{"10", "000", "11", "50"}, notWritten, {"0", "52", "10"}},
        {{"10", "000", "11", "005"}, "50", {"0", "52", "10"}},
        {{"10", "000", "11", "05"}, notWritten, {"0", "54", "17"}},
        {{"10", "000", "12", "1"}, "10", {"0", "49", "35"}},
        {{"10", "000", "12", "01"}, notWritten, {"0", "49", "57"}},
        {{"10", "000", "12", "010"}, notWritten, {"0", "49", "35"}},
        {{"10", "000", "12", "9"}, "90", {"0", "46", "30"}},
        {{"10", "000", "12", "09"}, notWritten, {"0", "49", "37"}},
        {{"10", "000", "12", "100"}, notWritten, {"0", "46", "9"}},
        {{"42", "195", "12", "0"}, notWritten, {"3", "30", "58"}},
        {{"42", "195", "10", "0"}, notWritten, {"4", "13", "10"}},
        {{"42", "195", "10", "5"}, "50", {"4", "1", "6"}},
        {{"21", "098", "12", "5"}, "50", {"1", "41", "16"}},
        {{"24", "000", "12", "0"}, notWritten, {"2", "0", "0"}},
        {{"11", "0", "11", "0"}, notWritten, {"0", "59", "59"}},
        {{"1", "000", "16", "0"}, notWritten, {"0", "3", "44"}},
        {{"1", "0", "6", "25"}, notWritten, {"0", "9", "35"}},
        {{"0", "875", "9", "0"}, notWritten, {"0", "5", "50"}},
        {{"1", "050", "9", "0"}, notWritten, {"0", "6", "59"}},
        {{"1", "050", "10", "5"}, "50", {"0", "5", "59"}},
        {{"99", "999", "1", "0"}, notWritten, {"99", "59", "56"}},
        {{"10", "000", "0", "01"}, notWritten, {"1000", "0", "0"}},
        {{"0", "000", "12", "0"}, notWritten, {"0", "0", "0"}},
        // the hundredths rule compares the text exactly: with blanks it is not "01" to "09"
        {{"10", "000", "12", " 5"}, "50", {"0", "48", "0"}},
        {{"10", "000", "12", "05 "}, "50", {"0", "48", "0"}},
        {{"10", "000", "12", " 01"}, "10", {"0", "49", "35"}},
        // a whole-km/h text beyond the Integer16 range
        {{"10", "000", "40000", "0"}, notWritten, {"0", "0", "0"}},
        // the most hours: 99.999 km at 0.01 km/h
        {{"99", "999", "0", "01"}, notWritten, {"9999", "54", "0"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.input));
        const auto outcome = calculateClockTime(row.input);
        EXPECT_EQ(outcome.rewrittenHundredths, rewrite(row.rewritten));
        const auto* result = std::get_if<ClockTimeResult>(&outcome.result);
        ASSERT_NE(result, nullptr) << ::testing::PrintToString(outcome.result);
        EXPECT_EQ(*result, row.expected);
    }
}

TEST(ClockTimeCalculation, SecondClickOnRewrittenTextRewritesNothing) {
    // Feeding the rewritten "50" back in must give the same 10 km at 12.50 km/h, which is 48
    // minutes, with no further rewrite. A second click therefore leaves both the field and the
    // result unchanged.
    const auto first = calculateClockTime({"10", "0", "12", "5"});
    ASSERT_EQ(first.rewrittenHundredths, std::optional<std::string>("50"));
    const auto second = calculateClockTime({"10", "0", "12", *first.rewrittenHundredths});
    EXPECT_EQ(second.rewrittenHundredths, std::nullopt);
    EXPECT_EQ(second.result, first.result);
    EXPECT_EQ(std::get<ClockTimeResult>(second.result), (ClockTimeResult{"0", "48", "0"}));
}

TEST(ClockTimeCalculation, FailuresNameTheirStepAndKeepTheRewrite) {
    struct FailureRow {
        ClockTimeInput input;
        const char* rewritten;
        Failure expected;
    };
    constexpr auto conversion = FailureKind::ConversionFailure;
    constexpr auto overflow = FailureKind::Overflow;
    const Failure zeroSpeed{FailureKind::DivisionByZero, Subject::Speed, {}};
    const auto inField = [](FailureKind kind, Field field) {
        return Failure{kind, Subject::Field, field};
    };
    // A 1 followed by 400 zeros is beyond the largest double, near 1.8e308, so the whole-km/h
    // field overflows rather than failing to convert.
    const std::string beyondDoubles = "1" + std::string(400, '0');
    // The rows show the step order: kilometres, then metres, then hundredths, then whole km/h. So
    // "40000" hundredths is reported before the empty whole-km/h field, and the hundredths rewrite
    // is kept when whole km/h then fails. A zero total speed, even over zero distance, is division
    // by zero of the speed with no field. An empty hundredths field fails to convert; it does not
    // count as zero.
    const FailureRow rows[] = {
        {{"0", "000", "0", "0"}, notWritten, zeroSpeed},  // the initial texts
        {{"10", "0", "0", "00"}, notWritten, zeroSpeed},
        {{"10", "0", "000", "000"}, notWritten, zeroSpeed},
        {{"", "x", "x", "x"}, notWritten, inField(conversion, Field::Kilometres)},
        {{"32768", "0", "1", "0"}, notWritten, inField(overflow, Field::Kilometres)},
        {{"1", "1e3", "1", "0"}, notWritten, inField(conversion, Field::Metres)},
        {{"10", "0", "12", ""}, notWritten, inField(conversion, Field::Hundredths)},
        {{"10", "0", "", "40000"}, notWritten, inField(overflow, Field::Hundredths)},
        {{"10", "0", "", "5"}, "50", inField(conversion, Field::WholeKmh)},
        {{"10", "0", "12,5", "5"}, "50", inField(conversion, Field::WholeKmh)},
        {{"10", "0", beyondDoubles, "2"}, "20", inField(overflow, Field::WholeKmh)},
        // a sign is refused: "-12" km/h would otherwise give a negative clock time, and "-1" with
        // "100" hundredths a speed of zero
        {{"-5", "0", "12", "0"}, notWritten, inField(conversion, Field::Kilometres)},
        {{"+5", "0", "12", "0"}, notWritten, inField(conversion, Field::Kilometres)},
        {{"-0", "0", "12", "0"}, notWritten, inField(conversion, Field::Kilometres)},
        {{"10", "-50", "12", "0"}, notWritten, inField(conversion, Field::Metres)},
        {{"10", "0", "-12", "0"}, notWritten, inField(conversion, Field::WholeKmh)},
        {{"10", "0", "+12", "0"}, notWritten, inField(conversion, Field::WholeKmh)},
        {{"10", "0", "-0", "0"}, notWritten, inField(conversion, Field::WholeKmh)},
        {{"10", "0", "-1", "100"}, notWritten, inField(conversion, Field::WholeKmh)},
        {{"10", "0", "12", "-5"}, notWritten, inField(conversion, Field::Hundredths)},
        {{"10", "0", "12", "+01"}, notWritten, inField(conversion, Field::Hundredths)},
        {{"10", "0", "-12", "5"}, "50", inField(conversion, Field::WholeKmh)},
        {{"10", "0", "1:30", "5"}, "50", inField(conversion, Field::WholeKmh)},
        {{"10", "1/2", "12", "5"}, notWritten, inField(conversion, Field::Metres)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.input));
        const auto outcome = calculateClockTime(row.input);
        // A failure at kilometres or metres leaves the hundredths unrewritten, as the "1/2" metres
        // row with "5" hundredths shows.
        EXPECT_EQ(outcome.rewrittenHundredths, rewrite(row.rewritten));
        const auto* failure = std::get_if<Failure>(&outcome.result);
        ASSERT_NE(failure, nullptr) << ::testing::PrintToString(outcome.result);
        EXPECT_EQ(*failure, row.expected);
    }
}

}  // namespace
}  // namespace kadenzo
