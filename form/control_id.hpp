#pragma once

#include <string_view>

namespace kadenzo {

// The index of a control that is no member of a control array (`Frame1`, `BerSnelheid`).
inline constexpr int noIndex = -1;

// A control of the window, addressed by name and array index: AfgelegdKM(0) is
// {"AfgelegdKM", 0}, the single control Frame1 is {"Frame1"}.
struct ControlId {
    std::string_view name;
    int index = noIndex;

    friend constexpr bool operator==(const ControlId&, const ControlId&) = default;
};

}  // namespace kadenzo
