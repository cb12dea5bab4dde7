#pragma once

#include <windows.h>

namespace kadenzo {

// The window's class; false if Windows refuses it. The frames' class must be registered too
// before the window can be made.
bool registerMainWindowClass(HINSTANCE instance);

// Creates the window, not yet shown, with all its controls; nullptr if Windows cannot make the
// window or any of its controls.
HWND createMainWindow(HINSTANCE instance);

}  // namespace kadenzo
