#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

// What the startup measurers of both platforms share: Kadenzo and its floor started in turn, and
// the report of the medians and their ratios.

namespace startup {

enum class Program { Floor, Kadenzo };

// One start of a program: the time from its start until its window is painted, and its peak
// memory once the window has settled.
struct Sample {
    double paintedMs;
    double peakMiB;
};

struct Runs {
    std::vector<Sample> floor;
    std::vector<Sample> kadenzo;
};

// How long a program runs on after its window is painted before its memory is read, so that work
// done just after the first frame counts too.
inline constexpr int settleMs = 500;

// Every run starts both programs, taking turns at going first, so that a warm cache or a busy
// moment falls on each alike; a first start of each is not counted. `measure` takes a Program and
// gives a std::optional<Sample>, nothing when the start failed (it says why); then so does this.
template <typename Measure>
std::optional<Runs> measureInTurn(int runs, Measure measure) {
    for (const Program program : {Program::Floor, Program::Kadenzo}) {
        if (!measure(program)) {
            return std::nullopt;
        }
    }
    Runs measured;
    for (int run = 0; run < runs; ++run) {
        const bool floorFirst = run % 2 == 0;
        for (const Program program : floorFirst ? std::array{Program::Floor, Program::Kadenzo}
                                                : std::array{Program::Kadenzo, Program::Floor}) {
            const std::optional<Sample> sample = measure(program);
            if (!sample) {
                return std::nullopt;
            }
            (program == Program::Floor ? measured.floor : measured.kadenzo).push_back(*sample);
        }
    }
    return measured;
}

inline double median(const std::vector<Sample>& samples, double Sample::*quantity) {
    std::vector<double> values;
    values.reserve(samples.size());
    for (const Sample& sample : samples) {
        values.push_back(sample.*quantity);
    }
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The medians of each program, and Kadenzo's as a multiple of the floor's.
inline void printReport(const Runs& runs) {
    std::printf("Until the window is painted, and peak memory: medians of %zu runs in turn\n",
                runs.floor.size());
    std::printf("%-10s %12s %10s\n", "program", "painted ms", "peak MiB");
    std::printf("%-10s %12.1f %10.2f\n", "floor", median(runs.floor, &Sample::paintedMs),
                median(runs.floor, &Sample::peakMiB));
    std::printf("%-10s %12.1f %10.2f\n", "kadenzo", median(runs.kadenzo, &Sample::paintedMs),
                median(runs.kadenzo, &Sample::peakMiB));
    std::printf("kadenzo/floor time %.3f memory %.3f\n",
                median(runs.kadenzo, &Sample::paintedMs) / median(runs.floor, &Sample::paintedMs),
                median(runs.kadenzo, &Sample::peakMiB) / median(runs.floor, &Sample::peakMiB));
}

}  // namespace startup
