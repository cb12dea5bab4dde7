// Startup time and memory of Windows programs, measured alike: every run starts each program in
// turn, the order rotating from run to run so that a warm cache or a busy moment falls on each
// alike; it times a program from CreateProcess until its top-level window is visible, reads its
// private memory after a short settle, and closes the window. A first start of each program is
// not counted. Prints the medians and their ratios to the first program's.
//
// Usage: measure_startup <runs> <name>=<program.exe>...
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "tests/win32/process_window.hpp"

namespace {

constexpr DWORD windowTimeoutMs = 30000;
constexpr DWORD pollMs = 1;
constexpr DWORD settleMs = 500;
constexpr DWORD exitTimeoutMs = 10000;

struct Program {
    std::wstring name;
    std::wstring path;
    std::vector<double> startMs;
    std::vector<double> privateKb;
};

struct Sample {
    double startMs;
    double privateKb;
};

double secondsNow() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::optional<Sample> measure(const std::wstring& path) {
    const double start = secondsNow();
    PROCESS_INFORMATION started{};
    if (!kadenzo::startProgram(path.c_str(), started)) {
        std::fprintf(stderr, "Cannot start %ls (error %lu)\n", path.c_str(), GetLastError());
        return std::nullopt;
    }
    HWND window = kadenzo::waitForVisibleWindow(started, windowTimeoutMs, pollMs);
    const double shown = secondsNow();
    std::optional<Sample> sample;
    if (window != nullptr) {
        Sleep(settleMs);
        // The commit charge: the private memory that Windows reports as PrivateUsage too. Wine
        // leaves PrivateUsage zero and reports here the private memory in use.
        PROCESS_MEMORY_COUNTERS memory{};
        GetProcessMemoryInfo(started.hProcess, &memory, sizeof memory);
        sample = Sample{(shown - start) * 1000, static_cast<double>(memory.PagefileUsage) / 1024};
        PostMessageW(window, WM_CLOSE, 0, 0);
    } else {
        std::fprintf(stderr, "%ls showed no window\n", path.c_str());
    }
    if (WaitForSingleObject(started.hProcess, exitTimeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(started.hProcess, 1);
        WaitForSingleObject(started.hProcess, INFINITE);
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return sample;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    const int runs = argc > 2 ? std::wcstol(argv[1], nullptr, 10) : 0;
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::wstring argument = argv[i];
        const std::size_t equals = argument.find(L'=');
        if (equals == std::wstring::npos) {
            programs.clear();
            break;
        }
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}, {}});
    }
    if (runs < 1 || programs.empty()) {
        std::fputs("Usage: measure_startup <runs> <name>=<program.exe>...\n", stderr);
        return 2;
    }

    // A first start of each, not counted: it also starts Wine's desktop, which stays.
    for (const Program& program : programs) {
        if (!measure(program.path)) {
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run) {
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            Program& program = programs[(run + turn) % programs.size()];
            const std::optional<Sample> sample = measure(program.path);
            if (!sample) {
                return 1;
            }
            program.startMs.push_back(sample->startMs);
            program.privateKb.push_back(sample->privateKb);
        }
    }

    const double baseStart = median(programs.front().startMs);
    const double baseMemory = median(programs.front().privateKb);
    std::printf("Medians of %d runs: time until the window is visible, private memory\n", runs);
    std::printf("%-12s %10s %12s %11s %13s\n", "program", "start ms", "private KB", "time ratio",
                "memory ratio");
    for (const Program& program : programs) {
        const double start = median(program.startMs);
        const double memory = median(program.privateKb);
        std::printf("%-12ls %10.1f %12.0f %11.2f %13.2f\n", program.name.c_str(), start, memory,
                    start / baseStart, memory / baseMemory);
    }
    return 0;
}
