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

inline constexpr auto kilometresNotWhole =
    failure("De invoer bij kilometers is geen geheel getal.");
inline constexpr auto metresNotWhole = failure("De invoer bij meters is geen geheel getal.");
inline constexpr auto hoursNotWhole = failure("De invoer bij uren is geen geheel getal.");
inline constexpr auto minutesNotWhole = failure("De invoer bij minuten is geen geheel getal.");
inline constexpr auto secondsNotWhole = failure("De invoer bij seconden is geen geheel getal.");
inline constexpr auto wholeKmhNotWhole =
    failure("De invoer bij snelheid in hele km/uur is geen geheel getal.");
inline constexpr auto hundredthsNotWhole =
    failure("De invoer bij honderdsten km/uur is geen geheel getal.");
inline constexpr auto secondsTooLarge =
    failure("De invoer bij seconden is te groot om mee te rekenen.");
inline constexpr auto hundredthsTooLarge =
    failure("De invoer bij honderdsten km/uur is te groot om mee te rekenen.");
inline constexpr auto clockTimeTooLarge = failure("De kloktijd is te groot om mee te rekenen.");
inline constexpr auto resultTooLarge = failure("De uitkomst is te groot om mee te rekenen.");
inline constexpr auto zeroClockTime =
    failure("De kloktijd is nul; daarmee is geen snelheid te berekenen.");
inline constexpr auto zeroSpeed =
    failure("De snelheid is nul; daarmee is geen kloktijd te berekenen.");

}  // namespace messages

struct NamedMessage {
    std::string_view name;
    ExpectedMessage message;
};

// Every message above by its name, for those that read the tables as data.
inline constexpr std::array<NamedMessage, 17> namedMessages{{
    {"kilometresPrompt", messages::kilometresPrompt},
    {"metresPrompt", messages::metresPrompt},
    {"clockTimeEmptyPrompt", messages::clockTimeEmptyPrompt},
    {"minutesSecondsPrompt", messages::minutesSecondsPrompt},
    {"kilometresNotWhole", messages::kilometresNotWhole},
    {"metresNotWhole", messages::metresNotWhole},
    {"hoursNotWhole", messages::hoursNotWhole},
    {"minutesNotWhole", messages::minutesNotWhole},
    {"secondsNotWhole", messages::secondsNotWhole},
    {"wholeKmhNotWhole", messages::wholeKmhNotWhole},
    {"hundredthsNotWhole", messages::hundredthsNotWhole},
    {"secondsTooLarge", messages::secondsTooLarge},
    {"hundredthsTooLarge", messages::hundredthsTooLarge},
    {"clockTimeTooLarge", messages::clockTimeTooLarge},
    {"resultTooLarge", messages::resultTooLarge},
    {"zeroClockTime", messages::zeroClockTime},
    {"zeroSpeed", messages::zeroSpeed},
}};

}  // namespace kadenzo::testing
