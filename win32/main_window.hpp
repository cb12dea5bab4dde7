#pragma once

#include <windows.h>

namespace kadenzo {

// Creates the window, not yet shown, with all its controls; nullptr if Windows cannot.
HWND createMainWindow(HINSTANCE instance);

}  // namespace kadenzo
