#pragma once

#include <windows.h>

#include "form/window.hpp"

namespace kadenzo {

// The one place twips become pixels: 1440 twips to the inch at the window's dots per inch.
inline int pixelsOf(int twips, UINT dpi) {
    return MulDiv(twips, static_cast<int>(dpi), twipsPerInch);
}

// A size in pixels at 96 dpi, the scale at which a twip is 15 pixels' worth, at the window's DPI.
inline int scaledPixels(int pixelsAt96, UINT dpi) {
    return pixelsOf(pixelsAt96 * twipsPerPixel, dpi);
}

// Windows before 10 version 1607 lacks the per-window DPI functions of user32, and a program that
// imports them does not start there; Windows 7 and 8 lack shcore's per-monitor DPI of 8.1. They
// are looked up once, at start: a window takes its own DPI where Windows has it, else that of the
// monitor it is on, else the system DPI, and sizes follow it.

// Looks the functions up in the given modules again (user32's and shcore's); a module without
// them, or none, leaves the next step.
void lookUpDpiFunctionsIn(HMODULE user32, HMODULE shcore);

// The window's DPI.
UINT dpiOf(HWND window);

// The outer size of a window with the given client area, as AdjustWindowRectEx, at the DPI.
void adjustWindowRect(RECT& rect, DWORD style, DWORD extendedStyle, UINT dpi);

// A system metric, as GetSystemMetrics, at the DPI.
int systemMetric(int metric, UINT dpi);

}  // namespace kadenzo
