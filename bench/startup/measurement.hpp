// What one run of a program measures, and how the runs are made.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace startup {

using Clock = std::chrono::steady_clock;

// Defaults: 21 runs, 300 ms of settle time after the first paint, and 20 s from the start until a
// window must be painted.
struct Options {
    int runs = 21;
    int warmup = 1;
    int settleMs = 300;
    int timeoutMs = 20000;
    bool verbose = false;
};

struct Program {
    std::string name;
    std::string path;
};

// Times are in milliseconds from just before the program was started; width and height are the
// window's size when it was mapped.
struct Sample {
    double startupMs = 0;
    double mappedMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
    bool wholeFirstPaint = false;
    int width = 0;
    int height = 0;
};

// A failure is an exception, so a run can end its program in a catch and rethrow.
[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what);
}

inline double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace startup
