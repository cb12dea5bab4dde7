#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "win32/main_window.hpp"

// Kadenzo for Windows: one window, run with the dialog manager's keyboard handling so that Tab,
// Shift+Tab and the keys of a focused button work as in a dialog.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // The accessibility annotations are COM objects of this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);

    HWND window = kadenzo::createMainWindow(instance);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return got < 0 ? 1 : static_cast<int>(message.wParam);
}
