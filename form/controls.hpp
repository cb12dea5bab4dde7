#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "form/control_id.hpp"
#include "program/program.hpp"

// The 48 controls of the window, one row each, in the order they are created: every frame
// before its contents. Every front-end builds the window from this table and addresses the
// controls by name and array index through it.

namespace kadenzo {

enum class ControlKind { Frame, Label, TextBox, Button };

// The window font is "MS Sans Serif" 8.25 points regular; every other font is the same face bold.
enum class FontSize { Window, Bold8_25, Bold9_75, Bold12, Bold13_5 };

// What a text box is to the calculations: an input is editable, a result disabled and read-only.
enum class FieldRole { None, Input, Result };

// A maximum length of 0 means no limit of the window's own.
inline constexpr int noLimit = 0;

inline constexpr ControlId mainWindow{program::name};

struct ControlEntry {
    ControlKind kind;
    ControlId id;
    ControlId container;
    // Twips (15 to the pixel at 96 dots per inch), from the container's outer top-left corner.
    int left;
    int top;
    int width;
    int height;
    FontSize font;
    int tabIndex;
    std::string_view text;  // caption or initial text; empty for a frame without caption
    FieldRole role = FieldRole::None;
    int maxLength = noLimit;
};

// The three headings' texts, too long for a row of the table.
inline constexpr std::string_view heading = "Bereken de snelheid/tijd bij een afgelegde afstand.";
inline constexpr std::string_view speedHeading =
    "Bereken de snelheid behorend bij een tijd over een afstand.";
inline constexpr std::string_view clockTimeHeading =
    "Bereken de kloktijd behorend bij een snelheid over een afstand.";

inline constexpr std::array<ControlEntry, 48> controls = [] {
    using enum ControlKind;
    using enum FontSize;
    using enum FieldRole;
    // clang-format off
    return std::array<ControlEntry, 48>{{
        // kind   id                     container     left   top width height font      tab text, role, maximum length
        {Frame,   {"Frame1"},            mainWindow,    120,  120, 9615, 7815, Window,    0, ""},
        {Label,   {"Label1"},            {"Frame1"},    360,  240, 7695,  495, Bold13_5,  3, heading},
        {Label,   {"Label7"},            {"Frame1"},   8280,  360,  855,  255, Bold9_75, 47, "Vuko"},
        {Label,   {"Label6"},            {"Frame1"},   8280,  720, 1095,  375, Window,   46, "verise 1.3.1"},
        {Frame,   {"Frame3"},            {"Frame1"},    360,  960, 8895, 2895, Window,    2, ""},
        {Label,   {"Label2"},            {"Frame3"},    360,  360, 8295,  495, Bold12,    4, speedHeading},
        {Frame,   {"Frame4"},            {"Frame3"},    360,  720, 3615, 2055, Window,    6, ""},
        {Frame,   {"Frame6", 0},         {"Frame4"},    360,  360, 2895,  735, Bold8_25,  8, "Afgelegde afstand in KM ?"},
        {TextBox, {"AfgelegdKM", 0},     {"Frame6", 0},  360,  240,  495,  375, Bold12,    9, "0", Input, 2},
        {Label,   {"Label4", 0},         {"Frame6", 0},  960,  360,  375,  255, Bold9_75, 10, "Km"},
        {TextBox, {"AfgelegdMtr", 0},    {"Frame6", 0}, 1440,  240,  615,  375, Bold12,   11, "000", Input, 3},
        {Label,   {"Label5", 0},         {"Frame6", 0}, 2160,  360,  615,  255, Bold9_75, 12, "meter"},
        {Frame,   {"Frame7"},            {"Frame4"},    360, 1200, 2895,  735, Bold8_25, 13, "Kloktijd ?"},
        {TextBox, {"KlokTijdHr", 1},     {"Frame7"},    120,  240,  495,  375, Bold12,   14, "0", Input, 2},
        {Label,   {"Label5", 1},         {"Frame7"},    600,  360,  255,  255, Bold9_75, 17, "hr"},
        {TextBox, {"KlokTijdMin", 2},    {"Frame7"},    960,  240,  495,  375, Bold12,   15, "00", Input, 2},
        {Label,   {"Label5", 2},         {"Frame7"},   1440,  360,  375,  255, Bold9_75, 18, "min"},
        {TextBox, {"KlokTijdSec", 3},    {"Frame7"},   1920,  240,  495,  375, Bold12,   16, "00", Input, 2},
        {Label,   {"Label5", 3},         {"Frame7"},   2400,  360,  375,  255, Bold9_75, 19, "sec"},
        {Frame,   {"Frame5"},            {"Frame3"},   4560,  720, 3855, 2055, Window,    7, ""},
        {Frame,   {"Frame8"},            {"Frame5"},    240,  360, 3375,  975, Bold9_75, 20, "De berekende snelheid is:"},
        {TextBox, {"BerSnelheidVK", 4},  {"Frame8"},    360,  360,  495,  375, Bold12,   21, "0", Result, noLimit},
        {Label,   {"Label4", 2},         {"Frame8"},    960,  480,  255,  255, Bold12,   24, ","},
        {TextBox, {"BerSnelheidAK", 1},  {"Frame8"},   1080,  360,  495,  375, Bold12,   23, "00", Result, noLimit},
        {Label,   {"Label4", 1},         {"Frame8"},   1800,  480,  735,  255, Bold9_75, 22, "Km/uur"},
        {Button,  {"BerSnelheid"},       {"Frame5"},   1320, 1560, 1335,  375, Bold9_75, 25, "Bereken"},
        {Frame,   {"Frame2"},            {"Frame1"},    360, 4080, 8895, 2775, Window,    1, ""},
        {Label,   {"Label3"},            {"Frame2"},    360,  360, 8415,  615, Bold12,    5, clockTimeHeading},
        {Frame,   {"Frame9"},            {"Frame2"},    360,  720, 3615, 1935, Window,   26, ""},
        {Frame,   {"Frame6", 1},         {"Frame9"},    360,  240, 2895,  735, Bold8_25, 28, "Afgelegde afstand in KM ?"},
        {TextBox, {"AfgelegdKM", 1},     {"Frame6", 1},  360,  240,  495,  375, Bold12,   29, "0", Input, 2},
        {Label,   {"Label4", 3},         {"Frame6", 1},  960,  360,  375,  255, Bold9_75, 32, "Km"},
        {TextBox, {"AfgelegdMtr", 1},    {"Frame6", 1}, 1440,  240,  615,  375, Bold12,   31, "000", Input, 3},
        {Label,   {"Label5", 4},         {"Frame6", 1}, 2160,  360,  615,  255, Bold9_75, 30, "meter"},
        {Frame,   {"Frame11"},           {"Frame9"},    360, 1080, 2895,  735, Bold8_25, 33, "Snelheid ?"},
        {TextBox, {"SnelheidVK", 0},     {"Frame11"},   600,  240,  495,  375, Bold12,   34, "0", Input, noLimit},
        {Label,   {"Label4", 5},         {"Frame11"},  1200,  360,  255,  255, Bold12,   38, ","},
        {TextBox, {"SnelheidAK", 0},     {"Frame11"},  1320,  240,  495,  375, Bold12,   35, "0", Input, noLimit},
        {Label,   {"Label4", 4},         {"Frame11"},  2040,  360,  735,  255, Bold9_75, 36, "Km/uur"},
        {Frame,   {"Frame10"},           {"Frame2"},   4560,  720, 3855, 1935, Window,   27, ""},
        {Frame,   {"Frame12"},           {"Frame10"},   240,  360, 3375,  855, Bold9_75, 39, "De berekende kloktijd is:"},
        {TextBox, {"BerKlokTijdHr", 0},  {"Frame12"},   120,  360,  495,  375, Bold12,   40, "0", Result, noLimit},
        {Label,   {"Label5", 5},         {"Frame12"},   600,  480,  255,  255, Bold9_75, 41, "hr"},
        {TextBox, {"BerKlokTijdMin", 0}, {"Frame12"},   960,  360,  495,  375, Bold12,   42, "00", Result, noLimit},
        {Label,   {"Label5", 6},         {"Frame12"},  1440,  480,  375,  255, Bold9_75, 43, "min"},
        {TextBox, {"BerKlokTijdSec", 0}, {"Frame12"},  1920,  360,  495,  375, Bold12,   44, "00", Result, noLimit},
        {Label,   {"Label5", 7},         {"Frame12"},  2400,  480,  375,  255, Bold9_75, 45, "sec"},
        {Button,  {"BerKlokTijd"},       {"Frame10"},  1320, 1440, 1335,  375, Bold9_75, 37, "Bereken"},
    }};
    // clang-format on
}();

// The row of `id`, or controls.size() when no control bears that name and index.
constexpr std::size_t rowOf(ControlId id) {
    for (std::size_t row = 0; row < controls.size(); ++row) {
        if (controls[row].id == id) {
            return row;
        }
    }
    return controls.size();
}

// What a screen reader says for the controls whose caption does not say it: every field and
// button names its section and what it holds, and each section's frame names the section.
inline constexpr std::array<std::pair<ControlId, std::string_view>, 18> accessibleNames{{
    {{"Frame3"}, "Snelheid berekenen"},
    {{"AfgelegdKM", 0}, "Snelheid berekenen: afstand in kilometers"},
    {{"AfgelegdMtr", 0}, "Snelheid berekenen: afstand, meters"},
    {{"KlokTijdHr", 1}, "Snelheid berekenen: kloktijd, uren"},
    {{"KlokTijdMin", 2}, "Snelheid berekenen: kloktijd, minuten"},
    {{"KlokTijdSec", 3}, "Snelheid berekenen: kloktijd, seconden"},
    {{"BerSnelheidVK", 4}, "Snelheid berekenen: berekende snelheid, hele km/uur"},
    {{"BerSnelheidAK", 1}, "Snelheid berekenen: berekende snelheid, honderdsten km/uur"},
    {{"BerSnelheid"}, "Snelheid berekenen: bereken de snelheid"},
    {{"Frame2"}, "Kloktijd berekenen"},
    {{"AfgelegdKM", 1}, "Kloktijd berekenen: afstand in kilometers"},
    {{"AfgelegdMtr", 1}, "Kloktijd berekenen: afstand, meters"},
    {{"SnelheidVK", 0}, "Kloktijd berekenen: snelheid, hele km/uur"},
    {{"SnelheidAK", 0}, "Kloktijd berekenen: snelheid, honderdsten km/uur"},
    {{"BerKlokTijdHr", 0}, "Kloktijd berekenen: berekende kloktijd, uren"},
    {{"BerKlokTijdMin", 0}, "Kloktijd berekenen: berekende kloktijd, minuten"},
    {{"BerKlokTijdSec", 0}, "Kloktijd berekenen: berekende kloktijd, seconden"},
    {{"BerKlokTijd"}, "Kloktijd berekenen: bereken de kloktijd"},
}};

constexpr std::string_view accessibleNameOf(ControlId id) {
    for (const auto& [control, name] : accessibleNames) {
        if (control == id) {
            return name;
        }
    }
    return {};
}

// The window's outline for a screen reader: the title line, and each section's title below it.
inline constexpr std::array<std::pair<ControlId, int>, 3> headingLevels{{
    {{"Label1"}, 1},
    {{"Label2"}, 2},
    {{"Label3"}, 2},
}};

// 0 for a control that is no heading.
constexpr int headingLevelOf(ControlId id) {
    for (const auto& [control, level] : headingLevels) {
        if (control == id) {
            return level;
        }
    }
    return 0;
}

// A typo in the table shows at compile time: every container comes before what it holds and is a
// frame (or the window itself), every control lies wholly inside it, every id and tab index is
// unique, and every accessible name and heading belongs to a control, each heading to a label.
namespace detail {
constexpr bool containersPrecedeAndEnclose() {
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const ControlEntry& c = controls[row];
        if (c.container == mainWindow) {
            continue;
        }
        const std::size_t holder = rowOf(c.container);
        if (holder >= row || controls[holder].kind != ControlKind::Frame) {
            return false;
        }
        const ControlEntry& h = controls[holder];
        if (c.left < 0 || c.top < 0 || c.left + c.width > h.width || c.top + c.height > h.height) {
            return false;
        }
    }
    return true;
}

constexpr bool idsAndTabIndicesUnique() {
    for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            if (controls[a].tabIndex == controls[b].tabIndex || controls[a].id == controls[b].id) {
                return false;
            }
        }
    }
    return true;
}

constexpr bool accessibleNamesNameControls() {
    for (const auto& [id, name] : accessibleNames) {
        if (rowOf(id) == controls.size() || name.empty()) {
            return false;
        }
    }
    return true;
}

constexpr bool headingsAreLabels() {
    for (const auto& [id, level] : headingLevels) {
        const std::size_t row = rowOf(id);
        if (row == controls.size() || controls[row].kind != ControlKind::Label || level < 1) {
            return false;
        }
    }
    return true;
}
}  // namespace detail

static_assert(detail::containersPrecedeAndEnclose());
static_assert(detail::idsAndTabIndicesUnique());
static_assert(detail::accessibleNamesNameControls());
static_assert(detail::headingsAreLabels());

}  // namespace kadenzo
