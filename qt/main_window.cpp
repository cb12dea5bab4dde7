/*
 * Builds the window in order: names, title, icon, font and size first, then its controls from the
 * table, then focus on the first speed input and one handler for each section's button.
 */
#include "qt/main_window.hpp"

#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "form/sections.hpp"
#include "form/window.hpp"
#include "qt/fonts.hpp"
#include "qt/icons.hpp"
#include "qt/press.hpp"
#include "qt/utf8_text.hpp"

namespace kadenzo {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(toQString(mainWindow.name));
    setWindowTitle(toQString(kadenzo::windowTitle));
    setWindowIcon(QPixmap::fromImage(calculatorIconImage()));
    // Set before createControls, which lends this font to the application while it makes the
    // controls.
    setFont(qFontOf(FontSize::Window));
    // Twips to pixels with integer division, for example 9900 / 15 = 660.
    resize(clientWidth / twipsPerPixel, clientHeight / twipsPerPixel);
    widgets_ = createControls(this);

    // Typing at start replaces the first field's text instead of adding to it.
    QLineEdit* first = textBox(speedSection.inputs.front());
    first->setFocus();
    first->selectAll();

    for (const Section& section : sections) {
        // A click reads that section's input texts and applies its effects through press.
        connect(qobject_cast<QPushButton*>(control(section.button)), &QPushButton::clicked, this,
                [this, &section] { press(section, this, widgets_); });
    }
}

// Null for an id whose row falls outside the table, as widgetOf gives.
QWidget* MainWindow::control(ControlId id) const {
    return widgetOf(widgets_, id);
}

QLineEdit* MainWindow::textBox(ControlId id) const {
    return textBoxOf(widgets_, id);
}

}  // namespace kadenzo
