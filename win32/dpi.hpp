#pragma once

#include <windows.h>

#include "window.hpp"

namespace kadenzo {

// The one place twips become pixels: 1440 twips to the inch at the window's dots per inch.
inline int pixelsOf(int twips, UINT dpi) {
    return MulDiv(twips, static_cast<int>(dpi), twipsPerInch);
}

}  // namespace kadenzo
