#include "win32/dpi.hpp"

namespace kadenzo {
namespace {

using DpiForWindow = UINT(WINAPI*)(HWND);
using AdjustWindowRectForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using SystemMetricsForDpi = int(WINAPI*)(int, UINT);
// shcore's GetDpiForMonitor; its second parameter is the kind of DPI.
using DpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
// The DPI the user's scaling gives the monitor (MDT_EFFECTIVE_DPI).
constexpr int effectiveDpi = 0;

struct DpiFunctions {
    DpiForWindow dpiForWindow;
    AdjustWindowRectForDpi adjustWindowRect;
    SystemMetricsForDpi systemMetrics;
    DpiForMonitor dpiForMonitor;
};

// GetProcAddress gives every function one type; the cast goes through the generic function type.
template <typename Function>
Function find(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// A module that is missing has none of the functions.
template <typename Function>
Function findIn(HMODULE module, const char* name) {
    return module != nullptr ? find<Function>(module, name) : nullptr;
}

DpiFunctions functionsIn(HMODULE user32, HMODULE shcore) {
    return {findIn<DpiForWindow>(user32, "GetDpiForWindow"),
            findIn<AdjustWindowRectForDpi>(user32, "AdjustWindowRectExForDpi"),
            findIn<SystemMetricsForDpi>(user32, "GetSystemMetricsForDpi"),
            findIn<DpiForMonitor>(shcore, "GetDpiForMonitor")};
}

// shcore.dll is loaded only where user32 lacks the per-window DPI, which Windows 10 has: a start
// there loads no module that it does not use.
DpiFunctions windowsOwnFunctions() {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (findIn<DpiForWindow>(user32, "GetDpiForWindow") != nullptr) {
        return functionsIn(user32, nullptr);
    }
    // From Windows' own folder alone, never one planted beside the program. Windows 7 has no
    // shcore.dll (and without an update not the flag either): the lookup fails there.
    return functionsIn(user32,
                       LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

DpiFunctions& dpiFunctions() {
    static DpiFunctions functions = windowsOwnFunctions();
    return functions;
}

// The DPI of the monitor that holds most of the window, where Windows 8.1 knows it; 0 if not.
UINT monitorDpi(HWND window) {
    const DpiForMonitor dpiForMonitor = dpiFunctions().dpiForMonitor;
    if (dpiForMonitor == nullptr) {
        return 0;
    }
    UINT x = 0;
    UINT y = 0;
    const HRESULT result =
        dpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), effectiveDpi, &x, &y);
    return SUCCEEDED(result) ? y : 0;
}

// The DPI of the whole screen, which every window has where Windows knows no other.
UINT systemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

}  // namespace

void lookUpDpiFunctionsIn(HMODULE user32, HMODULE shcore) {
    dpiFunctions() = functionsIn(user32, shcore);
}

UINT dpiOf(HWND window) {
    const DpiForWindow dpiForWindow = dpiFunctions().dpiForWindow;
    if (dpiForWindow != nullptr) {
        return dpiForWindow(window);
    }
    const UINT dpi = monitorDpi(window);
    return dpi != 0 ? dpi : systemDpi();
}

void adjustWindowRect(RECT& rect, DWORD style, DWORD extendedStyle, UINT dpi) {
    const AdjustWindowRectForDpi adjust = dpiFunctions().adjustWindowRect;
    if (adjust != nullptr) {
        adjust(&rect, style, FALSE, extendedStyle, dpi);
    } else {
        AdjustWindowRectEx(&rect, style, FALSE, extendedStyle);
    }
}

int systemMetric(int metric, UINT dpi) {
    const SystemMetricsForDpi systemMetrics = dpiFunctions().systemMetrics;
    return systemMetrics != nullptr ? systemMetrics(metric, dpi) : GetSystemMetrics(metric);
}

}  // namespace kadenzo
