#pragma once

#include <cstdint>
#include <string_view>

#include "form/controls.hpp"
#include "program/program.hpp"

// The main window itself: its caption, the size of its client area and its fonts.

namespace kadenzo {

inline constexpr std::string_view windowTitle = program::name;

// Twips: 1440 to the inch, so 15 to the pixel at 96 dots per inch.
inline constexpr int twipsPerInch = 1440;
inline constexpr int twipsPerPixel = 15;
inline constexpr int clientWidth = 9900;
inline constexpr int clientHeight = 8055;

// Where the face is missing, a front-end puts a plain sans-serif face of its platform in its place.
inline constexpr std::string_view fontFace = "MS Sans Serif";
// On Windows that face is a raster font, of a few fixed sizes, coarse at 150 % and 200 %; its
// TrueType twin has the same design and metrics and scales to any DPI.
inline constexpr std::string_view trueTypeFontFace = "Microsoft Sans Serif";
// Outside Windows the face is rarely installed: a plain sans-serif face with Arial's widths stands
// in for it (the Qt window, the page, the startup benchmark's floor).
inline constexpr std::string_view standInFontFace = "Liberation Sans";

struct Font {
    double points;
    bool bold;
};

constexpr Font fontOf(FontSize size) {
    switch (size) {
        case FontSize::Window:
            return {8.25, false};
        case FontSize::Bold8_25:
            return {8.25, true};
        case FontSize::Bold9_75:
            return {9.75, true};
        case FontSize::Bold12:
            return {12, true};
        case FontSize::Bold13_5:
            return {13.5, true};
    }
    return {8.25, false};
}

// The web page's only fixed colours, as 0xRRGGBB; the window and the page take the system's. What
// the browser shows before the page or around it cannot follow the system: the installed app's
// splash screen and the ground of its home-screen icon are fixed in the manifest and the icon
// file before any page exists, and the browser's bar takes one colour for each scheme, the
// page's face (Canvas) as the engines draw it.
inline constexpr std::uint32_t splashBackground = 0xececec;
inline constexpr std::uint32_t barColourLight = 0xffffff;
inline constexpr std::uint32_t barColourDark = 0x121212;

}  // namespace kadenzo
