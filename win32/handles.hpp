#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// Owners of the GDI and user handles the window makes, so that re-creating them for a new DPI
// leaks nothing.

namespace kadenzo {

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

}  // namespace kadenzo
