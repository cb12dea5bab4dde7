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

}  // namespace kadenzo
