// One run of one program: started, watched until its window is painted and settled, ended.
#pragma once

#include "bench/startup/measurement.hpp"
#include "bench/startup/x_display.hpp"

namespace startup {

Sample measure(const Display& display, const Program& program, const Options& options);

}  // namespace startup
