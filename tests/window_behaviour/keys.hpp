#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/window_behaviour/ids.hpp"
#include "tests/window_behaviour/messages.hpp"

// Which keys press a button: Return, the keypad's Enter and the space bar on a focused button
// do; Return, Enter and Escape in a text box press nothing (the window has no default button).

namespace kadenzo::testing {

enum class Key { Return, Enter, Space, Escape };

struct ButtonKeyCase {
    std::string name;
    Key key;
    ControlId focus;  // where the key goes
    bool presses;
};

inline const std::vector<ButtonKeyCase>& buttonKeys() {
    using namespace ids;
    using enum Key;
    static const std::vector<ButtonKeyCase> rows = [] {
        std::vector<ButtonKeyCase> rows{
            {.name = "Return on BerSnelheid", .key = Return, .focus = BerSnelheid, .presses = true},
            {.name = "Enter on BerSnelheid", .key = Enter, .focus = BerSnelheid, .presses = true},
            {.name = "Space on BerSnelheid", .key = Space, .focus = BerSnelheid, .presses = true},
            {.name = "Return on BerKlokTijd", .key = Return, .focus = BerKlokTijd, .presses = true},
            {.name = "Enter on BerKlokTijd", .key = Enter, .focus = BerKlokTijd, .presses = true},
            {.name = "Space on BerKlokTijd", .key = Space, .focus = BerKlokTijd, .presses = true},
        };
        for (const SectionControls* section : {&speedControls, &clockTimeControls}) {
            for (ControlId field : section->inputs) {
                for (const auto& [key, keyName] :
                     {std::pair{Return, "Return"}, {Enter, "Enter"}, {Escape, "Escape"}}) {
                    rows.push_back({.name = std::string(keyName) + " in " + controlName(field),
                                    .key = key,
                                    .focus = field,
                                    .presses = false});
                }
            }
        }
        return rows;
    }();
    return rows;
}

// What a press shows in a fresh window, by which a test sees that a key pressed the button: with
// the texts at start either calculation divides by zero.
inline ExpectedMessage pressMessageAtStart(ControlId button) {
    return button == ids::BerSnelheid ? messages::zeroClockTime : messages::zeroSpeed;
}

}  // namespace kadenzo::testing
