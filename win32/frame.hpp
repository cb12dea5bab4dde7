#pragma once

#include <windows.h>

// A frame: an etched rectangle with an optional caption in its top line, and the container of
// the controls inside it, which it clips. A group box cannot hold controls: it passes their
// notifications nowhere and paints over them.

namespace kadenzo {

// The frames' window class, named after the program.
const wchar_t* frameClassName();

// False if Windows refuses the class.
bool registerFrameClass(HINSTANCE instance);

}  // namespace kadenzo
