/*
 * Builds the table of button presses that the window tests read, one row per press: the button,
 * the texts typed into its section's inputs in the order sectionOf gives, and the results, message
 * and focus expected afterwards. pressCases builds the rows once, from a hand-written list
 * followed by generated rows that put a signed number into one input of each section. inputsAfter
 * merges a row's typed texts with its rewrites to give the input texts after the press. pressCase
 * finds a row by name for the tests that run a single case, and the spoken-answer table refers to
 * rows by their names.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/window_behaviour/ids.hpp"
#include "tests/window_behaviour/messages.hpp"

// What a press of a button does in a fresh window: the texts typed into its section, and the
// inputs, results, message and focus afterwards.

namespace kadenzo::testing {

// An input the press writes anew.
struct Rewrite {
    // Must be one of the section's inputs; a field that is not among them matches no index in
    // inputsAfter, so the rewrite then changes nothing.
    ControlId field;
    std::string_view text;
};

// One press in a fresh window; rows omit rewritten, message and focusAfter when the press leaves
// all inputs as typed, shows a result and leaves the focus on the button.
struct PressCase {
    // Must be unique in the table, because pressCase returns the first row whose name matches;
    // generated rows are named from the section, the field's control name and the sign.
    std::string name;
    // Picks the section through sectionOf, and with it the length and order of typed and results.
    ControlId button;
    // Typed into the section's input fields, in their order: speed km, metres, hours, minutes,
    // seconds; clock time km, metres, whole km/h, hundredths.
    std::vector<std::string_view> typed;
    // The inputs the press writes anew; every other one keeps what was typed.
    std::vector<Rewrite> rewritten = {};
    // The section's result fields afterwards: speed whole and hundredths; clock time hours,
    // minutes, seconds.
    std::vector<std::string_view> results;
    // In every row that sets a message, results are the section's start texts, so a refused press
    // leaves the result fields as they were at start.
    std::optional<ExpectedMessage> message = std::nullopt;
    // The field that has the focus, with its whole text selected, once the message is closed;
    // none: the button keeps the focus.
    std::optional<ControlId> focusAfter = std::nullopt;
};

// The section's input texts after the press.
inline std::vector<std::string_view> inputsAfter(const PressCase& row) {
    // Starts from a copy of typed; texts[i] is written for an index of the section's inputs, so
    // typed must have one entry per input.
    std::vector<std::string_view> texts = row.typed;
    const std::vector<ControlId>& inputs = sectionOf(row.button).inputs;
    for (const Rewrite& rewrite : row.rewritten) {
        // Rewrites are applied in the order listed, so a later rewrite of the same field wins. For
        // example, "clock time tenths rewritten" types {"10", "000", "11", "5"}; SnelheidAK0 is
        // the fourth input, so the result is {"10", "000", "11", "50"}.
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (inputs[i] == rewrite.field) {
                texts[i] = rewrite.text;
            }
        }
    }
    return texts;
}

// Returns a reference to a function-local static, so every caller shares the same rows, which stay
// valid for the life of the program.
inline const std::vector<PressCase>& pressCases() {
    // The lambda runs once, on the first call, and the static is initialised from what it returns.
    static const std::vector<PressCase> rows = [] {
        using namespace ids;
        using namespace messages;
        // What the result fields show at start, which a press that ends in a message leaves.
        const std::vector<std::string_view> speedAtStart{"0", "00"};
        // Match the start texts of the result fields ("0", "00" for speed; "0", "00", "00" for
        // clock time), so rows that end in a message can reuse them.
        const std::vector<std::string_view> clockTimeAtStart{"0", "00", "00"};
        // Results are cut off, not rounded: 10 km in 47 minutes is 10 / (47 / 60) = 12.765...
        // km/h, which the "speed hundredths cut off" row expects as 12 and 76.
        std::vector<PressCase> rows{
            {.name = "speed 12.00",
             .button = BerSnelheid,
             .typed = {"10", "0", "0", "50", "0"},
             .results = {"12", "0"}},
            {.name = "speed hundredths cut off",
             .button = BerSnelheid,
             .typed = {"10", "0", "0", "47", "0"},
             .results = {"12", "76"}},
            {.name = "speed 12 km 700 m in an hour",
             .button = BerSnelheid,
             .typed = {"12", "700", "1", "0", "0"},
             .results = {"12", "69"}},
            {.name = "speed 500 m in 30 s",
             .button = BerSnelheid,
             .typed = {"0", "500", "0", "0", "30"},
             .results = {"59", "99"}},
            {.name = "speed leading zero",
             .button = BerSnelheid,
             .typed = {"1", "0", "0", "55", "0"},
             .results = {"1", "09"}},
            {.name = "speed largest minutes",
             .button = BerSnelheid,
             .typed = {"10", "0", "0", "59", "59"},
             .results = {"10", "0"}},
            {.name = "speed half marathon in 1:45",
             .button = BerSnelheid,
             .typed = {"21", "97", "1", "45", "0"},
             .results = {"12", "05"}},
            {.name = "speed km empty",
             .button = BerSnelheid,
             .typed = {"", "x", "", "", ""},
             .results = speedAtStart,
             .message = kilometresPrompt,
             .focusAfter = AfgelegdKM0},
            {.name = "speed metres empty, not converted",
             .button = BerSnelheid,
             .typed = {"ab", "", "0", "50", "0"},
             .results = speedAtStart,
             .message = metresPrompt,
             .focusAfter = AfgelegdMtr0},
            {.name = "speed hours empty",
             .button = BerSnelheid,
             .typed = {"10", "0", "", "50", "0"},
             .results = speedAtStart,
             .message = clockTimeEmptyPrompt,
             .focusAfter = KlokTijdHr1},
            {.name = "speed minutes and seconds empty",
             .button = BerSnelheid,
             .typed = {"10", "0", "1", "", ""},
             .results = speedAtStart,
             .message = clockTimeEmptyPrompt,
             .focusAfter = KlokTijdMin2},
            {.name = "speed seconds empty",
             .button = BerSnelheid,
             .typed = {"10", "0", "1", "50", ""},
             .results = speedAtStart,
             .message = clockTimeEmptyPrompt,
             .focusAfter = KlokTijdSec3},
            {.name = "speed minutes 60",
             .button = BerSnelheid,
             .typed = {"10", "0", "0", "60", "0"},
             .results = speedAtStart,
             .message = minutesSecondsPrompt,
             .focusAfter = KlokTijdMin2},
            {.name = "speed seconds 60",
             .button = BerSnelheid,
             .typed = {"10", "0", "0", "0", "60"},
             .results = speedAtStart,
             .message = minutesSecondsPrompt,
             .focusAfter = KlokTijdSec3},
            {.name = "speed initial texts",
             .button = BerSnelheid,
             .typed = {"0", "000", "0", "00", "00"},
             .results = speedAtStart,
             .message = zeroClockTime},
            {.name = "speed km a blank",
             .button = BerSnelheid,
             .typed = {" ", "0", "0", "50", "0"},
             .results = speedAtStart,
             .message = kilometresNotDigits,
             .focusAfter = AfgelegdKM0},
            {.name = "speed metres 1/2",
             .button = BerSnelheid,
             .typed = {"10", "1/2", "0", "50", "0"},
             .results = speedAtStart,
             .message = metresNotDigits,
             .focusAfter = AfgelegdMtr0},
            {.name = "speed minutes -9, not a negative speed",
             .button = BerSnelheid,
             .typed = {"10", "0", "0", "-9", "0"},
             .results = speedAtStart,
             .message = minutesNotDigits,
             .focusAfter = KlokTijdMin2},
            {.name = "speed metres -50",
             .button = BerSnelheid,
             .typed = {"10", "-50", "0", "50", "0"},
             .results = speedAtStart,
             .message = metresNotDigits,
             .focusAfter = AfgelegdMtr0},
            {.name = "speed minutes 60, seconds x",
             .button = BerSnelheid,
             .typed = {"10", "0", "0", "60", "x"},
             .results = speedAtStart,
             .message = secondsNotDigits,
             .focusAfter = KlokTijdSec3},
            {.name = "clock time 50 minutes",
             .button = BerKlokTijd,
             .typed = {"10", "0", "12", "0"},
             .results = {"0", "50", "0"}},
            {.name = "clock time tenths rewritten",
             .button = BerKlokTijd,
             .typed = {"10", "000", "11", "5"},
             .rewritten = {{SnelheidAK0, "50"}},
             .results = {"0", "52", "10"}},
            {.name = "clock time 005 rewritten",
             .button = BerKlokTijd,
             .typed = {"10", "000", "11", "005"},
             .rewritten = {{SnelheidAK0, "50"}},
             .results = {"0", "52", "10"}},
            {.name = "clock time 05 kept",
             .button = BerKlokTijd,
             .typed = {"10", "000", "11", "05"},
             .results = {"0", "54", "17"}},
            {.name = "clock time 010 kept",
             .button = BerKlokTijd,
             .typed = {"10", "000", "12", "010"},
             .results = {"0", "49", "35"}},
            {.name = "clock time marathon at 10.5",
             .button = BerKlokTijd,
             .typed = {"42", "195", "10", "5"},
             .rewritten = {{SnelheidAK0, "50"}},
             .results = {"4", "1", "6"}},
            {.name = "clock time half marathon at 12.5",
             .button = BerKlokTijd,
             .typed = {"21", "098", "12", "5"},
             .rewritten = {{SnelheidAK0, "50"}},
             .results = {"1", "41", "16"}},
            {.name = "clock time largest distance",
             .button = BerKlokTijd,
             .typed = {"99", "999", "1", "0"},
             .results = {"99", "59", "56"}},
            {.name = "clock time 0.01 km/h",
             .button = BerKlokTijd,
             .typed = {"10", "000", "0", "01"},
             .results = {"1000", "0", "0"}},
            {.name = "clock time the most hours",
             .button = BerKlokTijd,
             .typed = {"99", "999", "0", "01"},
             .results = {"9999", "54", "0"}},
            {.name = "clock time initial texts",
             .button = BerKlokTijd,
             .typed = {"0", "000", "0", "0"},
             .results = clockTimeAtStart,
             .message = zeroSpeed},
            {.name = "clock time km empty",
             .button = BerKlokTijd,
             .typed = {"", "0", "12", "0"},
             .results = clockTimeAtStart,
             .message = kilometresNotDigits,
             .focusAfter = AfgelegdKM1},
            {.name = "clock time whole km/h 1:30",
             .button = BerKlokTijd,
             .typed = {"10", "0", "1:30", "0"},
             .results = clockTimeAtStart,
             .message = wholeKmhNotDigits,
             .focusAfter = SnelheidVK0},
            {.name = "clock time hundredths too large",
             .button = BerKlokTijd,
             .typed = {"10", "0", "12", "40000"},
             .results = clockTimeAtStart,
             .message = hundredthsTooLarge,
             .focusAfter = SnelheidAK0},
            {.name = "clock time rewrite before a failure",
             .button = BerKlokTijd,
             .typed = {"10", "0", "", "5"},
             .rewritten = {{SnelheidAK0, "50"}},
             .results = clockTimeAtStart,
             .message = wholeKmhNotDigits,
             .focusAfter = SnelheidVK0},
            {.name = "clock time zero written long",
             .button = BerKlokTijd,
             .typed = {"10", "0", "000", "00"},
             .results = clockTimeAtStart,
             .message = zeroSpeed},
            {.name = "clock time hundredths -5, not a speed of 11.95",
             .button = BerKlokTijd,
             .typed = {"10", "000", "12", "-5"},
             .results = clockTimeAtStart,
             .message = hundredthsNotDigits,
             .focusAfter = SnelheidAK0},
            {.name = "clock time whole km/h -12 after a rewrite",
             .button = BerKlokTijd,
             .typed = {"10", "000", "-12", "5"},
             .rewritten = {{SnelheidAK0, "50"}},
             .results = clockTimeAtStart,
             .message = wholeKmhNotDigits,
             .focusAfter = SnelheidVK0},
        };
        // A sign in front of a number, even of zero, is refused like any other character that is no
        // digit: in a field of each kind, typed among texts that would otherwise give a result.
        const struct {
            // Picks both the base texts and the start results for the generated rows.
            ControlId button;
            // An index into the section's inputs, not a control: it says which typed text is
            // replaced and, through sectionOf, which field gets the focus.
            std::size_t input;
            // The refusal expected when that field holds a sign; every other input holds a valid
            // text.
            ExpectedMessage message;
        } signedFields[] = {
            {BerSnelheid, 0, kilometresNotDigits},
            {BerSnelheid, 2, hoursNotDigits},
            {BerKlokTijd, 0, kilometresNotDigits},
            {BerKlokTijd, 2, wholeKmhNotDigits},
        };
        // Four fields times three signs give twelve generated rows, appended after the
        // hand-written ones.
        for (const auto& [button, input, message] : signedFields) {
            // "-0" checks that a sign is refused even when the number's value would be zero.
            for (const std::string_view sign : {"-5", "+5", "-0"}) {
                // Each base would give a result on its own: 10 km in 50 minutes gives 12 km/h, and
                // 10 km at 12 km/h gives 50 minutes, so only the sign can cause the message.
                std::vector<std::string_view> typed =
                    button == BerSnelheid ? std::vector<std::string_view>{"10", "0", "0", "50", "0"}
                                          : std::vector<std::string_view>{"10", "0", "12", "0"};
                // Only one input is replaced, so the row's message names that field alone.
                typed[input] = sign;
                // The focus goes back to the refused field, found at the same index of the
                // section's inputs as the replaced text.
                const ControlId field = sectionOf(button).inputs[input];
                const std::string section = button == BerSnelheid ? "speed " : "clock time ";
                // The name joins the section, the field and the sign, so the twelve generated
                // names stay distinct from one another.
                rows.push_back({.name = section + controlName(field) + " " + std::string(sign),
                                .button = button,
                                .typed = typed,
                                .results = button == BerSnelheid ? speedAtStart : clockTimeAtStart,
                                .message = message,
                                .focusAfter = field});
            }
        }
        // The generated names must not repeat a hand-written one, or pressCase would never reach
        // the later row.
        return rows;
    }();
    return rows;
}

// The row of that name; the tests that run one of them by name.
inline const PressCase& pressCase(std::string_view name) {
    // A linear search over all rows, returning the first row whose name matches.
    for (const PressCase& row : pressCases()) {
        if (row.name == name) {
            return row;
        }
    }
#ifdef __cpp_exceptions
    // An unknown name fails the calling test with the name in the error.
    throw std::out_of_range("no press case named " + std::string(name));
#else
    // Built without exceptions (WebAssembly): the test ends here, as an uncaught exception would.
    std::fputs(("no press case named " + std::string(name) + "\n").c_str(), stderr);
    // Writes the same text to stderr first, so the failing name is still reported before the
    // program stops.
    std::abort();
#endif
}

}  // namespace kadenzo::testing
