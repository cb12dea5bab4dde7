/*
 * Starts the program: readies the thread, registers the frame class before the main window's, then
 * creates and shows the window. It returns the message loop's exit code, or reports any failure.
 */
#include <windows.h>

#include "win32/application.hpp"
#include "win32/frame.hpp"
#include "win32/main_window.hpp"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const kadenzo::Application application;
    if (!kadenzo::registerFrameClass(instance) || !kadenzo::registerMainWindowClass(instance)) {
        return kadenzo::reportWindowFailure();
    }
    HWND window = kadenzo::createMainWindow(instance);
    if (window == nullptr) {
        return kadenzo::reportWindowFailure();
    }
    ShowWindow(window, show);
    UpdateWindow(window);
    return kadenzo::runMessageLoop(window);
}
