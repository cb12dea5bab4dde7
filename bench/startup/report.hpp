// The medians and quartiles of the runs, and the ratios of the medians to the first program.
#pragma once

#include <vector>

#include "bench/startup/measurement.hpp"

namespace startup {

// samples[p] holds the runs of programs[p]; every program has at least one.
void printReport(const std::vector<Program>& programs,
                 const std::vector<std::vector<Sample>>& samples, int runs);

}  // namespace startup
