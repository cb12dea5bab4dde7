#pragma once

#include <array>

#include "form/controls.hpp"

class QLineEdit;
class QWidget;

// The window's 48 controls, one widget for each row of the control table.

namespace kadenzo {

using ControlWidgets = std::array<QWidget*, controls.size()>;

// Creates every control inside its container, named, placed and given its font as the table
// says, in the focus and drawing order the window needs; the window owns them.
ControlWidgets createControls(QWidget* window);

// The control of that name and array index; null for no such control.
inline QWidget* widgetOf(const ControlWidgets& widgets, ControlId id) {
    const std::size_t row = rowOf(id);
    return row < widgets.size() ? widgets[row] : nullptr;
}

// The text box of that name and array index; null for no such text box.
QLineEdit* textBoxOf(const ControlWidgets& widgets, ControlId id);

}  // namespace kadenzo
