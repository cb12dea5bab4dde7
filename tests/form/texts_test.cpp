// The Dutch texts of the messages, also those of failures that the window's fields cannot reach
// (the hours field holds two characters, so hours x 60 never overflows there).

#include <gtest/gtest.h>

#include "form/texts.hpp"
#include "tests/window_behaviour/messages.hpp"

namespace kadenzo {
namespace {

using namespace testing::messages;

// Each prompt is checked against the text of the shared message table, which the front-ends'
// dialog tests also read.
TEST(Texts, PromptsStandAsTheyAreWithBlanksAround) {
    EXPECT_EQ(promptText(Prompt::Kilometres), kilometresPrompt.text);
    EXPECT_EQ(promptText(Prompt::Metres), metresPrompt.text);
    EXPECT_EQ(promptText(Prompt::ClockTimeEmpty), clockTimeEmptyPrompt.text);
    EXPECT_EQ(promptText(Prompt::MinutesSecondsRange), minutesSecondsPrompt.text);
}

// A conversion failure names the field whose text is not digits; a division by zero names only its
// subject and leaves the field empty; an overflow of the clock time carries the hours field.
TEST(Texts, FailuresNameTheFieldOrWhatWasWrong) {
    using enum FailureKind;
    const auto conversion = [](Field field) {
        return Failure{ConversionFailure, Subject::Field, field};
    };
    const struct {
        Failure failure;
        testing::ExpectedMessage message;
    } rows[] = {
        {conversion(Field::Kilometres), kilometresNotDigits},
        {conversion(Field::Metres), metresNotDigits},
        {conversion(Field::Hours), hoursNotDigits},
        {conversion(Field::Minutes), minutesNotDigits},
        {conversion(Field::Seconds), secondsNotDigits},
        {conversion(Field::WholeKmh), wholeKmhNotDigits},
        {conversion(Field::Hundredths), hundredthsNotDigits},
        {{Overflow, Subject::Field, Field::Seconds}, secondsTooLarge},
        {{Overflow, Subject::ClockTime, Field::Hours}, clockTimeTooLarge},
        {{DivisionByZero, Subject::ClockTime, {}}, zeroClockTime},
        {{DivisionByZero, Subject::Speed, {}}, zeroSpeed},
        {{Overflow, Subject::Result, {}}, resultTooLarge},
    };
    // Only the text is compared here; icons and titles come from elsewhere.
    for (const auto& row : rows) {
        EXPECT_EQ(failureText(row.failure), row.message.text);
    }
}

}  // namespace
}  // namespace kadenzo
