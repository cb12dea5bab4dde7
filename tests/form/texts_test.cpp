// The Dutch texts of the messages, also those of failures that the window's fields cannot reach
// (the hours field holds two characters, so hours x 60 never overflows there).

#include <gtest/gtest.h>

#include "form/texts.hpp"

namespace kadenzo {
namespace {

TEST(Texts, PromptsStandAsTheyAreWithBlanksAround) {
    EXPECT_EQ(promptText(Prompt::Kilometres), " Het aantal kilometers moet liggen tussen 0 en 99 ");
    EXPECT_EQ(promptText(Prompt::Metres), " Het aantal meters moet liggen tussen 0 en 999 ");
    EXPECT_EQ(promptText(Prompt::ClockTimeEmpty), " De Kloktijd velden mogen niet leeg blijven ");
    EXPECT_EQ(promptText(Prompt::MinutesSecondsRange),
              " Het aantal Minuten en Seconden moet liggen tussen 0 en 59 ");
}

TEST(Texts, FailuresNameTheFieldOrWhatWasWrong) {
    using enum FailureKind;
    const auto conversion = [](Field field) {
        return Failure{ConversionFailure, Subject::Field, field};
    };
    const struct {
        Failure failure;
        std::string text;
    } rows[] = {
        {conversion(Field::Kilometres), "De invoer bij kilometers is geen geheel getal."},
        {conversion(Field::Metres), "De invoer bij meters is geen geheel getal."},
        {conversion(Field::Hours), "De invoer bij uren is geen geheel getal."},
        {conversion(Field::Minutes), "De invoer bij minuten is geen geheel getal."},
        {conversion(Field::Seconds), "De invoer bij seconden is geen geheel getal."},
        {conversion(Field::WholeKmh),
         "De invoer bij snelheid in hele km/uur is geen geheel getal."},
        {conversion(Field::Hundredths), "De invoer bij honderdsten km/uur is geen geheel getal."},
        {{Overflow, Subject::Field, Field::Seconds},
         "De invoer bij seconden is te groot om mee te rekenen."},
        {{Overflow, Subject::ClockTime, Field::Hours},
         "De kloktijd is te groot om mee te rekenen."},
        {{DivisionByZero, Subject::ClockTime, {}},
         "De kloktijd is nul; daarmee is geen snelheid te berekenen."},
        {{DivisionByZero, Subject::Speed, {}},
         "De snelheid is nul; daarmee is geen kloktijd te berekenen."},
        {{Overflow, Subject::Result, {}}, "De uitkomst is te groot om mee te rekenen."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(failureText(row.failure), row.text);
    }
}

}  // namespace
}  // namespace kadenzo
