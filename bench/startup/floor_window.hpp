#pragma once

#include <array>
#include <string_view>

// The window the startup floors show: the same 48 controls, places, fonts and texts as Kadenzo's
// window, written out here on purpose rather than read from the window's description, so that a
// floor runs none of the project's code. Places in pixels at 96 dots per inch, from the
// container's top-left corner; the window's client area is 660 x 537 pixels.

namespace floor_window {

inline constexpr std::string_view title = "Kadenzo";
inline constexpr int clientWidth = 660;
inline constexpr int clientHeight = 537;
// Kadenzo asks for "MS Sans Serif"; where it is missing a plain sans-serif face stands in.
inline constexpr std::string_view face = "MS Sans Serif";
inline constexpr std::string_view standInFace = "Liberation Sans";

// A result is a text box that shows a figure and takes no input.
enum class Kind { Frame, Label, TextBox, Result, Button };

struct Place {
    int x;
    int y;
    int width;
    int height;
};

struct Font {
    double points;
    bool bold;
};

struct Control {
    Kind kind;
    int container;  // the row of the frame it lies in; -1 for the window itself
    Place place;
    Font font;
    std::string_view text;
};

inline constexpr std::array<Control, 48> controls = [] {
    using enum Kind;
    // clang-format off
    return std::array<Control, 48>{{
        {Frame, -1, {8, 8, 641, 521}, {8.25, false}, ""},
        {Label, 0, {24, 16, 513, 33}, {13.5, true}, "Bereken de snelheid/tijd bij een afgelegde afstand."},
        {Label, 0, {552, 24, 57, 17}, {9.75, true}, "Vuko"},
        {Label, 0, {552, 48, 73, 25}, {8.25, false}, "verise 1.3.1"},
        {Frame, 0, {24, 64, 593, 193}, {8.25, false}, ""},
        {Label, 4, {24, 24, 553, 33}, {12, true}, "Bereken de snelheid behorend bij een tijd over een afstand."},
        {Frame, 4, {24, 48, 241, 137}, {8.25, false}, ""},
        {Frame, 6, {24, 24, 193, 49}, {8.25, true}, "Afgelegde afstand in KM ?"},
        {TextBox, 7, {24, 16, 33, 25}, {12, true}, "0"},
        {Label, 7, {64, 24, 25, 17}, {9.75, true}, "Km"},
        {TextBox, 7, {96, 16, 41, 25}, {12, true}, "000"},
        {Label, 7, {144, 24, 41, 17}, {9.75, true}, "meter"},
        {Frame, 6, {24, 80, 193, 49}, {8.25, true}, "Kloktijd ?"},
        {TextBox, 12, {8, 16, 33, 25}, {12, true}, "0"},
        {Label, 12, {40, 24, 17, 17}, {9.75, true}, "hr"},
        {TextBox, 12, {64, 16, 33, 25}, {12, true}, "00"},
        {Label, 12, {96, 24, 25, 17}, {9.75, true}, "min"},
        {TextBox, 12, {128, 16, 33, 25}, {12, true}, "00"},
        {Label, 12, {160, 24, 25, 17}, {9.75, true}, "sec"},
        {Frame, 4, {304, 48, 257, 137}, {8.25, false}, ""},
        {Frame, 19, {16, 24, 225, 65}, {9.75, true}, "De berekende snelheid is:"},
        {Result, 20, {24, 24, 33, 25}, {12, true}, "0"},
        {Label, 20, {64, 32, 17, 17}, {12, true}, ","},
        {Result, 20, {72, 24, 33, 25}, {12, true}, "00"},
        {Label, 20, {120, 32, 49, 17}, {9.75, true}, "Km/uur"},
        {Button, 19, {88, 104, 89, 25}, {9.75, true}, "Bereken"},
        {Frame, 0, {24, 272, 593, 185}, {8.25, false}, ""},
        {Label, 26, {24, 24, 561, 41}, {12, true}, "Bereken de kloktijd behorend bij een snelheid over een afstand."},
        {Frame, 26, {24, 48, 241, 129}, {8.25, false}, ""},
        {Frame, 28, {24, 16, 193, 49}, {8.25, true}, "Afgelegde afstand in KM ?"},
        {TextBox, 29, {24, 16, 33, 25}, {12, true}, "0"},
        {Label, 29, {64, 24, 25, 17}, {9.75, true}, "Km"},
        {TextBox, 29, {96, 16, 41, 25}, {12, true}, "000"},
        {Label, 29, {144, 24, 41, 17}, {9.75, true}, "meter"},
        {Frame, 28, {24, 72, 193, 49}, {8.25, true}, "Snelheid ?"},
        {TextBox, 34, {40, 16, 33, 25}, {12, true}, "0"},
        {Label, 34, {80, 24, 17, 17}, {12, true}, ","},
        {TextBox, 34, {88, 16, 33, 25}, {12, true}, "0"},
        {Label, 34, {136, 24, 49, 17}, {9.75, true}, "Km/uur"},
        {Frame, 26, {304, 48, 257, 129}, {8.25, false}, ""},
        {Frame, 39, {16, 24, 225, 57}, {9.75, true}, "De berekende kloktijd is:"},
        {Result, 40, {8, 24, 33, 25}, {12, true}, "0"},
        {Label, 40, {40, 32, 17, 17}, {9.75, true}, "hr"},
        {Result, 40, {64, 24, 33, 25}, {12, true}, "00"},
        {Label, 40, {96, 32, 25, 17}, {9.75, true}, "min"},
        {Result, 40, {128, 24, 33, 25}, {12, true}, "00"},
        {Label, 40, {160, 32, 25, 17}, {9.75, true}, "sec"},
        {Button, 39, {88, 96, 89, 25}, {9.75, true}, "Bereken"},
    }};
    // clang-format on
}();

}  // namespace floor_window
