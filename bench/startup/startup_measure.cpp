// Startup time and peak memory of X11 programs, measured from outside the program.
//
//   startup_measure [--runs N] [--warmup N] [--settle-ms MS] [--timeout-ms MS] [--verbose]
//                   NAME=PROGRAM...
//
// On the X server of $DISPLAY it starts each program in turn, without arguments; the order
// rotates every round so that no program always follows the same one. Per run:
// - startup: from just before fork() until the X server reports the first drawing into the
//   program's top-level window after it is mapped (a DAMAGE notification). A Qt window has no
//   background of its own, so mapping it draws nothing; the first drawing is the program's first
//   frame, which Qt flushes whole once the window is exposed;
// - CPU time to that frame: the run time of all the program's threads (/proc/PID/task/*/schedstat),
//   which other load on the machine disturbs less than the startup time;
// - peak memory: VmHWM of /proc/PID/status once the window is painted and a settle time passed,
//   so that work done just after the first frame counts too.
// Then it ends the program (SIGTERM) and, after all rounds, prints per program the medians and
// their ratios to the first program given.
//
// Only one program runs at a time, and no window manager is expected: the first top-level window
// mapped with the program's _NET_WM_PID is taken as its window.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/startup/first_paint.hpp"
#include "bench/startup/measurement.hpp"
#include "bench/startup/report.hpp"
#include "bench/startup/x_display.hpp"

using namespace startup;

namespace {

struct Arguments {
    Options options;
    std::vector<Program> programs;
};

int parseCount(std::string_view option, const char* value) {
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    if (*end != '\0' || n < 0 || n > 100000) {
        fail(std::string(option) + " wants a whole number, not \"" + value + "\"");
    }
    return static_cast<int>(n);
}

// Nothing when the arguments make no measurement.
std::optional<Arguments> parseArguments(int argc, char* argv[]) {
    Arguments arguments;
    Options& options = arguments.options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--runs" && hasValue) {
            options.runs = parseCount(arg, argv[++i]);
        } else if (arg == "--warmup" && hasValue) {
            options.warmup = parseCount(arg, argv[++i]);
        } else if (arg == "--settle-ms" && hasValue) {
            options.settleMs = parseCount(arg, argv[++i]);
        } else if (arg == "--timeout-ms" && hasValue) {
            options.timeoutMs = parseCount(arg, argv[++i]);
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (const auto eq = arg.find('='); eq != std::string_view::npos && eq > 0) {
            arguments.programs.push_back(
                {std::string(arg.substr(0, eq)), std::string(arg.substr(eq + 1))});
        } else {
            return std::nullopt;
        }
    }
    if (arguments.programs.empty() || options.runs < 1) {
        return std::nullopt;
    }
    return arguments;
}

void usage() {
    std::fprintf(stderr,
                 "usage: startup_measure [--runs N] [--warmup N] [--settle-ms MS] "
                 "[--timeout-ms MS] [--verbose] NAME=PROGRAM...\n"
                 "Ratios are to the first program.\n");
}

// The programs in turn, the order rotated every round; the warm-up rounds are not kept.
std::vector<std::vector<Sample>> measureRounds(const std::vector<Program>& programs,
                                               const Options& options) {
    const Display display;
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = -options.warmup; round < options.runs; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t p =
                (k + static_cast<std::size_t>(round + options.warmup)) % programs.size();
            const Sample sample = measure(display, programs[p], options);
            if (options.verbose) {
                std::fprintf(stderr, "%s run %d: mapped %.1f ms, painted %.1f ms, %.2f MiB\n",
                             programs[p].name.c_str(), round, sample.mappedMs, sample.startupMs,
                             sample.peakMiB);
            }
            if (round >= 0) {
                samples[p].push_back(sample);
            }
        }
    }
    return samples;
}

int run(int argc, char* argv[]) {
    const std::optional<Arguments> arguments = parseArguments(argc, argv);
    if (!arguments) {
        usage();
        return 2;
    }
    for (const Program& program : arguments->programs) {
        if (access(program.path.c_str(), X_OK) != 0) {
            fail(program.path + " is no executable program");
        }
    }
    const auto samples = measureRounds(arguments->programs, arguments->options);
    printReport(arguments->programs, samples, arguments->options.runs);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_measure: %s\n", e.what());
        return 1;
    }
}
