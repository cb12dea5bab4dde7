// Starts a program, waits until it shows a window, closes that window as a user would and
// checks that the program then ends by itself with exit code 0.
//
// Usage: start_and_close <program.exe>
#include <windows.h>

#include <cstdio>
#include <optional>

#include "harness/win32/started_program.hpp"

namespace {

constexpr DWORD windowTimeoutMs = 20000;
constexpr DWORD exitTimeoutMs = 10000;
constexpr DWORD pollMs = 20;

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: start_and_close <program.exe>\n", stderr);
        return 2;
    }
    kadenzo::launch::StartedProgram program(argv[1]);
    if (!program.started()) {
        std::fprintf(stderr, "Cannot start %ls (error %lu)\n", argv[1], program.startError());
        return 1;
    }
    HWND window = program.waitForWindow(windowTimeoutMs, pollMs);
    if (window == nullptr && program.ended()) {
        std::fprintf(stderr, "%ls ended without showing a window\n", argv[1]);
        return 1;
    }
    if (window == nullptr) {
        std::fprintf(stderr, "%ls showed no window within %lu ms\n", argv[1], windowTimeoutMs);
        return 1;
    }
    wchar_t title[256] = L"";
    GetWindowTextW(window, title, 256);
    std::printf("Window shown: \"%ls\"\n", title);

    const std::optional<DWORD> exitCode = program.close(exitTimeoutMs);
    if (!exitCode) {
        std::fprintf(stderr, "%ls did not end within %lu ms of closing\n", argv[1], exitTimeoutMs);
        return 1;
    }
    if (*exitCode != 0) {
        std::fprintf(stderr, "%ls ended with exit code %lu\n", argv[1], *exitCode);
        return 1;
    }
    return 0;
}
