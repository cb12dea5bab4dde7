#pragma once
// The main window of a program that a test or benchmark started.

#include <windows.h>

namespace kadenzo {

// Starts the program with no arguments; false if Windows cannot start it.
bool startProgram(const wchar_t* program, PROCESS_INFORMATION& started);

// The process's first visible top-level window, looked for every `pollMs`; nullptr if the process
// ends first or shows none within `timeoutMs`.
HWND waitForVisibleWindow(const PROCESS_INFORMATION& process, DWORD timeoutMs, DWORD pollMs);

}  // namespace kadenzo
