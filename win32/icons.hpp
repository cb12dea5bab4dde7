#pragma once

#include <windows.h>

#include "win32/handles.hpp"

namespace kadenzo {

// The title bar's and the task switcher's icons, in the sizes of the window's DPI.
class WindowIcons {
public:
    // Loads both sizes at `dpi` and gives them to the window; a program built without its icon
    // keeps Windows' default one.
    void show(HWND window, UINT dpi);

private:
    IconHandle bigIcon_;
    IconHandle smallIcon_;
};

}  // namespace kadenzo
