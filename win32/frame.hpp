#pragma once

#include <windows.h>

// A frame: an etched rectangle with an optional caption in its top line, and the container of
// the controls inside it, which it clips. A group box cannot hold controls: it passes their
// notifications nowhere and paints over them.

namespace kadenzo {

inline constexpr wchar_t frameClassName[] = L"KadenzoFrame";

void registerFrameClass(HINSTANCE instance);

}  // namespace kadenzo
