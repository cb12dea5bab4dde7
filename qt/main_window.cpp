#include "qt/main_window.hpp"

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <vector>

#include "form/window.hpp"
#include "qt/frame.hpp"
#include "qt/icon_image.hpp"
#include "qt/utf8_text.hpp"

namespace kadenzo {
namespace {

// "AfgelegdKM_0" for a member of a control array, "Frame1" for a single control.
QString objectNameOf(ControlId id) {
    const QString name = toQString(id.name);
    return id.index == noIndex ? name : name + u'_' + QString::number(id.index);
}

// "MS Sans Serif" is rarely installed outside Windows; Liberation Sans, a plain sans-serif face
// with Arial's widths, stands in for it, and after that any sans-serif face. A face that is not
// installed is left out: the toolkit would look for its substitutes for every font made.
const QStringList& faces() {
    static const QString face = toQString(fontFace);
    static const QStringList faces = QFontDatabase::hasFamily(face)
                                         ? QStringList{face, QStringLiteral("Liberation Sans")}
                                         : QStringList{QStringLiteral("Liberation Sans")};
    return faces;
}

QFont qFontOf(FontSize size) {
    const Font defined = fontOf(size);
    QFont font;
    font.setFamilies(faces());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(defined.points);
    font.setWeight(defined.bold ? QFont::Bold : QFont::Normal);
    return font;
}

// The toolkit cuts a text at a field's maximum length in UTF-16 units, which can keep the first
// half of a character beyond them (an emoji typed or pasted into the last place). Such a half is
// dropped, as a whole character that does not fit is refused.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& position) const override {
        for (qsizetype i = 0; i < text.size();) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                i += 2;
            } else if (text[i].isSurrogate()) {
                text.remove(i, 1);
                if (position > i) {
                    --position;
                }
            } else {
                ++i;
            }
        }
        return Acceptable;
    }
};

// Return and Enter press a focused button as Space does: outside a dialog the toolkit's buttons
// ignore them, where users expect them to work.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            !event->isAutoRepeat()) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

QLineEdit* createTextBox(const ControlEntry& entry, QWidget* container) {
    auto* box = new QLineEdit(toQString(entry.text), container);
    // Left alone, the toolkit cuts every text box off at 32767 characters.
    box->setMaxLength(entry.maxLength == noLimit ? std::numeric_limits<int>::max()
                                                 : entry.maxLength);
    if (entry.maxLength != noLimit) {
        box->setValidator(new WholeCharacters(box));
    }
    if (entry.role == FieldRole::Result) {
        box->setReadOnly(true);
        box->setEnabled(false);
        box->setFocusPolicy(Qt::NoFocus);
    }
    return box;
}

QLabel* createLabel(const ControlEntry& entry, QWidget* container) {
    auto* label = new QLabel(toQString(entry.text), container);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(objectNameOf(mainWindow));
    setWindowTitle(toQString(kadenzo::windowTitle));
    setWindowIcon(QPixmap::fromImage(calculatorIconImage()));
    setFont(qFontOf(FontSize::Window));
    resize(clientWidth / twipsPerPixel, clientHeight / twipsPerPixel);

    // A new text box lays out its text in the application font before it takes its own; with the
    // window font as the application font meanwhile, no face is loaded that the window never shows.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(font());
    for (std::size_t row = 0; row < controls.size(); ++row) {
        widgets_[row] = create(controls[row]);
    }
    QApplication::setFont(desktopFont);
    // Frames and text boxes are drawn over the labels they overlap. Lowering from the last row
    // up keeps the labels in table order, which is also the order a screen reader reads them in.
    for (std::size_t row = controls.size(); row-- > 0;) {
        if (controls[row].kind == ControlKind::Label) {
            widgets_[row]->lower();
        }
    }
    setTabOrderFromTable();

    // Typing at start replaces the first field's text instead of adding to it.
    QLineEdit* first = textBox(speedSection.inputs.front());
    first->setFocus();
    first->selectAll();

    connect(qobject_cast<QPushButton*>(control(speedSection.button)), &QPushButton::clicked, this,
            &MainWindow::speedClicked);
    connect(qobject_cast<QPushButton*>(control(clockTimeSection.button)), &QPushButton::clicked,
            this, &MainWindow::clockTimeClicked);
}

QWidget* MainWindow::create(const ControlEntry& entry) {
    QWidget* container = entry.container == mainWindow ? this : control(entry.container);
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
    widget->setObjectName(objectNameOf(entry.id));
    widget->setFont(qFontOf(entry.font));
    widget->setGeometry(entry.left / twipsPerPixel, entry.top / twipsPerPixel,
                        entry.width / twipsPerPixel, entry.height / twipsPerPixel);
    if (const std::string_view name = accessibleNameOf(entry.id); !name.empty()) {
        widget->setAccessibleName(toQString(name));
    }
    return widget;
}

// The focus follows the tab indices; frames, labels and result fields take none.
void MainWindow::setTabOrderFromTable() {
    std::vector<std::size_t> byTabIndex(controls.size());
    for (std::size_t row = 0; row < byTabIndex.size(); ++row) {
        byTabIndex[row] = row;
    }
    std::ranges::sort(byTabIndex, {}, [](std::size_t row) { return controls[row].tabIndex; });
    QWidget* previous = nullptr;
    for (std::size_t row : byTabIndex) {
        if (widgets_[row]->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous) {
            setTabOrder(previous, widgets_[row]);
        }
        previous = widgets_[row];
    }
}

QWidget* MainWindow::control(ControlId id) const {
    const std::size_t row = rowOf(id);
    return row < widgets_.size() ? widgets_[row] : nullptr;
}

QLineEdit* MainWindow::textBox(ControlId id) const {
    return qobject_cast<QLineEdit*>(control(id));
}

void MainWindow::speedClicked() {
    press(speedSection);
}

void MainWindow::clockTimeClicked() {
    press(clockTimeSection);
}

void MainWindow::press(const Section& section) {
    std::vector<QByteArray> utf8;
    utf8.reserve(section.inputs.size());
    for (ControlId id : section.inputs) {
        utf8.push_back(textBox(id)->text().toUtf8());
    }
    std::vector<std::string_view> texts(utf8.size());
    std::ranges::transform(utf8, texts.begin(),
                           [](const QByteArray& bytes) { return view(bytes); });
    for (const Effect& effect : section.press(texts)) {
        apply(effect);
    }
}

void MainWindow::apply(const Effect& effect) {
    if (const auto* write = std::get_if<WriteText>(&effect)) {
        textBox(write->field)->setText(toQString(write->text));
    } else if (const auto* message = std::get_if<ShowMessage>(&effect)) {
        const auto icon =
            message->icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Critical;
        QMessageBox box(icon, toQString(message->title), toQString(message->text), QMessageBox::Ok,
                        this);
        box.setTextFormat(Qt::PlainText);  // a prompt is shown as it stands, blanks included
        box.exec();
        // Not every window system hands the activation back when a message box closes.
        activateWindow();
    } else if (const auto* select = std::get_if<SelectField>(&effect)) {
        QLineEdit* box = textBox(select->field);
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    } else if (const auto* describe = std::get_if<Describe>(&effect)) {
        control(describe->control)->setAccessibleDescription(toQString(describe->text));
    }
}

}  // namespace kadenzo
