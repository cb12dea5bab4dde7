/*
 * Produces the soak test's events from one seeded Random. Generator::next first checks whether the
 * index is one of the megabyte steps spread evenly over the run. Otherwise it draws an event kind
 * by weight from eventKinds and lets that row's maker build the event, passing the focused control
 * so a paste can choose its length. Typed characters come from weighted character groups, and
 * randomText and megabyteText build the longer texts. Every draw goes through below, so a seed
 * yields the same sequence wherever the Random gives the same numbers; kindName and keyName give
 * readable names for kinds and keys.
 */
#include "tests/soak/events.hpp"

#include <algorithm>
#include <string_view>

#include "form/controls.hpp"
#include "tests/window_behaviour/ids.hpp"

namespace kadenzo::soak {

using namespace testing::ids;

// bound must be at least 1; below(random, 10) returns 0 to 9.
std::uint32_t below(Random& random, std::uint32_t bound) {
    // Plain modulo: std::uniform_int_distribution may differ between standard libraries, and the
    // bias over 2^32 does not matter here.
    return static_cast<std::uint32_t>(random() % bound);
}

// Switches without a default: the compiler names a kind or key that one of them leaves out.
const char* kindName(EventKind kind) {
    switch (kind) {
        case EventKind::Type:
            return "type";
        case EventKind::Paste:
            return "paste";
        case EventKind::Tab:
            return "Tab";
        case EventKind::ShiftTab:
            return "Shift+Tab";
        case EventKind::Enter:
            return "Enter";
        case EventKind::Space:
            return "Space";
        case EventKind::Escape:
            return "Escape";
        case EventKind::Backspace:
            return "Backspace";
        case EventKind::Delete:
            return "Delete";
        case EventKind::CursorKey:
            return "cursor key";
        case EventKind::ControlChord:
            return "Ctrl chord";
        case EventKind::Click:
            return "click";
        case EventKind::MegabytePaste:
            return "megabyte paste";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

const char* keyName(Key key) {
    switch (key) {
        case Key::None:
            return "";
        case Key::Tab:
            return "Tab";
        case Key::Enter:
            return "Enter";
        case Key::Space:
            return "Space";
        case Key::Escape:
            return "Escape";
        case Key::Backspace:
            return "Backspace";
        case Key::Delete:
            return "Delete";
        case Key::Home:
            return "Home";
        case Key::End:
            return "End";
        case Key::Left:
            return "Left";
        case Key::Right:
            return "Right";
        case Key::A:
            return "A";
        case Key::C:
            return "C";
        case Key::X:
            return "X";
        case Key::Z:
            return "Z";
        case Key::Y:
            return "Y";
    }
    return "";
}

namespace {

// Counted in UTF-16 code units, so 1,048,576 units rather than bytes.
constexpr std::size_t megabyte = std::size_t{1} << 20;

// Shift and Control default to off; keypad keeps Event's default unless a maker sets it.
Event keyEvent(EventKind kind, Key key, bool shift = false, bool control = false) {
    Event event;
    event.kind = kind;
    event.key = key;
    event.shift = shift;
    event.control = control;
    return event;
}

// What a typed character is drawn from, and how often.
struct CharacterGroup {
    // A relative share: the six weights sum to 100, so half of all typed characters are digits.
    std::uint32_t weight;
    // One typed character, which can be more than one UTF-16 unit, as an emoji's surrogate pair or
    // e with a combining accent.
    std::u16string (*make)(Random& random);
};

std::u16string one(char16_t character) {
    // Builds the string from a pointer and a length of 1, giving exactly one code unit.
    return {&character, 1};
}

// Index of the control-character group, which is last; it is also the number of groups before it.
constexpr std::size_t controlGroup = 5;
const std::array<CharacterGroup, 6> characterGroups{{
    {50, [](Random& random) { return one(static_cast<char16_t>(u'0' + below(random, 10))); }},
    {10,
     [](Random& random) {
         return one(static_cast<char16_t>((below(random, 2) ? u'a' : u'A') + below(random, 26)));
     }},
    {10,
     [](Random& random) {
         // The e is here so that exponent forms like 1e5 can appear.
         static constexpr std::u16string_view signs = u"+-,.e";
         return one(oneOf(random, signs));
     }},
    {10, [](Random&) { return one(u' '); }},
    {10,
     [](Random& random) {
         static const std::array<std::u16string_view, 9> nonAscii{
             u"é", u"ß", u"١", u"٣", u"€", u"😀", u"🏃", u"\u00a0", u"e\u0301"};
         return std::u16string(oneOf(random, nonAscii));
     }},
    {10,
     [](Random& random) {
         // The explicit length of 9 keeps the final NUL; a view taken from the literal alone would
         // stop before it and hold 8.
         static constexpr std::u16string_view controlCharacters{u"\x01\x07\x08\t\n\r\x1b\x7f\0", 9};
         return one(oneOf(random, controlCharacters));
     }},
}};

}  // namespace

std::u16string typedText(Random& random, bool controlCharacters) {
    if (controlCharacters) {
        return weighted(random, characterGroups).make(random);
    }
    // The copy keeps the first five groups with their weights (total 90), so control characters
    // never come.
    std::array<CharacterGroup, controlGroup> printable{};
    std::copy_n(characterGroups.begin(), controlGroup, printable.begin());
    return weighted(random, printable).make(random);
}

std::u16string randomText(Random& random, std::size_t longest) {
    std::u16string text;
    // Half the time a number-like text: 0–2 blanks, a sign one time in three, 1–4 digits and 0–2
    // blanks, e.g. " -407  ". This half ignores longest.
    if (below(random, 2)) {
        text.append(below(random, 3), u' ');
        if (below(random, 3) == 0) {
            text += below(random, 2) ? u'-' : u'+';
        }
        const std::uint32_t digits = 1 + below(random, 4);
        for (std::uint32_t i = 0; i < digits; ++i) {
            text += static_cast<char16_t>(u'0' + below(random, 10));
        }
        text.append(below(random, 3), u' ');
        return text;
    }
    // Draws a length from 0 to longest; the loop appends whole characters, so a final two-unit
    // character can end one unit past it, e.g. 39 units plus an emoji gives 41.
    const std::size_t length = below(random, static_cast<std::uint32_t>(longest) + 1);
    while (text.size() < length) {
        text += typedText(random);
    }
    return text;
}

// Leading zeros before a speed, blanks around a tenths digit, a megabyte of digits, and one of
// characters of every kind.
std::u16string megabyteText(Random& random, int which) {
    // Pastes 0, 1, 2 and 3 each get a different kind.
    switch (which % 4) {
        case 0:
            // 1,048,574 zeros followed by "12": exactly a megabyte of units.
            return std::u16string(megabyte - 2, u'0') + u"12";
        case 1:
            // 524,288 blanks, the 5, then 524,287 blanks: again exactly a megabyte.
            return std::u16string(megabyte / 2, u' ') + u'5' +
                   std::u16string(megabyte / 2 - 1, u' ');
        case 2: {
            std::u16string digits(megabyte, u'0');
            for (char16_t& c : digits) {
                c = static_cast<char16_t>(u'0' + below(random, 10));
            }
            return digits;
        }
        default: {
            std::u16string text;
            // The loop stops at the first size reaching a megabyte, and one append adds at most
            // two units, so the eight spare units avoid a reallocation.
            text.reserve(megabyte + 8);
            while (text.size() < megabyte) {
                text += typedText(random);
            }
            return text;
        }
    }
}

// The weights total 99, so Type is about 40 of every 99 events. weighted's roll stays below 99, so
// the last row, with weight 0, is never drawn and its null maker never runs: megabyte pastes come
// only from megabyteStep.
const std::array<Generator::EventKindRow, eventKindCount> Generator::eventKinds{{
    {EventKind::Type, 40, [](Generator& g, auto) { return g.typed(); }},
    {EventKind::Paste, 6, [](Generator& g, auto focus) { return g.pasted(focus); }},
    {EventKind::Tab, 8, [](Generator&, auto) { return keyEvent(EventKind::Tab, Key::Tab); }},
    {EventKind::ShiftTab, 5,
     [](Generator&, auto) { return keyEvent(EventKind::ShiftTab, Key::Tab, true); }},
    {EventKind::Enter, 3,
     [](Generator& g, auto) {
         Event event = keyEvent(EventKind::Enter, Key::Enter);
         // Half the Enter presses are the keypad Enter, which qtKey sends as Key_Enter instead of
         // Key_Return.
         event.keypad = below(g.random_, 2) == 0;
         return event;
     }},
    {EventKind::Space, 3, [](Generator&, auto) { return keyEvent(EventKind::Space, Key::Space); }},
    {EventKind::Escape, 2,
     [](Generator&, auto) { return keyEvent(EventKind::Escape, Key::Escape); }},
    {EventKind::Backspace, 6,
     [](Generator&, auto) { return keyEvent(EventKind::Backspace, Key::Backspace); }},
    {EventKind::Delete, 3,
     [](Generator&, auto) { return keyEvent(EventKind::Delete, Key::Delete); }},
    {EventKind::CursorKey, 5,
     [](Generator& g, auto) {
         static constexpr std::array<Key, 4> keys{Key::Home, Key::End, Key::Left, Key::Right};
         const Key key = oneOf(g.random_, keys);
         // One cursor key in four is pressed with Shift.
         return keyEvent(EventKind::CursorKey, key, below(g.random_, 4) == 0);
     }},
    // Select all, copy, cut, undo, redo, and the word deletions.
    {EventKind::ControlChord, 5,
     [](Generator& g, auto) {
         static constexpr std::array<Key, 7> keys{Key::A, Key::C,         Key::X,     Key::Z,
                                                  Key::Y, Key::Backspace, Key::Delete};
         // Every chord holds Control and never Shift.
         return keyEvent(EventKind::ControlChord, oneOf(g.random_, keys), false, true);
     }},
    {EventKind::Click, 18, [](Generator& g, auto) { return g.clicked(); }},
    {EventKind::MegabytePaste, 0, nullptr},
}};

Generator::Generator(const GeneratorOptions& options) : options_(options), random_(options.seed) {
    for (int k = 1; k <= options.megabytePastes; ++k) {
        // Spreads the pastes evenly: 30000 events and 4 pastes give steps 6000, 12000, 18000 and
        // 24000.
        megabyteSteps_.push_back(k * options.events / (options.megabytePastes + 1));
    }
}

Event Generator::next(int index, std::optional<ControlId> focus) {
    // A megabyte step takes precedence over the weighted draw of a kind.
    if (std::optional<Event> event = megabyteStep(index)) {
        return *event;
    }
    return weighted(random_, eventKinds).make(*this, focus);
}

// A megabyte paste into one of the fields without a limit, then a click that reads it.
std::optional<Event> Generator::megabyteStep(int index) {
    // Step k uses two indices: the paste at the step and a click on BerKlokTijd right after. Even
    // k paste into SnelheidVK0, odd k into SnelheidAK0.
    for (std::size_t k = 0; k < megabyteSteps_.size(); ++k) {
        if (index == megabyteSteps_[k]) {
            Event event = clickOn(rowOf(k % 2 == 0 ? SnelheidVK0 : SnelheidAK0));
            // clickOn supplied the row and the random spot; only the kind changes, so the driver
            // clicks that field before it pastes.
            event.kind = EventKind::MegabytePaste;
            event.text = megabyteText(random_, static_cast<int>(k));
            return event;
        }
        if (index == megabyteSteps_[k] + 1) {
            return clickOn(rowOf(BerKlokTijd));
        }
    }
    return std::nullopt;
}

Event Generator::typed() {
    Event event;
    event.kind = EventKind::Type;
    event.text = typedText(random_, options_.typeControlCharacters);
    return event;
}

// Now and then a long text into the fields without a limit.
Event Generator::pasted(std::optional<ControlId> focus) {
    Event event;
    event.kind = EventKind::Paste;
    // An empty focus compares unequal to both ids, so it counts as a limited field.
    const bool unlimited = focus == SnelheidVK0 || focus == SnelheidAK0;
    // One paste in eight into those two fields may reach 4096 units; all others stay within 40.
    event.text = randomText(random_, unlimited && below(random_, 8) == 0 ? 4096 : 40);
    return event;
}

// A quarter of the clicks on the two buttons, the rest on any of the 48 controls.
Event Generator::clicked() {
    // A quarter of the time one of the two buttons, evenly; otherwise any control uniformly, those
    // buttons included.
    const std::size_t row = below(random_, 4) == 0
                                ? rowOf(below(random_, 2) ? BerSnelheid : BerKlokTijd)
                                : below(random_, static_cast<std::uint32_t>(controls.size()));
    return clickOn(row);
}

Event Generator::clickOn(std::size_t row) {
    Event event;
    event.kind = EventKind::Click;
    event.row = row;
    // Raw 32-bit draws: the Qt driver takes spotX modulo its list of click points, so any value
    // picks a valid point.
    event.spotX = random_();
    event.spotY = random_();
    return event;
}

}  // namespace kadenzo::soak
