#pragma once

#include <windows.h>

#include "form/controls.hpp"
#include "tests/win32/window_class.hpp"
#include "win32/control_window_ids.hpp"
#include "win32/frame.hpp"
#include "win32/main_window.hpp"

// The window made in a test's own process, its controls, a press of its buttons and the message
// box a press shows, for the tests that look at the window from inside.

namespace kadenzo::testing {

// The control through the chain of frames that the table puts it in.
inline HWND controlOf(HWND window, ControlId id) {
    const ControlId container = controls[rowOf(id)].container;
    HWND parent = container == mainWindow ? window : controlOf(window, container);
    return GetDlgItem(parent, controlWindowIdOf(id));
}

// A whole window made afresh, with both classes registered whatever a test before left.
inline HWND newMainWindow() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerFrameClass(instance);
    registerMainWindowClass(instance);
    return createMainWindow(instance);
}

inline void destroyMainWindow(HWND window) {
    DestroyWindow(window);
    // The window ends the program when it goes; a test program goes on.
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

// A click of the button as the button reports it to the window.
inline void press(HWND window, ControlId button) {
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(controlWindowIdOf(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(controlOf(window, button)));
}

// The message box that `thread` shows, once it is visible; nullptr if none shows within 20
// seconds.
inline HWND shownMessageBox(DWORD thread) {
    for (int waited = 0; waited < 20000; waited += 20) {
        Sleep(20);
        HWND box = nullptr;
        EnumThreadWindows(
            thread,
            [](HWND window, LPARAM found) -> BOOL {
                if (isMessageBox(window) && IsWindowVisible(window)) {
                    *reinterpret_cast<HWND*>(found) = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&box));
        if (box != nullptr) {
            return box;
        }
    }
    return nullptr;
}

}  // namespace kadenzo::testing
