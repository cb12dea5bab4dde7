// What a press of each "Bereken" button does, as the ordered effects every front-end applies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/effects_text.hpp"
#include "form/sections.hpp"
#include "tests/window_behaviour/messages.hpp"

namespace kadenzo {

// How GoogleTest shows an effect when an expectation fails: in the effects' text form.
void PrintTo(const Effect& effect, std::ostream* out) {
    // effectsText takes a list, so the one effect is wrapped in a list of one, and the last
    // character of its text is cut off.
    const std::string line = effectsText({effect});
    *out << line.substr(0, line.size() - 1);  // without its line end
}

namespace {

using namespace testing::messages;

// The Describe effects below name the buttons by these ids, and each expected effect must match
// the press's one exactly.
constexpr ControlId speedButton{"BerSnelheid"};
constexpr ControlId clockTimeButton{"BerKlokTijd"};

// The texts are typed into the section's inputs in their order, and `expected` holds every effect
// the press must return; EXPECT_EQ compares the whole list, so a missing, extra or reordered
// effect fails the row.
struct Row {
    std::vector<std::string_view> texts;
    Effects expected;
};

// Turns a row of the shared message table into the effect that shows it, so the form and the
// front-ends' dialog tests check the same wording.
ShowMessage shown(const testing::ExpectedMessage& message) {
    return {message.icon, message.title, std::string(message.text)};
}

// Each row is pressed on the same section, and SCOPED_TRACE labels a failure with the row's texts.
void check(const Section& section, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.texts));
        EXPECT_EQ(section.press(row.texts), row.expected);
    }
}

// 21 km 97 m in 1 h 45 min is 21097 m in 6300 s, 12.055 km/h, written as 12 and 05; 12 km 700 m in
// one hour is written as 12 and 69, one hundredth below the exact 70.
TEST(SpeedPress, WritesResultsThenDescribesTheAnswer) {
    check(speedSection,
          {
              {{"21", "97", "1", "45", "0"},
               {WriteText{{"BerSnelheidVK", 4}, "12"}, WriteText{{"BerSnelheidAK", 1}, "05"},
                Describe{speedButton, "Snelheid: 12,05 km per uur"}}},
              {{"12", "700", "1", "0", "0"},
               {WriteText{{"BerSnelheidVK", 4}, "12"}, WriteText{{"BerSnelheidAK", 1}, "69"},
                Describe{speedButton, "Snelheid: 12,69 km per uur"}}},
          });
}

// Every failure first clears the button's description, then shows its message, then selects the
// field to correct; an hours text of "-1" counts as not digits.
TEST(SpeedPress, MessageThenFocusOnTheFieldToCorrect) {
    check(
        speedSection,
        {
            {{"", "0", "0", "50", "0"},
             {Describe{speedButton, ""}, shown(kilometresPrompt), SelectField{{"AfgelegdKM", 0}}}},
            {{"10", "0", "0", "", ""},
             {Describe{speedButton, ""}, shown(clockTimeEmptyPrompt),
              SelectField{{"KlokTijdMin", 2}}}},
            {{"10", "0", "0", "60", "x"},
             {Describe{speedButton, ""}, shown(secondsNotDigits), SelectField{{"KlokTijdSec", 3}}}},
            {{"10", "0", "-1", "50", "0"},
             {Describe{speedButton, ""}, shown(hoursNotDigits), SelectField{{"KlokTijdHr", 1}}}},
            // a division by zero has no field to correct
            {{"0", "000", "0", "00", "00"}, {Describe{speedButton, ""}, shown(zeroClockTime)}},
        });
}

// Hundredths "5" are rewritten to "50" first: 10 km at 11.50 km/h is 52.17 minutes, 52 minutes and
// 10 seconds. An empty whole km/h still gets the rewrite, while "40000" fails with no rewrite.
TEST(ClockTimePress, RewriteComesFirstAlsoBeforeAFailure) {
    check(clockTimeSection,
          {
              {{"10", "000", "11", "5"},
               {WriteText{{"SnelheidAK", 0}, "50"}, WriteText{{"BerKlokTijdHr", 0}, "0"},
                WriteText{{"BerKlokTijdMin", 0}, "52"}, WriteText{{"BerKlokTijdSec", 0}, "10"},
                Describe{clockTimeButton, "Kloktijd: 0 uur, 52 minuten, 10 seconden"}}},
              {{"10", "0", "", "5"},
               {WriteText{{"SnelheidAK", 0}, "50"}, Describe{clockTimeButton, ""},
                shown(wholeKmhNotDigits), SelectField{{"SnelheidVK", 0}}}},
              {{"10", "0", "12", "40000"},
               {Describe{clockTimeButton, ""}, shown(hundredthsTooLarge),
                SelectField{{"SnelheidAK", 0}}}},
              {{"0", "000", "0", "0"}, {Describe{clockTimeButton, ""}, shown(zeroSpeed)}},
          });
}

// The second row is 10 km at 0,01 km/h, 1000 hours, where zero minutes and seconds take the
// plural.
TEST(ClockTimePress, AnswerCountsOneInTheSingular) {
    // 1 km at 59 km/h: 60 / 59 = 1.0169... minutes, the fraction times 60 is 1.01 seconds.
    check(clockTimeSection,
          {
              {{"1", "0", "59", "0"},
               {WriteText{{"BerKlokTijdHr", 0}, "0"}, WriteText{{"BerKlokTijdMin", 0}, "1"},
                WriteText{{"BerKlokTijdSec", 0}, "1"},
                Describe{clockTimeButton, "Kloktijd: 0 uur, 1 minuut, 1 seconde"}}},
              {{"10", "000", "0", "01"},
               {WriteText{{"BerKlokTijdHr", 0}, "1000"}, WriteText{{"BerKlokTijdMin", 0}, "0"},
                WriteText{{"BerKlokTijdSec", 0}, "0"},
                Describe{clockTimeButton, "Kloktijd: 1000 uur, 0 minuten, 0 seconden"}}},
          });
}

}  // namespace
}  // namespace kadenzo
