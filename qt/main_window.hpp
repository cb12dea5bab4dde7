#pragma once

#include <QWidget>

#include "form/controls.hpp"
#include "qt/controls.hpp"

class QLineEdit;

namespace kadenzo {

// The one window: both calculations with their fields, built from the control table. A press of
// a "Bereken" button applies what the window's description says that press does.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The control of that name and array index, as the table lists it; null for no such control.
    QWidget* control(ControlId id) const;
    QLineEdit* textBox(ControlId id) const;

private:
    ControlWidgets widgets_{};
};

}  // namespace kadenzo
