#include "qt/controls.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <limits>
#include <numeric>

#include "form/window.hpp"
#include "qt/fonts.hpp"
#include "qt/frame.hpp"
#include "qt/push_button.hpp"
#include "qt/undo_history.hpp"
#include "qt/utf8_text.hpp"
#include "qt/whole_characters.hpp"

namespace kadenzo {
namespace {

QLineEdit* createTextBox(const ControlEntry& entry, QWidget* container) {
    auto* box = new QLineEdit(toQString(entry.text), container);
    // Left alone, the toolkit cuts every text box off at 32767 characters.
    box->setMaxLength(entry.maxLength == noLimit ? std::numeric_limits<int>::max()
                                                 : entry.maxLength);
    if (entry.maxLength != noLimit) {
        keepWholeCharacters(box);
    }
    if (entry.role == FieldRole::Result) {
        box->setReadOnly(true);
        box->setEnabled(false);
        box->setFocusPolicy(Qt::NoFocus);
    } else {
        keepOwnUndoHistory(box);
    }
    return box;
}

QLabel* createLabel(const ControlEntry& entry, QWidget* container) {
    auto* label = new QLabel(toQString(entry.text), container);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* create(const ControlEntry& entry, QWidget* container) {
    QWidget* widget = nullptr;
    switch (entry.kind) {
        case ControlKind::Frame:
            widget = new Frame(toQString(entry.text), container);
            break;
        case ControlKind::Label:
            widget = createLabel(entry, container);
            break;
        case ControlKind::TextBox:
            widget = createTextBox(entry, container);
            break;
        case ControlKind::Button:
            widget = new PushButton(toQString(entry.text), container);
            break;
    }
    widget->setObjectName(toQString(controlName(entry.id)));
    widget->setFont(qFontOf(entry.font));
    widget->setGeometry(entry.left / twipsPerPixel, entry.top / twipsPerPixel,
                        entry.width / twipsPerPixel, entry.height / twipsPerPixel);
    if (const std::string_view name = accessibleNameOf(entry.id); !name.empty()) {
        widget->setAccessibleName(toQString(name));
    }
    return widget;
}

// Frames and text boxes are drawn over the labels they overlap. Lowering from the last row up
// keeps the labels in table order, which is also the order a screen reader reads them in.
void stackLabelsBeneath(const ControlWidgets& widgets) {
    for (std::size_t row = controls.size(); row-- > 0;) {
        if (controls[row].kind == ControlKind::Label) {
            widgets[row]->lower();
        }
    }
}

// The focus follows the tab indices; frames, labels and result fields take none.
void setTabOrder(const ControlWidgets& widgets) {
    std::array<std::size_t, controls.size()> byTabIndex;
    std::iota(byTabIndex.begin(), byTabIndex.end(), std::size_t{0});
    std::ranges::sort(byTabIndex, {}, [](std::size_t row) { return controls[row].tabIndex; });
    QWidget* previous = nullptr;
    for (std::size_t row : byTabIndex) {
        if (widgets[row]->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous) {
            QWidget::setTabOrder(previous, widgets[row]);
        }
        previous = widgets[row];
    }
}

}  // namespace

QLineEdit* textBoxOf(const ControlWidgets& widgets, ControlId id) {
    return qobject_cast<QLineEdit*>(widgetOf(widgets, id));
}

ControlWidgets createControls(QWidget* window) {
    // A new text box lays out its text in the application font before it takes its own; with the
    // window font as the application font meanwhile, no face is loaded that the window never shows.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(window->font());
    ControlWidgets widgets{};
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const ControlEntry& entry = controls[row];
        QWidget* container =
            entry.container == mainWindow ? window : widgetOf(widgets, entry.container);
        widgets[row] = create(entry, container);
    }
    QApplication::setFont(desktopFont);
    stackLabelsBeneath(widgets);
    setTabOrder(widgets);
    return widgets;
}

}  // namespace kadenzo
