#pragma once

#include <array>
#include <vector>

#include "tests/window_behaviour/ids.hpp"

// Where the focus goes: it starts in the first field, and Tab visits these stops in this order
// and wraps around; Shift+Tab visits them the other way. Nothing else takes the focus.

namespace kadenzo::testing {

inline constexpr std::array<ControlId, 11> focusStops{
    ids::AfgelegdKM0,  ids::AfgelegdMtr0, ids::KlokTijdHr1, ids::KlokTijdMin2,
    ids::KlokTijdSec3, ids::BerSnelheid,  ids::AfgelegdKM1, ids::AfgelegdMtr1,
    ids::SnelheidVK0,  ids::SnelheidAK0,  ids::BerKlokTijd,
};

inline constexpr ControlId focusAtStart = focusStops.front();

// The focus after each of 11 presses of Tab, or of Shift+Tab, from the start: the whole cycle.
inline std::vector<ControlId> focusCycle(bool backward) {
    std::vector<ControlId> visited;
    for (std::size_t step = 1; step <= focusStops.size(); ++step) {
        const std::size_t at = backward ? focusStops.size() - step : step % focusStops.size();
        visited.push_back(focusStops[at]);
    }
    return visited;
}

}  // namespace kadenzo::testing
