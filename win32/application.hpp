#pragma once

#include <windows.h>

namespace kadenzo {

// The program's thread made ready for the window, for as long as this lives: a COM apartment for
// the accessibility annotations, and the common controls.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    HRESULT com_;
};

// Hands the thread's messages to the window until it quits, with the dialog manager's keyboard
// handling so that Tab, Shift+Tab and the keys of a focused button work as in a dialog. Returns
// the program's exit code.
int runMessageLoop(HWND window);

// Tells the user in a message box that the window cannot be opened, with the error Windows last
// gave; returns the program's exit code for that.
int reportWindowFailure();

}  // namespace kadenzo
