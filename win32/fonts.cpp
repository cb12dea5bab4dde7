#include "win32/fonts.hpp"

#include <cmath>

#include "form/window.hpp"
#include "win32/utf8_text.hpp"

namespace kadenzo {
namespace {

constexpr double pointsPerInch = 72;

// Windows maps "MS Sans Serif" to the sans-serif face it has; a negative height asks for the
// character height without the internal leading, as a point size means.
FontHandle createFont(FontSize size, UINT dpi) {
    static const std::wstring face = toWide(fontFace);
    const Font font = fontOf(size);
    const int height = -static_cast<int>(std::lround(font.points * dpi / pointsPerInch));
    return FontHandle(CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                  FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str()));
}

}  // namespace

Fonts::Fonts(UINT dpi) {
    for (std::size_t size = 0; size < fonts_.size(); ++size) {
        fonts_[size] = createFont(static_cast<FontSize>(size), dpi);
    }
}

}  // namespace kadenzo
