#pragma once

#include <QWidget>
#include <array>

#include "form/controls.hpp"
#include "form/effects.hpp"
#include "form/sections.hpp"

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

private slots:
    void speedClicked();
    void clockTimeClicked();

private:
    QWidget* create(const ControlEntry& entry);
    void setTabOrderFromTable();
    void press(const Section& section);
    void apply(const Effect& effect);

    std::array<QWidget*, controls.size()> widgets_{};
};

}  // namespace kadenzo
