#pragma once
// The main window of a program that a test or benchmark started.

#include <windows.h>

namespace kadenzo {

// The first visible top-level window of the process, or nullptr while it shows none.
HWND visibleWindowOf(DWORD processId);

// Starts the program with no arguments; false if Windows cannot start it.
bool startProgram(const wchar_t* program, PROCESS_INFORMATION& started);

}  // namespace kadenzo
