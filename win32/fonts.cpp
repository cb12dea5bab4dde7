#include "win32/fonts.hpp"

#include <cmath>
#include <string>

#include "form/window.hpp"
#include "win32/utf8_text.hpp"

namespace kadenzo {
namespace {

constexpr double pointsPerInch = 72;

// Whether Windows has the face's TrueType twin itself, not a substitute under another name.
bool hasTrueTypeTwin() {
    static const std::wstring trueTypeTwin = toWide(trueTypeFontFace);
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    trueTypeTwin.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM found) -> int {
            if ((type & TRUETYPE_FONTTYPE) != 0 && font->lfFaceName == trueTypeTwin) {
                *reinterpret_cast<bool*>(found) = true;
                return 0;
            }
            return 1;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// Asked once: the fonts of a new DPI take the same face.
const std::wstring& windowFace() {
    static const std::wstring face = toWide(hasTrueTypeTwin() ? trueTypeFontFace : fontFace);
    return face;
}

// A negative height asks for the character height without the internal leading, as a point size
// means.
FontHandle createFont(FontSize size, UINT dpi) {
    const Font font = fontOf(size);
    const int height = -static_cast<int>(std::lround(font.points * dpi / pointsPerInch));
    return FontHandle(CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                  FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                  windowFace().c_str()));
}

}  // namespace

Fonts::Fonts(UINT dpi) {
    for (std::size_t size = 0; size < fonts_.size(); ++size) {
        fonts_[size] = createFont(static_cast<FontSize>(size), dpi);
    }
}

}  // namespace kadenzo
