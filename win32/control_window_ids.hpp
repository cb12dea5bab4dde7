#pragma once

#include <cstddef>

#include "form/controls.hpp"

// The window id of each control window, by which a program that drives the window finds a
// control in its container: its row in the control table plus 100. Ids below 100 stay free, so
// that IDOK and IDCANCEL, which the dialog manager sends for Return and Escape, name no control.

namespace kadenzo {

inline constexpr int firstControlWindowId = 100;

constexpr int controlWindowIdOfRow(std::size_t row) {
    return firstControlWindowId + static_cast<int>(row);
}

constexpr int controlWindowIdOf(ControlId id) {
    return controlWindowIdOfRow(rowOf(id));
}

}  // namespace kadenzo
