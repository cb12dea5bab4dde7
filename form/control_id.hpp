#pragma once

#include <string>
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

// The name a front-end gives the control: "AfgelegdKM_0" for a member of a control array,
// "Frame1" for a single control.
inline std::string controlName(ControlId id) {
    std::string name(id.name);
    if (id.index != noIndex) {
        name += '_' + std::to_string(id.index);
    }
    return name;
}

}  // namespace kadenzo
