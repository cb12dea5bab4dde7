#include "win32/main_window.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "form/sections.hpp"
#include "form/window.hpp"
#include "program/program.hpp"
#include "win32/accessibility.hpp"
#include "win32/control_window_ids.hpp"
#include "win32/controls.hpp"
#include "win32/dpi.hpp"
#include "win32/fonts.hpp"
#include "win32/icons.hpp"
#include "win32/press.hpp"
#include "win32/utf8_text.hpp"
#include "win32/window_class.hpp"

namespace kadenzo {
namespace {

constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD windowExtendedStyle = 0;

// The window class, named after the program.
const wchar_t* className() {
    static const std::wstring name = toWide(program::name);
    return name.c_str();
}

struct MainWindow {
    MainWindow(HWND window, Fonts&& windowFonts, const ControlWindows& controlWindows)
        : handle(window), fonts(std::move(windowFonts)), windows(controlWindows) {}

    HWND handle;
    Fonts fonts;
    ControlWindows windows;
    WindowIcons icons;
    Accessibility accessibility;
    // The control that had the focus when the window was last active, which gets it back.
    HWND lastFocus = nullptr;
};

MainWindow* stateOf(HWND window) {
    return reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The client area is the table's size at the window's DPI.
void sizeForClientArea(HWND window, UINT dpi) {
    RECT outer{0, 0, pixelsOf(clientWidth, dpi), pixelsOf(clientHeight, dpi)};
    adjustWindowRect(outer, windowStyle, windowExtendedStyle, dpi);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Frames without a name of their own are called by their caption, as a group box would be.
void nameControls(MainWindow& state) {
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const ControlEntry& entry = controls[row];
        std::string_view name = accessibleNameOf(entry.id);
        if (entry.kind == ControlKind::Frame) {
            state.accessibility.setGrouping(state.windows[row]);
            if (name.empty()) {
                name = entry.text;
            }
        }
        if (!name.empty()) {
            state.accessibility.setName(state.windows[row], name);
        }
    }
}

// A window without all its controls is of no use: if one cannot be made, neither can the window.
bool onCreate(HWND window) {
    const UINT dpi = dpiOf(window);
    Fonts fonts(dpi);
    const std::optional<ControlWindows> windows = createControls(window, dpi, fonts);
    if (!windows) {
        return false;
    }
    auto state = std::make_unique<MainWindow>(window, std::move(fonts), *windows);
    nameControls(*state);
    state->icons.show(window, dpi);
    sizeForClientArea(window, dpi);
    // Typing at start replaces the first field's text instead of adding to it.
    state->lastFocus = windowOf(state->windows, speedSection.inputs.front());
    SendMessageW(state->lastFocus, EM_SETSEL, 0, -1);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.release()));
    return true;
}

// Only a click of a "Bereken" button presses it: the dialog manager's IDOK and IDCANCEL for
// Return and Escape in a text box name no control and do nothing.
void onCommand(MainWindow& state, WPARAM wParam) {
    if (HIWORD(wParam) != BN_CLICKED) {
        return;
    }
    for (const Section& section : sections) {
        if (LOWORD(wParam) == controlWindowIdOf(section.button)) {
            press(section, state.handle, state.windows, state.accessibility);
        }
    }
}

// Return on a focused button presses it, as in a dialog: the dialog manager asks for the default
// button, which is the focused button while one has the focus; otherwise there is none, and the
// dialog manager's IDOK goes unheeded.
LRESULT onGetDefaultId(const MainWindow& state) {
    HWND focus = GetFocus();
    for (const Section& section : sections) {
        if (focus == windowOf(state.windows, section.button)) {
            return MAKELRESULT(controlWindowIdOf(section.button), DC_HASDEFID);
        }
    }
    return 0;
}

// The focus leaves with the activation (a message box, another program) and comes back to where
// it was.
void onActivate(MainWindow& state, WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(state.handle, focus)) {
            state.lastFocus = focus;
        }
    } else if (state.lastFocus != nullptr) {
        SetFocus(state.lastFocus);
    }
}

// Windows suggests the window's new place and size; the controls, fonts and icons follow the DPI.
void onDpiChanged(MainWindow& state, WPARAM wParam, LPARAM lParam) {
    const UINT dpi = LOWORD(wParam);
    Fonts fonts(dpi);
    layOutControls(state.windows, dpi, fonts);
    state.fonts = std::move(fonts);
    state.icons.show(state.handle, dpi);
    const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(state.handle, nullptr, suggested.left, suggested.top,
                 suggested.right - suggested.left, suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(state.handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Windows tells only top-level windows that the system colours changed; the common controls keep
// colours of their own until their parent passes the message on.
void onSysColorChange(const MainWindow& state, WPARAM wParam, LPARAM lParam) {
    for (HWND control : state.windows) {
        SendMessageW(control, WM_SYSCOLORCHANGE, wParam, lParam);
    }
}

void onDestroy(MainWindow& state) {
    for (HWND control : state.windows) {
        state.accessibility.clear(control);
    }
    PostQuitMessage(0);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        return onCreate(window) ? 0 : -1;
    }
    MainWindow* state = stateOf(window);
    if (state == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_COMMAND:
            onCommand(*state, wParam);
            return 0;
        case DM_GETDEFID:
            return onGetDefaultId(*state);
        case WM_ACTIVATE:
            onActivate(*state, wParam);
            return 0;
        case WM_DPICHANGED:
            onDpiChanged(*state, wParam, lParam);
            return 0;
        case WM_SYSCOLORCHANGE:
            onSysColorChange(*state, wParam, lParam);
            return 0;
        case WM_DESTROY:
            onDestroy(*state);
            return 0;
        case WM_NCDESTROY:
            delete state;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            return DefWindowProcW(window, message, wParam, lParam);
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

bool registerMainWindowClass(HINSTANCE instance) {
    return registerWindowClass(instance, className(), windowProcedure);
}

HWND createMainWindow(HINSTANCE instance) {
    return CreateWindowExW(windowExtendedStyle, className(), toWide(windowTitle).c_str(),
                           windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                           nullptr, nullptr, instance, nullptr);
}

}  // namespace kadenzo
