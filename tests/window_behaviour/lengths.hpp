#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/window_behaviour/ids.hpp"

// How much each input field takes. The window counts places as UTF-16 does: a character beyond
// the Basic Multilingual Plane takes two, and half of one is never kept.

namespace kadenzo::testing {

struct InputLimit {
    ControlId field;
    std::optional<int> places;  // none: no limit of the window's own
};

// Worked out by hand: two places for kilometres, hours, minutes and seconds, three for metres,
// and any number for the speed in whole km/h and hundredths.
inline constexpr std::array<InputLimit, 9> inputLimits{{
    {.field = ids::AfgelegdKM0, .places = 2},
    {.field = ids::AfgelegdMtr0, .places = 3},
    {.field = ids::KlokTijdHr1, .places = 2},
    {.field = ids::KlokTijdMin2, .places = 2},
    {.field = ids::KlokTijdSec3, .places = 2},
    {.field = ids::AfgelegdKM1, .places = 2},
    {.field = ids::AfgelegdMtr1, .places = 3},
    {.field = ids::SnelheidVK0, .places = std::nullopt},
    {.field = ids::SnelheidAK0, .places = std::nullopt},
}};

// Text typed into an empty field character by character, or pasted at once, and what the
// field keeps of it.
struct LengthCase {
    std::string_view name;
    ControlId field;
    std::string typed;
    std::string kept;
};

// Each of these is both typed and pasted.
inline const std::vector<LengthCase>& maximumLengths() {
    using namespace ids;
    const std::string longText(200, '7');
    static const std::vector<LengthCase> rows{
        {.name = "AfgelegdKM(0)", .field = AfgelegdKM0, .typed = "123", .kept = "12"},
        {.name = "AfgelegdMtr(0)", .field = AfgelegdMtr0, .typed = "1234", .kept = "123"},
        {.name = "KlokTijdHr(1)", .field = KlokTijdHr1, .typed = "-12", .kept = "-1"},
        {.name = "KlokTijdMin(2)", .field = KlokTijdMin2, .typed = "ab c", .kept = "ab"},
        {.name = "KlokTijdSec(3)", .field = KlokTijdSec3, .typed = " 59", .kept = " 5"},
        {.name = "AfgelegdKM(1)", .field = AfgelegdKM1, .typed = "999", .kept = "99"},
        {.name = "AfgelegdMtr(1)", .field = AfgelegdMtr1, .typed = "+1 x9", .kept = "+1 "},
        {.name = "SnelheidVK(0), no limit",
         .field = SnelheidVK0,
         .typed = longText,
         .kept = longText},
        {.name = "SnelheidAK(0), no limit",
         .field = SnelheidAK0,
         .typed = longText,
         .kept = longText},
        {.name = "KlokTijdSec(3), an emoji past the limit",
         .field = KlokTijdSec3,
         .typed = "1😀",
         .kept = "1"},
        {.name = "AfgelegdKM(0), an emoji with one place left",
         .field = AfgelegdKM0,
         .typed = "1😀",
         .kept = "1"},
        {.name = "AfgelegdMtr(0), an emoji with two places left",
         .field = AfgelegdMtr0,
         .typed = "1😀",
         .kept = "1😀"},
        {.name = "AfgelegdMtr(1), two emoji", .field = AfgelegdMtr1, .typed = "😀🏃", .kept = "😀"},
        {.name = "AfgelegdKM(0), an emoji that fits",
         .field = AfgelegdKM0,
         .typed = "😀",
         .kept = "😀"},
        {.name = "SnelheidAK(0), an emoji without a limit",
         .field = SnelheidAK0,
         .typed = "12😀",
         .kept = "12😀"},
    };
    return rows;
}

// A text made of one piece repeated.
struct RepeatedText {
    std::string_view piece;
    std::size_t count;

    std::string expanded() const {
        std::string text;
        text.reserve(piece.size() * count);
        for (std::size_t i = 0; i < count; ++i) {
            text += piece;
        }
        return text;
    }
};

// Pasted only: too long to type.
struct PastedLengthCase {
    std::string_view name;
    ControlId field;
    RepeatedText pasted;
    RepeatedText kept;
};

// Far beyond the toolkits' own default limit of 32767 characters: a megabyte arrives whole where
// the window sets no limit.
inline constexpr std::size_t megabyte = std::size_t{1} << 20;
inline const std::vector<PastedLengthCase>& pastedLengths() {
    static const std::vector<PastedLengthCase> rows{
        {.name = "SnelheidVK(0), a megabyte",
         .field = ids::SnelheidVK0,
         .pasted = {"7", megabyte},
         .kept = {"7", megabyte}},
        {.name = "SnelheidAK(0), a megabyte",
         .field = ids::SnelheidAK0,
         .pasted = {"7", megabyte},
         .kept = {"7", megabyte}},
    };
    return rows;
}

}  // namespace kadenzo::testing
