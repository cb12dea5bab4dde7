#pragma once

#include <windows.h>

#include "tests/window_behaviour/places.hpp"

// The shared table's places at a window's DPI, and where a control of a window lies.

namespace kadenzo::testing {

// The place at 96 dpi scaled to `dpi`: its corners each to the nearest pixel.
inline RECT expectedPlace(const Place& place, UINT dpi) {
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), 96); };
    return {scaled(place.left), scaled(place.top), scaled(place.left + place.width),
            scaled(place.top + place.height)};
}

// The control's rectangle in the window's client area.
inline RECT shownPlace(HWND window, HWND control) {
    RECT shown;
    GetWindowRect(control, &shown);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&shown), 2);
    return shown;
}

}  // namespace kadenzo::testing
