// The floor of Kadenzo's startup on Windows: a plain Win32 window showing the same 48 controls
// with the same fonts, made of the system's own window classes and nothing of Kadenzo's but its
// manifest, which chooses those classes.
#include <windows.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "bench/startup/floor_window.hpp"

namespace {

using floor_window::Kind;

// Converts UTF-8 to UTF-16: each UTF-8 byte yields at most one UTF-16 unit, so a buffer as long as
// the text suffices, and it is then cut to the count written. "é" is 2 bytes and leaves 1 unit,
// and a failed conversion returns 0, which gives an empty string.
std::wstring wide(std::string_view text) {
    std::wstring converted(text.size(), L'\0');
    converted.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                            converted.data(), static_cast<int>(converted.size()))));
    return converted;
}

// Only the top-level window uses this procedure. Its destruction posts WM_QUIT, which ends the
// message loop in wWinMain, and every other message gets the default handling.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Every control is a visible child that does not draw over its siblings. A Result is a read-only,
// disabled edit, and a kind outside the switch becomes a plain STATIC.
std::pair<const wchar_t*, DWORD> classAndStyleOf(Kind kind) {
    constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (kind) {
        case Kind::Frame:
            return {L"BUTTON", child | BS_GROUPBOX};
        case Kind::Label:
            return {L"STATIC", child | SS_LEFT | SS_NOPREFIX};
        case Kind::TextBox:
            return {L"EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL};
        case Kind::Result:
            return {L"EDIT", child | WS_DISABLED | ES_AUTOHSCROLL | ES_READONLY};
        case Kind::Button:
            return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON};
    }
    return {L"STATIC", child};
}

// The face Kadenzo asks for: the TrueType twin of its face where Windows has that itself.
std::wstring faceAskedFor() {
    // Static, so the conversion runs once and the capture-less callback below, which must convert
    // to a plain function pointer, can still read it.
    static const std::wstring trueTypeFace = wide(floor_window::trueTypeFace);
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // At most LF_FACESIZE - 1 characters go in, so the zeroed structure keeps its terminator.
    trueTypeFace.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    // Only families of that name are listed. The callback stops at the first TrueType one by
    // returning 0, and without one the plain face is used.
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM found) -> int {
            if ((type & TRUETYPE_FONTTYPE) != 0 && font->lfFaceName == trueTypeFace) {
                *reinterpret_cast<bool*>(found) = true;
                return 0;
            }
            return 1;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found ? trueTypeFace : wide(floor_window::face);
}

// One font for each size and weight, in that face, at 96 dpi.
HFONT fontOf(const floor_window::Font& font) {
    // Controls of equal size and weight share one handle; the fonts are never deleted and live as
    // long as the process.
    static std::map<std::pair<double, bool>, HFONT> made;
    HFONT& handle = made[{font.points, font.bold}];
    if (handle == nullptr) {
        static const std::wstring face = faceAskedFor();
        constexpr double pixelsPerPoint = 96.0 / 72;
        // A negative height asks for the character height, not the cell: 9 points make 9 × 96 / 72
        // = 12 pixels, so -12.
        handle = CreateFontW(-static_cast<int>(std::lround(font.points * pixelsPerPoint)), 0, 0, 0,
                             font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, face.c_str());
    }
    return handle;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    // A system colour index plus one names that colour as the class background.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"FloorWindow";
    RegisterClassExW(&windowClass);

    // No clipping of children: a group box paints no background of its own, so the window's
    // background is painted beneath it.
    constexpr DWORD style = WS_OVERLAPPEDWINDOW;
    // Starts as the wanted client area. AdjustWindowRectEx grows it by the frame and caption of
    // the style, so the client comes out clientWidth × clientHeight.
    RECT frame{0, 0, floor_window::clientWidth, floor_window::clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, wide(floor_window::title).c_str(),
                                  style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    std::array<HWND, floor_window::controls.size()> controls{};
    // Rows are made in table order, and a control's container must be an earlier row, since later
    // handles are still null here.
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const floor_window::Control& control = floor_window::controls[row];
        const auto [className, controlStyle] = classAndStyleOf(control.kind);
        const bool edit = control.kind == Kind::TextBox || control.kind == Kind::Result;
        controls[row] = CreateWindowExW(
            edit ? WS_EX_CLIENTEDGE : 0, className, wide(control.text).c_str(), controlStyle,
            control.place.x, control.place.y, control.place.width, control.place.height,
            control.container < 0 ? window : controls[control.container], nullptr, instance,
            nullptr);
        // FALSE: no redraw now, because the window is not shown yet.
        SendMessageW(controls[row], WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(control.font)),
                     FALSE);
    }
    ShowWindow(window, show);
    // Sends WM_PAINT at once instead of leaving it to the message queue.
    UpdateWindow(window);

    MSG message;
    // GetMessageW gives 0 on WM_QUIT and -1 on error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
