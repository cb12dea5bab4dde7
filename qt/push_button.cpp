/*
 * Return and Enter click the button once a press; repeats and other keys go to QPushButton.
 */
#include "qt/push_button.hpp"

#include <QKeyEvent>

namespace kadenzo {

void PushButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace kadenzo
