// Kadenzo's startup on Windows against its floor: each program started in turn, timed from just
// before CreateProcess until its window is painted (shown, and neither it nor any control in it
// has anything left to paint), and its peak memory (the peak working set) read once the window
// has settled.
//
// Usage: startup_measure <runs> <floor program> <kadenzo program>
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>

#include "bench/startup/runs.hpp"
#include "harness/win32/started_program.hpp"

namespace {

using startup::Program;
using startup::Sample;

constexpr DWORD windowTimeoutMs = 30000;
constexpr DWORD pollMs = 1;
constexpr DWORD exitTimeoutMs = 10000;

double msNow() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000 / static_cast<double>(frequency.QuadPart);
}

bool paintPending(HWND window) {
    return IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE) != 0;
}

// Whether the window and every control in it are painted.
bool painted(HWND window) {
    bool pending = paintPending(window);
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) -> BOOL {
            *reinterpret_cast<bool*>(found) = paintPending(child);
            return *reinterpret_cast<bool*>(found) ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&pending));
    return !pending;
}

std::optional<Sample> measure(const wchar_t* path) {
    const double start = msNow();
    kadenzo::launch::StartedProgram program(path);
    if (!program.started()) {
        std::fprintf(stderr, "Cannot start %ls (error %lu)\n", path, program.startError());
        return std::nullopt;
    }
    HWND window = program.waitForWindow(windowTimeoutMs, pollMs);
    while (window != nullptr && !painted(window)) {
        if (msNow() - start > windowTimeoutMs ||
            WaitForSingleObject(program.process(), pollMs) == WAIT_OBJECT_0) {
            window = nullptr;
        }
    }
    if (window == nullptr) {
        std::fprintf(stderr, "%ls painted no window within %lu ms\n", path, windowTimeoutMs);
        return std::nullopt;
    }
    const double paintedAt = msNow();
    Sleep(startup::settleMs);
    PROCESS_MEMORY_COUNTERS memory{};
    if (!GetProcessMemoryInfo(program.process(), &memory, sizeof memory) ||
        memory.PeakWorkingSetSize == 0) {
        std::fprintf(stderr, "No memory figures for %ls (error %lu)\n", path, GetLastError());
        return std::nullopt;
    }
    if (!program.close(exitTimeoutMs)) {
        std::fprintf(stderr, "%ls did not end within %lu ms of closing\n", path, exitTimeoutMs);
        return std::nullopt;
    }
    return Sample{paintedAt - start, static_cast<double>(memory.PeakWorkingSetSize) / (1 << 20)};
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    const int runs = argc == 4 ? static_cast<int>(std::wcstol(argv[1], nullptr, 10)) : 0;
    if (runs < 1) {
        std::fputs("Usage: startup_measure <runs> <floor program> <kadenzo program>\n", stderr);
        return 2;
    }
    const auto measured = startup::measureInTurn(
        runs, [&](Program program) { return measure(argv[program == Program::Floor ? 2 : 3]); });
    if (!measured) {
        return 1;
    }
    startup::printReport(*measured);
    return 0;
}
