// The Windows soak's events, and the random keys and texts they carry: what needs nothing of the
// window.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace kadenzo::soak {

enum class EventKind {
    Type,
    Paste,
    Tab,
    ShiftTab,
    Enter,
    Space,
    Escape,
    Backspace,
    Delete,
    CursorKey,
    ControlChord,
    Click,
};

struct Event {
    EventKind kind = EventKind::Type;
    WORD virtualKey = 0;
    bool shift = false;
    bool control = false;
    bool keypad = false;  // the numeric keypad's key of that virtual key, such as its Enter
    std::wstring text;    // typed or pasted
    std::size_t row = 0;  // the control clicked
    POINT point{};        // where, in the control clicked
};

using Random = std::mt19937;

// A whole number below `bound`, the same for a seed on every platform.
std::uint32_t below(Random& random, std::uint32_t bound);

// A row of `rows`, each as often as its weight says among the weights of all.
template <typename Row, std::size_t n>
const Row& weighted(Random& random, const std::array<Row, n>& rows) {
    std::uint32_t total = 0;
    for (const Row& row : rows) {
        total += row.weight;
    }
    std::uint32_t roll = below(random, total);
    auto row = rows.begin();
    while (roll >= row->weight) {
        roll -= row->weight;
        ++row;
    }
    return *row;
}

template <typename List>
const auto& oneOf(Random& random, const List& list) {
    return list[below(random, static_cast<std::uint32_t>(std::size(list)))];
}

Event keyEvent(EventKind kind, WORD virtualKey, bool shift = false, bool control = false);
// One character typed, from digits, letters, signs, blanks, characters beyond ASCII and control
// characters.
Event typed(Random& random);
// Half the time something a calculation may take for a number, else characters of every kind,
// up to `longest`.
std::wstring randomText(Random& random, std::size_t longest);

}  // namespace kadenzo::soak
