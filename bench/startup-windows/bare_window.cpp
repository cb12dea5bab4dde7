// A bare Win32 window with Kadenzo's title and client size and nothing in it, the yardstick of
// the Windows startup benchmark. It asks for no DPI awareness, so its size is that of 96 dpi.
#include <windows.h>

#include <array>
#include <cstddef>

#include "form/window.hpp"

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The title in UTF-16; it is ASCII.
constexpr auto wideTitle = [] {
    std::array<wchar_t, kadenzo::windowTitle.size() + 1> title{};
    for (std::size_t i = 0; i < kadenzo::windowTitle.size(); ++i) {
        title[i] = static_cast<wchar_t>(kadenzo::windowTitle[i]);
    }
    return title;
}();

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPEDWINDOW;
    RECT frame{0, 0, kadenzo::clientWidth / kadenzo::twipsPerPixel,
               kadenzo::clientHeight / kadenzo::twipsPerPixel};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, wideTitle.data(), style,
                                  CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
