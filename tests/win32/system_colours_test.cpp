// The window in the system's colours only: under a scheme of distinctive system colours and under
// High Contrast Black, every pixel of the window's client area, controls included, and of its
// message box is one of the scheme's colours or a blend of two (antialiased text on its ground);
// the results show the disabled text colour; and system colours changed while the window is open
// repaint it in the new ones, as Windows tells every window with WM_SYSCOLORCHANGE. The test
// carries Kadenzo.exe's manifest, so that its controls are the program's. Under a high-contrast
// scheme Windows draws those controls in the scheme's colours, with no visual style's own; Wine
// keeps its theme's colours whatever the scheme, so the test takes the visual style away from each
// control, as a high-contrast scheme does.
#include <windows.h>

#include <uxtheme.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "tests/colour_blends.hpp"
#include "tests/win32/control_places.hpp"
#include "tests/win32/window_in_process.hpp"
#include "tests/window_behaviour/ids.hpp"
#include "win32/application.hpp"

namespace {

using kadenzo::testing::controlOf;
using kadenzo::testing::Rgb;
namespace ids = kadenzo::testing::ids;

struct SystemColour {
    int index;  // COLOR_…
    Rgb rgb;
};

// Every system colour that Windows has a setting for.
using Scheme = std::array<SystemColour, 30>;

// Colours that no control and no program would choose by chance, each more red and more blue than
// green, and so every blend of two: none of them is grey, black, white or any colour of High
// Contrast Black's, so that a colour that did not come from this scheme shows.
constexpr Scheme distinctive{{
    {COLOR_SCROLLBAR, 0xdcb4dc},
    {COLOR_BACKGROUND, 0x64326e},
    {COLOR_ACTIVECAPTION, 0x782896},
    {COLOR_INACTIVECAPTION, 0xc896c8},
    {COLOR_MENU, 0xd7a0d2},
    {COLOR_WINDOW, 0xf5dcf0},
    {COLOR_WINDOWFRAME, 0x6e1e78},
    {COLOR_MENUTEXT, 0x3c0a46},
    {COLOR_WINDOWTEXT, 0x280050},
    {COLOR_CAPTIONTEXT, 0xffe6ff},
    {COLOR_ACTIVEBORDER, 0xc8a0c8},
    {COLOR_INACTIVEBORDER, 0xb48cbe},
    {COLOR_APPWORKSPACE, 0x967896},
    {COLOR_HIGHLIGHT, 0x9a3ec4},
    {COLOR_HIGHLIGHTTEXT, 0xfadcfa},
    {COLOR_BTNFACE, 0xd7a0d2},
    {COLOR_BTNSHADOW, 0x8c5a87},
    {COLOR_GRAYTEXT, 0xb04a8a},
    {COLOR_BTNTEXT, 0x3c0a46},
    {COLOR_INACTIVECAPTIONTEXT, 0x50285a},
    {COLOR_BTNHIGHLIGHT, 0xfae6fa},
    {COLOR_3DDKSHADOW, 0x461e4b},
    {COLOR_3DLIGHT, 0xe6c3e1},
    {COLOR_INFOTEXT, 0x3c1446},
    {COLOR_INFOBK, 0xffebff},
    {COLOR_HOTLIGHT, 0xa028dc},
    {COLOR_GRADIENTACTIVECAPTION, 0x96469b},
    {COLOR_GRADIENTINACTIVECAPTION, 0xd2aad7},
    {COLOR_MENUHILIGHT, 0x9a3ec4},
    {COLOR_MENUBAR, 0xd7a0d2},
}};

// High Contrast Black as Windows' settings show it: white text on black, green disabled text,
// black on cyan for selected text, yellow links; white 3-D edges and frames.
constexpr Scheme highContrastBlack{{
    {COLOR_SCROLLBAR, 0x000000},
    {COLOR_BACKGROUND, 0x000000},
    {COLOR_ACTIVECAPTION, 0x000000},
    {COLOR_INACTIVECAPTION, 0x000000},
    {COLOR_MENU, 0x000000},
    {COLOR_WINDOW, 0x000000},
    {COLOR_WINDOWFRAME, 0xffffff},
    {COLOR_MENUTEXT, 0xffffff},
    {COLOR_WINDOWTEXT, 0xffffff},
    {COLOR_CAPTIONTEXT, 0xffffff},
    {COLOR_ACTIVEBORDER, 0xffffff},
    {COLOR_INACTIVEBORDER, 0xffffff},
    {COLOR_APPWORKSPACE, 0x000000},
    {COLOR_HIGHLIGHT, 0x1aebff},
    {COLOR_HIGHLIGHTTEXT, 0x000000},
    {COLOR_BTNFACE, 0x000000},
    {COLOR_BTNSHADOW, 0xffffff},
    {COLOR_GRAYTEXT, 0x3ff23f},
    {COLOR_BTNTEXT, 0xffffff},
    {COLOR_INACTIVECAPTIONTEXT, 0x3ff23f},
    {COLOR_BTNHIGHLIGHT, 0xffffff},
    {COLOR_3DDKSHADOW, 0xffffff},
    {COLOR_3DLIGHT, 0xffffff},
    {COLOR_INFOTEXT, 0xffffff},
    {COLOR_INFOBK, 0x000000},
    {COLOR_HOTLIGHT, 0xffff00},
    {COLOR_GRADIENTACTIVECAPTION, 0x000000},
    {COLOR_GRADIENTINACTIVECAPTION, 0x000000},
    {COLOR_MENUHILIGHT, 0x1aebff},
    {COLOR_MENUBAR, 0x000000},
}};

Rgb colourOf(const Scheme& scheme, int index) {
    return std::ranges::find(scheme, index, &SystemColour::index)->rgb;
}

std::vector<Rgb> coloursOf(const Scheme& scheme) {
    std::vector<Rgb> colours;
    for (const SystemColour& colour : scheme) {
        colours.push_back(colour.rgb);
    }
    return colours;
}

// A COLORREF is 0x00BBGGRR.
COLORREF colorRefOf(Rgb rgb) {
    return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

Rgb rgbOf(COLORREF colour) {
    return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

// Sets the system colours, for every program of the session as a user's change of scheme does.
void setSystemColours(const Scheme& scheme) {
    std::array<int, std::tuple_size_v<Scheme>> indices{};
    std::array<COLORREF, std::tuple_size_v<Scheme>> values{};
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        indices[i] = scheme[i].index;
        values[i] = colorRefOf(scheme[i].rgb);
    }
    SetSysColors(static_cast<int>(scheme.size()), indices.data(), values.data());
}

// The system's own colours, as they were before a test.
Scheme systemColours() {
    Scheme scheme = distinctive;
    for (SystemColour& colour : scheme) {
        colour.rgb = rgbOf(GetSysColor(colour.index));
    }
    return scheme;
}

// The scheme in force for as long as this lives, the system's own colours again after, so that
// no other test of the session sees it.
class SchemeInForce {
public:
    explicit SchemeInForce(const Scheme& scheme) { setSystemColours(scheme); }
    ~SchemeInForce() { setSystemColours(before_); }
    SchemeInForce(const SchemeInForce&) = delete;
    SchemeInForce& operator=(const SchemeInForce&) = delete;

private:
    Scheme before_ = systemColours();
};

void handleMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Until neither the window nor any window in it has anything left to paint, handling this
// thread's messages meanwhile, which paint the windows that are this thread's.
void waitUntilPainted(HWND window) {
    for (int waited = 0; waited < 20000; waited += 20) {
        handleMessages();
        bool pending = GetUpdateRect(window, nullptr, FALSE) != FALSE;
        EnumChildWindows(
            window,
            [](HWND child, LPARAM found) -> BOOL {
                *reinterpret_cast<bool*>(found) |= GetUpdateRect(child, nullptr, FALSE) != FALSE;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&pending));
        if (!pending) {
            return;
        }
        Sleep(20);
    }
}

// Every control in the window drawn without a visual style. The class list names no class of any
// style: Wine 8 refuses the empty list that Windows takes for none.
void withoutVisualStyles(HWND window) {
    EnumChildWindows(
        window,
        [](HWND control, LPARAM) -> BOOL {
            SetWindowTheme(control, L" ", L" ");
            return TRUE;
        },
        0);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x..RRGGBB, row after row

    std::vector<kadenzo::testing::ForeignColour> foreignTo(const Scheme& scheme) const {
        return kadenzo::testing::foreignColours(pixels, width, coloursOf(scheme));
    }
    int countOf(Rgb colour) const { return kadenzo::testing::countOf(pixels, colour); }
};

// The client area of `window` as it is shown, the windows in it included: a DC that is not clipped
// to leave them out reads what they drew too.
Picture pictureOf(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    Picture picture{client.right, client.bottom, {}};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // from the top row down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC shown = GetDCEx(window, nullptr, DCX_CACHE);
    HDC memory = CreateCompatibleDC(shown);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(shown, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, shown, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    picture.pixels.assign(first,
                          first + static_cast<std::ptrdiff_t>(picture.width) * picture.height);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, shown);
    return picture;
}

// The window made and shown, painted, with a result to show: 12 km 700 m in one hour. Windows
// draws the text cursor and a focused button's dotted rectangle as the inverse of what lies
// below: marks of the system, not colours of the window, and a cursor blinks. No control keeps
// the focus for the picture.
class ShownWindow {
public:
    ShownWindow() {
        withoutVisualStyles(handle);
        ShowWindow(handle, SW_SHOWNORMAL);
        handleMessages();
        const std::array<std::pair<kadenzo::ControlId, const wchar_t*>, 3> typed{{
            {ids::AfgelegdKM0, L"12"},
            {ids::AfgelegdMtr0, L"700"},
            {ids::KlokTijdHr1, L"1"},
        }};
        for (const auto& [field, text] : typed) {
            SetWindowTextW(controlOf(handle, field), text);
        }
        kadenzo::testing::press(handle, ids::BerSnelheid);
        SetFocus(nullptr);
        waitUntilPainted(handle);
    }
    ~ShownWindow() { kadenzo::testing::destroyMainWindow(handle); }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    HWND handle = kadenzo::testing::newMainWindow();
};

struct SchemeRow {
    const char* name;
    const Scheme* scheme;
};
constexpr std::array<SchemeRow, 2> schemes{{
    {"distinctive", &distinctive},
    {"High Contrast Black", &highContrastBlack},
}};

// A colour left over from another scheme must not pass for one of this scheme's or a blend of two,
// or the checks below would miss it: neither High Contrast Black's colours nor the system's own
// are among the distinctive scheme's blends. High Contrast Black's black and white blend into
// every grey, so it is the distinctive scheme that catches a grey of the system's.
TEST(SystemColours, the_distinctive_scheme_has_no_other_schemes_colour_among_its_blends) {
    const Scheme own = systemColours();
    for (const Scheme* other : {&highContrastBlack, &own}) {
        for (const SystemColour& colour : *other) {
            EXPECT_FALSE(kadenzo::testing::isColourOrBlendOf(colour.rgb, coloursOf(distinctive)))
                << std::hex << colour.rgb;
        }
    }
}

TEST(SystemColours, every_pixel_of_the_window_is_the_schemes) {
    for (const SchemeRow& row : schemes) {
        SCOPED_TRACE(row.name);
        const SchemeInForce inForce(*row.scheme);
        const ShownWindow window;
        const Picture shown = pictureOf(window.handle);
        ASSERT_GT(shown.width, 0);
        EXPECT_EQ(kadenzo::testing::describe(shown.foreignTo(*row.scheme)), "");
        // The window's face is the 3-D face colour, and the results are in the disabled style.
        EXPECT_GT(shown.countOf(colourOf(*row.scheme, COLOR_BTNFACE)),
                  shown.width * shown.height / 2);
        for (const kadenzo::ControlId result : {ids::BerSnelheidVK4, ids::BerSnelheidAK1}) {
            const Picture text = pictureOf(controlOf(window.handle, result));
            EXPECT_GT(text.countOf(colourOf(*row.scheme, COLOR_GRAYTEXT)), 0)
                << kadenzo::controlName(result);
            EXPECT_EQ(text.countOf(colourOf(*row.scheme, COLOR_WINDOWTEXT)), 0)
                << kadenzo::controlName(result);
        }
    }
}

// The message box that a press of `button` shows, as drawn once shown, before the box is closed
// with OK; its icon is a picture and left out, painted over in the face colour. As in the window,
// its OK button does not keep the focus for the picture.
Picture messageShownBy(HWND window, kadenzo::ControlId button, Rgb face) {
    Picture shown;
    std::thread grab([&shown, face, thread = GetCurrentThreadId()] {
        HWND box = kadenzo::testing::shownMessageBox(thread);
        if (box == nullptr) {
            return;
        }
        // Only the box's thread may move its focus: this one shares that thread's input meanwhile.
        AttachThreadInput(GetCurrentThreadId(), thread, TRUE);
        SetFocus(nullptr);
        AttachThreadInput(GetCurrentThreadId(), thread, FALSE);
        withoutVisualStyles(box);
        waitUntilPainted(box);
        shown = pictureOf(box);
        HWND icon = FindWindowExW(box, nullptr, L"Static", nullptr);
        while (icon != nullptr && (GetWindowLongW(icon, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) {
            icon = FindWindowExW(box, icon, L"Static", nullptr);
        }
        if (icon != nullptr) {
            const RECT place = kadenzo::testing::shownPlace(box, icon);
            for (LONG y = place.top; y < place.bottom; ++y) {
                const std::ptrdiff_t left =
                    static_cast<std::ptrdiff_t>(y) * shown.width + place.left;
                std::fill_n(shown.pixels.begin() + left, place.right - place.left, face);
            }
        }
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    });
    kadenzo::testing::press(window, button);
    grab.join();
    return shown;
}

TEST(SystemColours, every_pixel_of_the_message_is_the_schemes) {
    for (const SchemeRow& row : schemes) {
        SCOPED_TRACE(row.name);
        const SchemeInForce inForce(*row.scheme);
        const ShownWindow window;
        SetWindowTextW(controlOf(window.handle, ids::AfgelegdKM0), L"");
        const Picture shown =
            messageShownBy(window.handle, ids::BerSnelheid, colourOf(*row.scheme, COLOR_BTNFACE));
        ASSERT_GT(shown.width, 0) << "no message box";
        EXPECT_EQ(kadenzo::testing::describe(shown.foreignTo(*row.scheme)), "");
    }
}

// From High Contrast Black to the distinctive scheme while the window is open: it repaints
// itself and every control in the new colours, none of the old left.
TEST(SystemColours, a_change_while_the_window_is_open_repaints_it) {
    const SchemeInForce before(highContrastBlack);
    const ShownWindow window;
    const SchemeInForce changed(distinctive);
    waitUntilPainted(window.handle);
    const Picture shown = pictureOf(window.handle);
    EXPECT_EQ(kadenzo::testing::describe(shown.foreignTo(distinctive)), "");
    EXPECT_GT(shown.countOf(colourOf(distinctive, COLOR_BTNFACE)), shown.width * shown.height / 2);
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    const kadenzo::Application application;
    return RUN_ALL_TESTS();
}
