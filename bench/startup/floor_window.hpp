#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "form/controls.hpp"
#include "form/window.hpp"

// The window the startup floors show: the same 48 controls, places, fonts and texts as Kadenzo's
// window, taken from its control table as constant data at compile time, so that a floor runs
// none of the project's code. Places in pixels at 96 dots per inch, from the container's top-left
// corner.

namespace floor_window {

inline constexpr std::string_view title = kadenzo::windowTitle;
inline constexpr int clientWidth = kadenzo::clientWidth / kadenzo::twipsPerPixel;
inline constexpr int clientHeight = kadenzo::clientHeight / kadenzo::twipsPerPixel;
inline constexpr std::string_view face = kadenzo::fontFace;
// Kadenzo's face on Windows where Windows has it.
inline constexpr std::string_view trueTypeFace = kadenzo::trueTypeFontFace;
// Where Kadenzo's face is missing, a plain sans-serif face stands in.
inline constexpr std::string_view standInFace = kadenzo::standInFontFace;

// A result is a text box that shows a figure and takes no input.
enum class Kind { Frame, Label, TextBox, Result, Button };

struct Place {
    int x;
    int y;
    int width;
    int height;
};

using Font = kadenzo::Font;

struct Control {
    Kind kind;
    int container;  // the row of the frame it lies in; -1 for the window itself
    Place place;
    Font font;
    std::string_view text;
};

constexpr Kind kindOf(const kadenzo::ControlEntry& entry) {
    switch (entry.kind) {
        case kadenzo::ControlKind::Frame:
            return Kind::Frame;
        case kadenzo::ControlKind::Label:
            return Kind::Label;
        case kadenzo::ControlKind::TextBox:
            return entry.role == kadenzo::FieldRole::Result ? Kind::Result : Kind::TextBox;
        case kadenzo::ControlKind::Button:
            return Kind::Button;
    }
    return Kind::Label;
}

inline constexpr std::array<Control, kadenzo::controls.size()> controls = [] {
    std::array<Control, kadenzo::controls.size()> out{};
    for (std::size_t row = 0; row < out.size(); ++row) {
        const kadenzo::ControlEntry& entry = kadenzo::controls[row];
        const auto px = [](int twips) { return twips / kadenzo::twipsPerPixel; };
        out[row] = {kindOf(entry),
                    entry.container == kadenzo::mainWindow
                        ? -1
                        : static_cast<int>(kadenzo::rowOf(entry.container)),
                    {px(entry.left), px(entry.top), px(entry.width), px(entry.height)},
                    kadenzo::fontOf(entry.font),
                    entry.text};
    }
    return out;
}();

}  // namespace floor_window
