#pragma once

#include <string>
#include <string_view>

#include "calc/clock_time.hpp"
#include "calc/failure.hpp"
#include "calc/speed.hpp"
#include "program/program.hpp"

// The Dutch texts of the messages and of the answers a screen reader speaks.

namespace kadenzo {

inline constexpr std::string_view inputErrorTitle = "Gegevens invoer fout";
inline constexpr std::string_view failureTitle = program::name;

// The prompt of the input-error message, shown as it stands: each begins and ends with a blank.
std::string_view promptText(Prompt prompt);

// The name of an input field as a message calls it: "kilometers", "honderdsten km/uur".
std::string_view fieldName(Field field);

// The sentence that tells the user what kept the calculation from a result.
std::string failureText(const Failure& failure);

// The message when the window cannot be opened at all; the system's error code, where it gives
// one (not 0), tells whoever looks into it why.
std::string windowFailureText(unsigned long errorCode);

// The web page's message when its calculations could not be downloaded.
inline constexpr std::string_view notLoadedText =
    "De rekenmodule kon niet worden geladen. Controleer de verbinding en probeer het opnieuw.";

// The web page draws its message itself; on the desktops the toolkit gives these words: the
// message's button and the names of its icons as a screen reader speaks them.
inline constexpr std::string_view messageButtonText = "OK";
inline constexpr std::string_view warningIconName = "Waarschuwing";
inline constexpr std::string_view errorIconName = "Fout";

// The answers in words: "Snelheid: 12,06 km per uur", "Kloktijd: 1 uur, 41 minuten, 15 seconden".
std::string speedAnswer(const SpeedResult& result);
std::string clockTimeAnswer(const ClockTimeResult& result);

}  // namespace kadenzo
