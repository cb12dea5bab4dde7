#pragma once

#include <windows.h>

#include <array>

#include "form/controls.hpp"
#include "win32/handles.hpp"

namespace kadenzo {

// The window's five fonts at one DPI.
class Fonts {
public:
    explicit Fonts(UINT dpi);

    HFONT operator[](FontSize size) const { return fonts_[static_cast<std::size_t>(size)].get(); }

private:
    std::array<FontHandle, static_cast<std::size_t>(FontSize::Bold13_5) + 1> fonts_;
};

}  // namespace kadenzo
