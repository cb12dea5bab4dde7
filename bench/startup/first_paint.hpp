// One run of one program: started, watched until its window is painted and settled, ended.
#pragma once

#include "measurement.hpp"
#include "x_display.hpp"

namespace startup {

Sample measure(const Display& display, const Program& program, const Options& options);

}  // namespace startup
