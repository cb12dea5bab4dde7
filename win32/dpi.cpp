#include "win32/dpi.hpp"

namespace kadenzo {
namespace {

using DpiForWindow = UINT(WINAPI*)(HWND);
using AdjustWindowRectForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using SystemMetricsForDpi = int(WINAPI*)(int, UINT);

struct DpiFunctions {
    DpiForWindow dpiForWindow;
    AdjustWindowRectForDpi adjustWindowRect;
    SystemMetricsForDpi systemMetrics;
};

// GetProcAddress gives every function one type; the cast goes through the generic function type.
template <typename Function>
Function find(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

DpiFunctions functionsIn(HMODULE module) {
    return {find<DpiForWindow>(module, "GetDpiForWindow"),
            find<AdjustWindowRectForDpi>(module, "AdjustWindowRectExForDpi"),
            find<SystemMetricsForDpi>(module, "GetSystemMetricsForDpi")};
}

DpiFunctions& dpiFunctions() {
    static DpiFunctions functions = functionsIn(GetModuleHandleW(L"user32.dll"));
    return functions;
}

// The DPI of the whole screen, which every window has where Windows knows no other.
UINT systemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

}  // namespace

void lookUpDpiFunctionsIn(HMODULE module) {
    dpiFunctions() = functionsIn(module);
}

UINT dpiOf(HWND window) {
    const DpiForWindow dpiForWindow = dpiFunctions().dpiForWindow;
    return dpiForWindow != nullptr ? dpiForWindow(window) : systemDpi();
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
