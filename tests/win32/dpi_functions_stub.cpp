// Stands in, in the window's test, for a Windows with the DPI functions the window looks up:
// user32's GetDpiForWindow of Windows 10 and shcore's GetDpiForMonitor of Windows 8.1, each giving
// a DPI that neither the screen nor the other gives, so that the test sees which one was asked.
#include <windows.h>

extern "C" __declspec(dllexport) UINT WINAPI GetDpiForWindow(HWND window) {
    return IsWindow(window) ? 120 : 0;
}

// Only the DPI of the user's scaling (MDT_EFFECTIVE_DPI, 0) of a monitor that exists.
extern "C" __declspec(dllexport) HRESULT WINAPI
    GetDpiForMonitor(HMONITOR monitor, int kind, UINT* x, UINT* y) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (kind != 0 || GetMonitorInfoW(monitor, &info) == 0) {
        return E_INVALIDARG;
    }
    *x = 144;
    *y = 144;
    return S_OK;
}
