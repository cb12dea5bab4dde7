#pragma once

#include "form/sections.hpp"
#include "qt/controls.hpp"

class QWidget;

namespace kadenzo {

// A click of the section's button: its input texts go to the section's press function, and what
// that returns is applied to the window in order.
void press(const Section& section, QWidget* window, const ControlWidgets& widgets);

}  // namespace kadenzo
