// Starts a program, waits until it shows a window, closes that window as a user would and
// checks that the program then ends by itself with exit code 0.
//
// Usage: start_and_close <program.exe>
#include <windows.h>

#include <cstdio>

#include "tests/win32/process_window.hpp"

namespace {

// Limits on the two waits, and how often the window is looked for.
constexpr DWORD windowTimeoutMs = 20000;
constexpr DWORD exitTimeoutMs = 10000;
constexpr DWORD pollMs = 20;

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: start_and_close <program.exe>\n", stderr);
        return 2;
    }
    PROCESS_INFORMATION started{};
    if (!kadenzo::startProgram(argv[1], started)) {
        std::fprintf(stderr, "Cannot start %ls (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    HWND window = kadenzo::waitForVisibleWindow(started, windowTimeoutMs, pollMs);
    // A process that has already ended is told apart from one that is still running without a
    // window.
    if (window == nullptr && WaitForSingleObject(started.hProcess, 0) == WAIT_OBJECT_0) {
        std::fprintf(stderr, "%ls ended without showing a window\n", argv[1]);
        return 1;
    }
    // A program that is still running but shows no window is ended so that it does not outlive the
    // check.
    if (window == nullptr) {
        std::fprintf(stderr, "%ls showed no window within %lu ms\n", argv[1], windowTimeoutMs);
        TerminateProcess(started.hProcess, 1);
        return 1;
    }
    // At most 255 characters of the title are read; a longer title is cut.
    wchar_t title[256] = L"";
    GetWindowTextW(window, title, 256);
    std::printf("Window shown: \"%ls\"\n", title);

    // WM_CLOSE is what the window's close button sends. It is posted, so the check does not wait
    // on the program's handling and the exit wait below times it instead.
    PostMessageW(window, WM_CLOSE, 0, 0);
    // A program that does not end is ended here, so the failed check leaves nothing running.
    if (WaitForSingleObject(started.hProcess, exitTimeoutMs) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "%ls did not end within %lu ms of closing\n", argv[1], exitTimeoutMs);
        TerminateProcess(started.hProcess, 1);
        return 1;
    }
    // This starts at 1, so an exit code that cannot be read counts as a failure.
    DWORD exitCode = 1;
    GetExitCodeProcess(started.hProcess, &exitCode);
    if (exitCode != 0) {
        std::fprintf(stderr, "%ls ended with exit code %lu\n", argv[1], exitCode);
        return 1;
    }
    return 0;
}
