#include "qt/press.hpp"

#include <QByteArray>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>
#include <string_view>
#include <vector>

#include "qt/utf8_text.hpp"

namespace kadenzo {
namespace {

struct Applier {
    QWidget* window;
    const ControlWidgets& widgets;

    void operator()(const WriteText& write) const {
        QLineEdit* box = textBoxOf(widgets, write.field);
        box->setText(toQString(write.text));
        // A text too long for its box shows its first digits, as a Windows edit box does, not its
        // last ones: 9999 hours must not look like 999.
        box->setCursorPosition(0);
    }

    void operator()(const ShowMessage& message) const {
        const auto icon =
            message.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Critical;
        QMessageBox box(icon, toQString(message.title), toQString(message.text), QMessageBox::Ok,
                        window);
        box.setTextFormat(Qt::PlainText);  // a prompt is shown as it stands, blanks included
        box.exec();
        // Not every window system hands the activation back when a message box closes.
        window->activateWindow();
    }

    void operator()(const SelectField& select) const {
        QLineEdit* box = textBoxOf(widgets, select.field);
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    }

    void operator()(const Describe& describe) const {
        widgetOf(widgets, describe.control)->setAccessibleDescription(toQString(describe.text));
    }
};

}  // namespace

void press(const Section& section, QWidget* window, const ControlWidgets& widgets) {
    std::vector<QByteArray> utf8;
    utf8.reserve(section.inputs.size());
    for (ControlId id : section.inputs) {
        utf8.push_back(textBoxOf(widgets, id)->text().toUtf8());
    }
    std::vector<std::string_view> texts(utf8.size());
    std::ranges::transform(utf8, texts.begin(),
                           [](const QByteArray& bytes) { return view(bytes); });
    const Applier apply{window, widgets};
    for (const Effect& effect : section.press(texts)) {
        std::visit(apply, effect);
    }
}

}  // namespace kadenzo
