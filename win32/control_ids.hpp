#pragma once

#include <cstddef>

#include "form/controls.hpp"

// How a program that drives the window finds it and its controls: the window by its class, each
// control by its window id, which is its row in the control table plus 100. Ids below 100 stay
// free, so that IDOK and IDCANCEL, which the dialog manager sends for Return and Escape, name no
// control.

namespace kadenzo {

inline constexpr wchar_t windowClassName[] = L"Kadenzo";

inline constexpr int firstControlId = 100;

constexpr int controlIdOfRow(std::size_t row) {
    return firstControlId + static_cast<int>(row);
}

constexpr int controlIdOf(ControlId id) {
    return controlIdOfRow(rowOf(id));
}

}  // namespace kadenzo
