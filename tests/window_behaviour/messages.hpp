#pragma once

#include <array>
#include <string_view>

#include "form/effects.hpp"

// The messages the window shows, each written out once and named, for every test that expects
// one.

namespace kadenzo::testing {

struct ExpectedMessage {
    MessageIcon icon;
    std::string_view title;
    std::string_view text;
};

namespace messages {

inline constexpr std::string_view inputErrorTitle = "Gegevens invoer fout";
inline constexpr std::string_view failureTitle = "Kadenzo";

// A prompt to correct an input stands as it is, with a blank at each end.
constexpr ExpectedMessage prompt(std::string_view text) {
    return {MessageIcon::Warning, inputErrorTitle, text};
}
constexpr ExpectedMessage failure(std::string_view text) {
    return {MessageIcon::Error, failureTitle, text};
}

inline constexpr auto kilometresPrompt =
    prompt(" Het aantal kilometers moet liggen tussen 0 en 99 ");
inline constexpr auto metresPrompt = prompt(" Het aantal meters moet liggen tussen 0 en 999 ");
inline constexpr auto clockTimeEmptyPrompt = prompt(" De Kloktijd velden mogen niet leeg blijven ");
inline constexpr auto minutesSecondsPrompt =
    prompt(" Het aantal Minuten en Seconden moet liggen tussen 0 en 59 ");

// Any text that is not digits with blanks around them, the empty text and a sign included.
inline constexpr auto kilometresNotDigits =
    failure("Vul bij kilometers een getal in van alleen cijfers.");
inline constexpr auto metresNotDigits = failure("Vul bij meters een getal in van alleen cijfers.");
inline constexpr auto hoursNotDigits = failure("Vul bij uren een getal in van alleen cijfers.");
inline constexpr auto minutesNotDigits =
    failure("Vul bij minuten een getal in van alleen cijfers.");
inline constexpr auto secondsNotDigits =
    failure("Vul bij seconden een getal in van alleen cijfers.");
inline constexpr auto wholeKmhNotDigits =
    failure("Vul bij snelheid in hele km/uur een getal in van alleen cijfers.");
inline constexpr auto hundredthsNotDigits =
    failure("Vul bij honderdsten km/uur een getal in van alleen cijfers.");
inline constexpr auto secondsTooLarge =
    failure("De invoer bij seconden is te groot om mee te rekenen.");
inline constexpr auto wholeKmhTooLarge =
    failure("De invoer bij snelheid in hele km/uur is te groot om mee te rekenen.");
inline constexpr auto hundredthsTooLarge =
    failure("De invoer bij honderdsten km/uur is te groot om mee te rekenen.");
inline constexpr auto clockTimeTooLarge = failure("De kloktijd is te groot om mee te rekenen.");
inline constexpr auto resultTooLarge = failure("De uitkomst is te groot om mee te rekenen.");
inline constexpr auto zeroClockTime =
    failure("De kloktijd is nul; daarmee is geen snelheid te berekenen.");
inline constexpr auto zeroSpeed =
    failure("De snelheid is nul; daarmee is geen kloktijd te berekenen.");
// The page's alone: its module could not be loaded.
inline constexpr auto moduleNotLoaded = failure(
    "De rekenmodule kon niet worden geladen. Controleer de verbinding en probeer het opnieuw.");

}  // namespace messages

struct NamedMessage {
    std::string_view name;
    ExpectedMessage message;
};

// Every message above by its name, for those that read the tables as data.
inline constexpr std::array<NamedMessage, 19> namedMessages{{
    {"kilometresPrompt", messages::kilometresPrompt},
    {"metresPrompt", messages::metresPrompt},
    {"clockTimeEmptyPrompt", messages::clockTimeEmptyPrompt},
    {"minutesSecondsPrompt", messages::minutesSecondsPrompt},
    {"kilometresNotDigits", messages::kilometresNotDigits},
    {"metresNotDigits", messages::metresNotDigits},
    {"hoursNotDigits", messages::hoursNotDigits},
    {"minutesNotDigits", messages::minutesNotDigits},
    {"secondsNotDigits", messages::secondsNotDigits},
    {"wholeKmhNotDigits", messages::wholeKmhNotDigits},
    {"hundredthsNotDigits", messages::hundredthsNotDigits},
    {"secondsTooLarge", messages::secondsTooLarge},
    {"wholeKmhTooLarge", messages::wholeKmhTooLarge},
    {"hundredthsTooLarge", messages::hundredthsTooLarge},
    {"clockTimeTooLarge", messages::clockTimeTooLarge},
    {"resultTooLarge", messages::resultTooLarge},
    {"zeroClockTime", messages::zeroClockTime},
    {"zeroSpeed", messages::zeroSpeed},
    {"moduleNotLoaded", messages::moduleNotLoaded},
}};

}  // namespace kadenzo::testing
