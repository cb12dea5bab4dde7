#pragma once

#include <QPushButton>

namespace kadenzo {

// A push button that Return and Enter press as Space does: outside a dialog the toolkit's buttons
// ignore them, where users expect them to work.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kadenzo
