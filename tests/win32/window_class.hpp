#pragma once

#include <windows.h>

#include <array>
#include <string>

// What a test reads of a window it finds: its class, and a message box's parts.

namespace kadenzo::testing {

inline std::wstring classOf(HWND window) {
    std::array<wchar_t, 64> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return name.data();
}

// Every Windows message box is a dialog of this class ...
inline bool isMessageBox(HWND window) {
    return classOf(window) == L"#32770";
}

// ... whose text is the static control with this id.
inline constexpr int messageTextId = 0xFFFF;

}  // namespace kadenzo::testing
