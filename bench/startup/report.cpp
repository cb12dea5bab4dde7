/*
 * Prints a table of the median and quartiles of each quantity per program, then the ratios of
 * every later program's medians to the first program's. Quartiles interpolate linearly between
 * sorted values, and the window size shown is that of each program's last run.
 */
#include "bench/startup/report.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace startup {

namespace {

// Interpolates at position q*(n-1) in the sorted copy: with 4 values and q = 0.25 the position is
// 0.75, giving values[0] plus three quarters of the gap to values[1]. Clamping above keeps q = 1
// inside the vector. It needs at least one value, as the header requires of every program.
double quantile(std::vector<double> values, double q) {
    std::ranges::sort(values);
    const double position = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return values[below] + fraction * (values[above] - values[below]);
}

// Median and quartiles of one quantity over a program's runs.
struct Spread {
    double q1;
    double median;
    double q3;
};

// The member pointer picks which double of Sample is gathered, so one function serves startup
// time, CPU time and peak memory.
Spread spreadOf(const std::vector<Sample>& samples, double Sample::*field) {
    std::vector<double> values;
    values.reserve(samples.size());
    for (const Sample& s : samples) {
        values.push_back(s.*field);
    }
    return Spread{quantile(values, 0.25), quantile(values, 0.5), quantile(values, 0.75)};
}

std::string column(Spread s, const char* format) {
    char text[64];
    // The format takes the median first and then the two quartiles, so "%.1f (%.0f..%.0f)" gives a
    // cell such as "412.3 (398..430)".
    std::snprintf(text, sizeof text, format, s.median, s.q1, s.q3);
    return {text};
}

void printSpreads(const std::vector<Program>& programs,
                  const std::vector<std::vector<Sample>>& samples, int runs) {
    std::printf("%d runs each; medians, quartiles in brackets\n", runs);
    std::printf("%-12s %-22s %-22s %-22s %-8s %s\n", "program", "startup ms", "CPU ms", "peak MiB",
                "window", "whole first paint");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const std::vector<Sample>& runsOf = samples[p];
        const auto whole = static_cast<std::size_t>(
            std::ranges::count_if(runsOf, [](const Sample& s) { return s.wholeFirstPaint; }));
        const std::string window =
            std::to_string(runsOf.back().width) + "x" + std::to_string(runsOf.back().height);
        std::printf("%-12s %-22s %-22s %-22s %-8s %zu/%zu\n", programs[p].name.c_str(),
                    column(spreadOf(runsOf, &Sample::startupMs), "%.1f (%.0f..%.0f)").c_str(),
                    column(spreadOf(runsOf, &Sample::cpuMs), "%.1f (%.0f..%.0f)").c_str(),
                    column(spreadOf(runsOf, &Sample::peakMiB), "%.2f (%.2f..%.2f)").c_str(),
                    window.c_str(), whole, runsOf.size());
    }
}

void printRatios(const std::vector<Program>& programs,
                 const std::vector<std::vector<Sample>>& samples) {
    std::printf("\nratios of the medians to %s\n%-12s %-10s %-10s %s\n", programs[0].name.c_str(),
                "program", "startup", "CPU", "memory");
    // Starts at 1 because program 0 is the base of every ratio; each ratio sorts both programs'
    // values again.
    for (std::size_t p = 1; p < programs.size(); ++p) {
        const auto ratio = [&](double Sample::*field) {
            return spreadOf(samples[p], field).median / spreadOf(samples[0], field).median;
        };
        std::printf("%-12s %-10.3f %-10.3f %.3f\n", programs[p].name.c_str(),
                    ratio(&Sample::startupMs), ratio(&Sample::cpuMs), ratio(&Sample::peakMiB));
    }
}

}  // namespace

void printReport(const std::vector<Program>& programs,
                 const std::vector<std::vector<Sample>>& samples, int runs) {
    printSpreads(programs, samples, runs);
    printRatios(programs, samples);
}

}  // namespace startup
