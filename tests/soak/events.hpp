// The soak's events, and the random keys and texts they carry, the same for every front-end: a
// seed gives the same sequence of draws on every platform (std::mt19937 and plain modulo), and
// each front-end's driver turns an event into that toolkit's real input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "form/control_id.hpp"

namespace kadenzo::soak {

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
    MegabytePaste,  // only at set steps: a click into a field, select all, and the paste
};
inline constexpr std::size_t eventKindCount = 13;
const char* kindName(EventKind kind);

// The keys that events press, beside the characters they type.
enum class Key {
    None,
    Tab,
    Enter,
    Space,
    Escape,
    Backspace,
    Delete,
    Home,
    End,
    Left,
    Right,
    A,
    C,
    X,
    Z,
    Y
};
const char* keyName(Key key);

struct Event {
    EventKind kind = EventKind::Type;
    Key key = Key::None;
    bool shift = false;
    bool control = false;
    bool keypad = false;  // the numeric keypad's key, such as its Enter
    std::u16string text;  // typed or pasted
    std::size_t row = 0;  // the control clicked, or the field of a megabyte paste
    // Where in the control: each driver takes them modulo its width and height, or its list of
    // points that reach the control.
    std::uint32_t spotX = 0;
    std::uint32_t spotY = 0;
};

struct GeneratorOptions {
    std::uint32_t seed = 0;
    int events = 0;
    // This many megabyte pastes, spread evenly over the run, each followed by a click that reads
    // it; a toolkit that draws such a field slowly gets a few only.
    int megabytePastes = 0;
    // Control characters typed as text; a driver whose engine turns them into keys leaves them to
    // the events of those keys (they still come in pastes).
    bool typeControlCharacters = true;
};

class Generator {
public:
    explicit Generator(const GeneratorOptions& options);

    // The event at step `index` for a window whose focus is on `focus`.
    Event next(int index, std::optional<ControlId> focus);
    Random& random() { return random_; }

private:
    // A kind of event, how it is made, and its share of the random events.
    struct EventKindRow {
        EventKind kind;
        std::uint32_t weight;  // 0: only at set steps
        Event (*make)(Generator& generator, std::optional<ControlId> focus);
    };
    static const std::array<EventKindRow, eventKindCount> eventKinds;

    std::optional<Event> megabyteStep(int index);
    Event typed();
    Event pasted(std::optional<ControlId> focus);
    Event clicked();
    Event clickOn(std::size_t row);

    GeneratorOptions options_;
    Random random_;
    std::vector<int> megabyteSteps_;
};

// One character typed: digits, letters, signs, blanks, characters beyond ASCII and beyond the
// Basic Multilingual Plane, and control characters unless `controlCharacters` is false.
std::u16string typedText(Random& random, bool controlCharacters = true);
// Half the time something a calculation may take for a number, else characters of every kind,
// up to `longest` UTF-16 units.
std::u16string randomText(Random& random, std::size_t longest);
// About a megabyte; `which` chooses the kind of text.
std::u16string megabyteText(Random& random, int which);

}  // namespace kadenzo::soak
