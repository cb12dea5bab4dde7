/*
 * Readies the thread for the window with a COM apartment and the common controls, pumps its
 * messages with dialog keyboard handling, and tells the user when the window cannot be made.
 */
#include "win32/application.hpp"

#include <commctrl.h>
#include <objbase.h>

#include "form/texts.hpp"
#include "win32/utf8_text.hpp"

namespace kadenzo {

Application::Application() : com_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {
    const INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);
}

Application::~Application() {
    // S_FALSE also counts as success here and still needs its CoUninitialize; a failed
    // CoInitializeEx must not be balanced.
    if (SUCCEEDED(com_)) {
        CoUninitialize();
    }
}

int runMessageLoop(HWND window) {
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // GetMessageW gives -1 on error, which becomes exit code 1; on WM_QUIT it gives 0, and wParam
    // carries PostQuitMessage's code.
    return got < 0 ? 1 : static_cast<int>(message.wParam);
}

int reportWindowFailure() {
    const DWORD error = GetLastError();
    MessageBoxW(nullptr, toWide(windowFailureText(error)).c_str(), toWide(failureTitle).c_str(),
                MB_OK | MB_ICONERROR);
    return 1;
}

}  // namespace kadenzo
