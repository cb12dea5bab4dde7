/*
 * Turns a Mersenne Twister into the soak's random choices: whole numbers below a bound, single
 * typed characters drawn by weight from six groups, and texts that look like a number or are a run
 * of typed characters. Every draw goes through below, which the header's weighted and oneOf also
 * use, so one seed gives the same events everywhere.
 */
#include "tests/win32/soak_events.hpp"

#include <string_view>

namespace kadenzo::soak {

std::uint32_t below(Random& random, std::uint32_t bound) {
    // Plain modulo: std::uniform_int_distribution may differ between standard libraries, and the
    // bias over 2^32 does not matter here.
    return static_cast<std::uint32_t>(random() % bound);
}

// Only the kind, key and modifiers are set; keypad, text, row and point keep their defaults.
Event keyEvent(EventKind kind, WORD virtualKey, bool shift, bool control) {
    Event event;
    event.kind = kind;
    event.virtualKey = virtualKey;
    event.shift = shift;
    event.control = control;
    return event;
}

namespace {

// What a typed character is drawn from, and how often.
struct CharacterGroup {
    // The six weights add up to 100, so a digit comes half the time and each other group a tenth.
    std::uint32_t weight;
    std::wstring (*make)(Random& random);
};

// Built from a pointer and a length, so the string holds exactly one unit, even a NUL.
std::wstring one(wchar_t character) {
    return {&character, 1};
}

const std::array<CharacterGroup, 6> characterGroups{{
    {50, [](Random& random) { return one(static_cast<wchar_t>(L'0' + below(random, 10))); }},
    {10,
     [](Random& random) {
         // The first draw picks the case, nonzero giving lower case, and the second picks the
         // letter.
         return one(static_cast<wchar_t>((below(random, 2) ? L'a' : L'A') + below(random, 26)));
     }},
    {10,
     [](Random& random) {
         static constexpr std::wstring_view signs = L"+-,.e";
         return one(oneOf(random, signs));
     }},
    {10, [](Random&) { return one(L' '); }},
    {10,
     [](Random& random) {
         static const std::array<std::wstring_view, 9> nonAscii{
             L"é", L"ß", L"١", L"٣", L"€", L"😀", L"🏃", L"\u00a0", L"e\u0301"};
         return std::wstring(oneOf(random, nonAscii));
     }},
    {10,
     [](Random& random) {
         // The explicit length of 9 keeps the final NUL as a character of its own; a view built
         // from the literal alone would stop before it.
         static constexpr std::wstring_view controlCharacters{L"\x01\x07\x08\t\n\r\x1b\x7f\0", 9};
         return one(oneOf(random, controlCharacters));
     }},
}};

}  // namespace

Event typed(Random& random) {
    Event event;
    event.kind = EventKind::Type;
    // One draw picks the group, for example 55 against weights 50, 10, … lands in the letters;
    // then the group's make draws the character itself.
    event.text = weighted(random, characterGroups).make(random);
    return event;
}

std::wstring randomText(Random& random, std::size_t longest) {
    std::wstring text;
    // For example, "  -42 " comes from this branch: up to two blanks, an optional sign, one to
    // four digits and up to two blanks.
    if (below(random, 2)) {
        text.append(below(random, 3), L' ');
        if (below(random, 3) == 0) {
            text += below(random, 2) ? L'-' : L'+';
        }
        const std::uint32_t digits = 1 + below(random, 4);
        for (std::uint32_t i = 0; i < digits; ++i) {
            text += static_cast<wchar_t>(L'0' + below(random, 10));
        }
        text.append(below(random, 3), L' ');
        return text;
    }
    // The length is 0 to `longest`, and 0 gives an empty text. Whole characters are appended, so a
    // final two-unit character can take the text one unit past `length`.
    const std::size_t length = below(random, static_cast<std::uint32_t>(longest) + 1);
    while (text.size() < length) {
        text += typed(random).text;
    }
    return text;
}

}  // namespace kadenzo::soak
