#pragma once

#include <windows.h>

#include "form/sections.hpp"
#include "win32/accessibility.hpp"
#include "win32/controls.hpp"

namespace kadenzo {

// A click of the section's button: its input texts go to the section's press function, and what
// that returns is applied to the window in order, while the window lasts.
void press(const Section& section, HWND window, const ControlWindows& windows,
           Accessibility& accessibility);

}  // namespace kadenzo
