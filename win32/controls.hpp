#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "form/controls.hpp"
#include "win32/fonts.hpp"

// The window's 48 controls, one for each row of the control table.

namespace kadenzo {

using ControlWindows = std::array<HWND, controls.size()>;

// Creates every control inside its container, placed and sized at the window's DPI with its
// font, in the focus and drawing order the window needs; nothing if Windows cannot make one of
// them (those made go with the window).
std::optional<ControlWindows> createControls(HWND window, UINT dpi, const Fonts& fonts);

// Places and sizes every control at a new DPI and gives it its font.
void layOutControls(const ControlWindows& windows, UINT dpi, const Fonts& fonts);

inline HWND windowOf(const ControlWindows& windows, ControlId id) {
    return windows[rowOf(id)];
}

}  // namespace kadenzo
