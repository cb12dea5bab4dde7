/*
 * Describes, as data, what each press should leave in a fresh window: the ids namespace names the
 * controls, two SectionControls group them into the speed and clock-time sections, and windowCases
 * lists WindowCase rows. A row's typed, inputsAfter and results vectors line up by position with
 * its section's inputs and results, which controlsOf picks from the row's Press value. A test
 * types typed[i] into inputs[i], presses the button, then compares each field, the message and the
 * focused field with the row. An empty inputsAfter means the inputs must still hold what was
 * typed. The table is built once, on the first call of windowCases, and kept as a function-local
 * static.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "form/control_id.hpp"
#include "form/effects.hpp"

// One table of what a press does in a fresh window, run by the window tests of every front-end so
// that they cannot drift apart. The expected texts are written out here, not taken from the
// window's description.

namespace kadenzo::testing {

// The controls the window tests address, written out here once for every front-end's tests: the
// tests check the window against these, not against the window's own description.
namespace ids {
// The same object name recurs with different indexes, such as AfgelegdKM 0 in the speed section
// and AfgelegdKM 1 in the clock-time section, so a control is found by both parts together.
inline constexpr ControlId AfgelegdKM0{"AfgelegdKM", 0};
inline constexpr ControlId AfgelegdMtr0{"AfgelegdMtr", 0};
inline constexpr ControlId KlokTijdHr1{"KlokTijdHr", 1};
inline constexpr ControlId KlokTijdMin2{"KlokTijdMin", 2};
inline constexpr ControlId KlokTijdSec3{"KlokTijdSec", 3};
inline constexpr ControlId BerSnelheidVK4{"BerSnelheidVK", 4};
inline constexpr ControlId BerSnelheidAK1{"BerSnelheidAK", 1};
inline constexpr ControlId BerSnelheid{"BerSnelheid"};
inline constexpr ControlId AfgelegdKM1{"AfgelegdKM", 1};
inline constexpr ControlId AfgelegdMtr1{"AfgelegdMtr", 1};
inline constexpr ControlId SnelheidVK0{"SnelheidVK", 0};
inline constexpr ControlId SnelheidAK0{"SnelheidAK", 0};
inline constexpr ControlId BerKlokTijdHr0{"BerKlokTijdHr", 0};
inline constexpr ControlId BerKlokTijdMin0{"BerKlokTijdMin", 0};
inline constexpr ControlId BerKlokTijdSec0{"BerKlokTijdSec", 0};
inline constexpr ControlId BerKlokTijd{"BerKlokTijd"};
}  // namespace ids

// Each section's button, input fields in the order the calculation reads them, and result fields
// in the order it writes them.
struct SectionControls {
    // Its press sets the results from the inputs or shows a message.
    ControlId button;
    std::vector<ControlId> inputs;
    std::vector<ControlId> results;
};

// Speed: five inputs (km, metres, hours, minutes, seconds) and two results, whole km/h and
// hundredths.
inline const SectionControls speedControls{
    ids::BerSnelheid,
    {ids::AfgelegdKM0, ids::AfgelegdMtr0, ids::KlokTijdHr1, ids::KlokTijdMin2, ids::KlokTijdSec3},
    {ids::BerSnelheidVK4, ids::BerSnelheidAK1}};
// Clock time: four inputs (km, metres, whole km/h, hundredths) and three results, hours, minutes
// and seconds.
inline const SectionControls clockTimeControls{
    ids::BerKlokTijd,
    {ids::AfgelegdKM1, ids::AfgelegdMtr1, ids::SnelheidVK0, ids::SnelheidAK0},
    {ids::BerKlokTijdHr0, ids::BerKlokTijdMin0, ids::BerKlokTijdSec0}};

// Chooses which of the two sections a row presses; controlsOf maps it to that section's controls.
enum class Press { Speed, ClockTime };

// Compared as written, so the blanks at both ends of the prompt texts in windowCases belong to the
// expected text.
struct ExpectedMessage {
    MessageIcon icon;
    std::string_view title;
    std::string_view text;
};

struct WindowCase {
    std::string_view name;
    Press press;
    // Typed into the section's input fields: speed km, metres, hours, minutes, seconds; clock time
    // km, metres, whole km/h, hundredths.
    std::vector<std::string_view> typed;
    // The input fields afterwards, where the press rewrote one; empty: as typed.
    std::vector<std::string_view> inputsAfter;
    // The result fields afterwards: speed whole and hundredths; clock time hours, minutes, seconds.
    std::vector<std::string_view> results;
    // Empty when the press shows no message.
    std::optional<ExpectedMessage> message;
    // The field that has the focus, with its text selected, once the message is closed.
    std::optional<ControlId> focusAfter;
};

inline const std::vector<WindowCase>& windowCases() {
    using enum Press;
    using enum MessageIcon;
    // The title of every input-check warning below.
    constexpr std::string_view inputError = "Gegevens invoer fout";
    // The title of every error message below, the same text as the window caption.
    constexpr std::string_view failure = "Kadenzo";
    const ExpectedMessage kmPrompt{Warning, inputError,
                                   " Het aantal kilometers moet liggen tussen 0 en 99 "};
    const ExpectedMessage metresPrompt{Warning, inputError,
                                       " Het aantal meters moet liggen tussen 0 en 999 "};
    const ExpectedMessage emptyPrompt{Warning, inputError,
                                      " De Kloktijd velden mogen niet leeg blijven "};
    const ExpectedMessage rangePrompt{
        Warning, inputError, " Het aantal Minuten en Seconden moet liggen tussen 0 en 59 "};
    // Builds an error message with the common title for the failure texts that differ from row to
    // row.
    const auto failureMessage = [&](std::string_view text) {
        return ExpectedMessage{Error, failure, text};
    };
    // The speed rows use this when their clock time adds up to zero, as with the window's start
    // texts.
    const ExpectedMessage zeroClockTime{
        Error, failure, "De kloktijd is nul; daarmee is geen snelheid te berekenen."};
    // The clock-time rows use this when their speed adds up to zero, as with -1 km/h plus 100
    // hundredths.
    const ExpectedMessage zeroSpeed{Error, failure,
                                    "De snelheid is nul; daarmee is geen kloktijd te berekenen."};
    // The result texts a failed press leaves as they were at start: "0" and "00" for speed, "0",
    // "00" and "00" for clock time.
    const std::vector<std::string_view> speedUntouched{"0", "00"};
    const std::vector<std::string_view> clockTimeUntouched{"0", "00", "00"};
    // An empty inputsAfter, meaning the inputs keep what was typed.
    const std::vector<std::string_view> asTyped;
    // No field takes the focus after the press.
    const std::optional<ControlId> noField;
    // clang-format off
    static const std::vector<WindowCase> cases{
        // name                                 press   typed                          inputs after        results
        {"speed 12.00",                         Speed, {"10", "0", "0", "50", "0"},    asTyped, {"12", "0"},  {}, noField},
        {"speed hundredths cut off",            Speed, {"10", "0", "0", "47", "0"},    asTyped, {"12", "76"}, {}, noField},
        {"speed 12 km 700 m in an hour",        Speed, {"12", "700", "1", "0", "0"},   asTyped, {"12", "69"}, {}, noField},
        {"speed 500 m in 30 s",                 Speed, {"0", "500", "0", "0", "30"},   asTyped, {"59", "99"}, {}, noField},
        {"speed leading zero",                  Speed, {"1", "0", "0", "55", "0"},     asTyped, {"1", "09"},  {}, noField},
        {"speed largest minutes",               Speed, {"10", "0", "0", "59", "59"},   asTyped, {"10", "0"},  {}, noField},
        {"speed negative minutes",              Speed, {"10", "0", "0", "-9", "0"},    asTyped, {"-67", "33"}, {}, noField},
        {"speed km empty",                      Speed, {"", "x", "", "", ""},          asTyped, speedUntouched, kmPrompt, ControlId{"AfgelegdKM", 0}},
        {"speed metres empty, not converted",   Speed, {"ab", "", "0", "50", "0"},     asTyped, speedUntouched, metresPrompt, ControlId{"AfgelegdMtr", 0}},
        {"speed hours empty",                   Speed, {"10", "0", "", "50", "0"},     asTyped, speedUntouched, emptyPrompt, ControlId{"KlokTijdHr", 1}},
        {"speed minutes and seconds empty",     Speed, {"10", "0", "1", "", ""},       asTyped, speedUntouched, emptyPrompt, ControlId{"KlokTijdMin", 2}},
        {"speed seconds empty",                 Speed, {"10", "0", "1", "50", ""},     asTyped, speedUntouched, emptyPrompt, ControlId{"KlokTijdSec", 3}},
        {"speed minutes 60",                    Speed, {"10", "0", "0", "60", "0"},    asTyped, speedUntouched, rangePrompt, ControlId{"KlokTijdMin", 2}},
        {"speed seconds 60",                    Speed, {"10", "0", "0", "0", "60"},    asTyped, speedUntouched, rangePrompt, ControlId{"KlokTijdSec", 3}},
        {"speed initial texts",                 Speed, {"0", "000", "0", "00", "00"},  asTyped, speedUntouched, zeroClockTime, noField},
        {"speed km a blank",                    Speed, {" ", "0", "0", "50", "0"},     asTyped, speedUntouched,
         failureMessage("De invoer bij kilometers is geen geheel getal."), ControlId{"AfgelegdKM", 0}},
        {"speed metres 1/2",                    Speed, {"10", "1/2", "0", "50", "0"},  asTyped, speedUntouched,
         failureMessage("De invoer bij meters is geen geheel getal."), ControlId{"AfgelegdMtr", 0}},
        {"speed minutes 60, seconds x",         Speed, {"10", "0", "0", "60", "x"},    asTyped, speedUntouched,
         failureMessage("De invoer bij seconden is geen geheel getal."), ControlId{"KlokTijdSec", 3}},
        {"clock time 50 minutes",               ClockTime, {"10", "0", "12", "0"},     asTyped, {"0", "50", "0"}, {}, noField},
        {"clock time tenths rewritten",         ClockTime, {"10", "000", "11", "5"},   {"10", "000", "11", "50"}, {"0", "52", "10"}, {}, noField},
        {"clock time 005 rewritten",            ClockTime, {"10", "000", "11", "005"}, {"10", "000", "11", "50"}, {"0", "52", "10"}, {}, noField},
        {"clock time 05 kept",                  ClockTime, {"10", "000", "11", "05"},  asTyped, {"0", "54", "17"}, {}, noField},
        {"clock time 010 kept",                 ClockTime, {"10", "000", "12", "010"}, asTyped, {"0", "49", "35"}, {}, noField},
        {"clock time marathon at 10.5",         ClockTime, {"42", "195", "10", "5"},   {"42", "195", "10", "50"}, {"4", "1", "6"}, {}, noField},
        {"clock time largest distance",         ClockTime, {"99", "999", "1", "0"},    asTyped, {"99", "59", "56"}, {}, noField},
        {"clock time negative speed",           ClockTime, {"10", "000", "-12", "0"},  asTyped, {"-1", "10", "0"}, {}, noField},
        {"clock time 0.01 km/h",                ClockTime, {"10", "000", "0", "01"},   asTyped, {"1000", "0", "0"}, {}, noField},
        {"clock time initial texts",            ClockTime, {"0", "000", "0", "0"},     asTyped, clockTimeUntouched, zeroSpeed, noField},
        {"clock time km empty",                 ClockTime, {"", "0", "12", "0"},       asTyped, clockTimeUntouched,
         failureMessage("De invoer bij kilometers is geen geheel getal."), ControlId{"AfgelegdKM", 1}},
        {"clock time whole km/h 1:30",          ClockTime, {"10", "0", "1:30", "0"},   asTyped, clockTimeUntouched,
         failureMessage("De invoer bij snelheid in hele km/uur is geen geheel getal."), ControlId{"SnelheidVK", 0}},
        {"clock time hundredths too large",     ClockTime, {"10", "0", "12", "40000"}, asTyped, clockTimeUntouched,
         failureMessage("De invoer bij honderdsten km/uur is te groot om mee te rekenen."), ControlId{"SnelheidAK", 0}},
        {"clock time rewrite before a failure", ClockTime, {"10", "0", "", "5"},       {"10", "0", "", "50"}, clockTimeUntouched,
         failureMessage("De invoer bij snelheid in hele km/uur is geen geheel getal."), ControlId{"SnelheidVK", 0}},
        {"clock time zero with hundredths",     ClockTime, {"10", "0", "-1", "100"},   asTyped, clockTimeUntouched, zeroSpeed, noField},
    };
    // clang-format on
    return cases;
}

// The controls of the section that a row presses.
inline const SectionControls& controlsOf(const WindowCase& row) {
    // Any Press other than Speed gives the clock-time section.
    return row.press == Press::Speed ? speedControls : clockTimeControls;
}

}  // namespace kadenzo::testing
