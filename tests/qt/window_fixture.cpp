/*
 * Gives each Qt window test a freshly made MainWindow, shown and waited for, plus a DialogWatch
 * whose timer records and closes modal dialogs so that a test never blocks on one. A test takes
 * the dialogs it expects from the watch and compares them with differenceFrom. cleanup then
 * destroys the window and fails the test for any dialog left untaken. The remaining helpers turn
 * table texts into QStringLists and set or read fields by control id.
 */
#include "tests/qt/window_fixture.hpp"

#include <QPushButton>
#include <utility>

#include "qt/utf8_text.hpp"

namespace kadenzo::testing {

// Converts each UTF-8 view in order; an empty vector gives an empty list.
QStringList toStringList(const std::vector<std::string_view>& texts) {
    QStringList list;
    for (std::string_view text : texts) {
        list << toQString(text);
    }
    return list;
}

QString differenceFrom(const QList<ShownDialog>& shown, const ShownDialog& expected) {
    // The check passes only for exactly one dialog with all five fields equal: no dialog, or the
    // right one shown twice, both give a description.
    if (shown.size() == 1 && shown[0].title == expected.title && shown[0].text == expected.text &&
        shown[0].icon == expected.icon && shown[0].buttons == expected.buttons &&
        shown[0].modal == expected.modal) {
        return {};
    }
    QStringList seen;
    for (const ShownDialog& dialog : shown) {
        // The two-string arg fills %1 and %2 at once; the icon and the buttons appear as their
        // numeric values.
        seen << QStringLiteral("%1: %2 (icon %3, buttons %4, %5)")
                    .arg(dialog.title, dialog.text)
                    .arg(dialog.icon)
                    .arg(dialog.buttons.toInt())
                    .arg(dialog.modal ? QStringLiteral("modal") : QStringLiteral("not modal"));
    }
    // With no dialog shown this reads "0 dialog(s) instead of "…": " followed by nothing.
    return QStringLiteral("%1 dialog(s) instead of \"%2\": %3")
        .arg(shown.size())
        .arg(expected.text, seen.join(QStringLiteral("; ")));
}

DialogWatch::DialogWatch() {
    connect(&timer_, &QTimer::timeout, this, &DialogWatch::closeModalDialog);
    // A 10 ms poll still fires while a dialog's exec runs its nested event loop, which is how the
    // watch reaches a dialog that blocks the test.
    timer_.start(10);
}

QList<ShownDialog> DialogWatch::take() {
    // Hands back everything recorded and leaves the list empty, so each dialog is reported once.
    return std::exchange(shown_, {});
}

void DialogWatch::closeModalDialog() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
        return;
    }
    // Text, icon and buttons stay empty for a modal widget that is not a QMessageBox.
    ShownDialog seen{dialog->windowTitle(), {}, QMessageBox::NoIcon, {}, dialog->isModal()};
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        shown_.append(seen);
        // Clicking OK ends the box as a user would; a box without an OK button falls through to
        // close().
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
            return;
        }
    } else {
        shown_.append(seen);
    }
    dialog->close();
}

void WindowTest::init() {
    // QtTest calls init before every test function, so no state carries over between them.
    window_ = std::make_unique<MainWindow>();
    window_->show();
    // On Wayland the compositor, not the program, activates windows, and a headless one without a
    // seat activates none: there a shown window is what a test can wait for.
    if (QGuiApplication::platformName() == u"wayland") {
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    } else {
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
}

void WindowTest::cleanup() {
    window_.reset();
    const QList<ShownDialog> unexpected = dialogs.take();
    // Each untaken dialog is logged first, so the failure shows which ones appeared.
    for (const ShownDialog& dialog : unexpected) {
        qWarning("Unexpected dialog \"%s\": %s", qPrintable(dialog.title), qPrintable(dialog.text));
    }
    QVERIFY2(unexpected.isEmpty(), "a dialog appeared that the test did not expect");
}

void WindowTest::click(ControlId button) {
    QWidget* widget = control(button);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void WindowTest::setTexts(const std::vector<ControlId>& fields, const QStringList& texts) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // texts needs at least as many entries as fields; setText bypasses key events entirely.
        box(fields[i])->setText(texts[static_cast<qsizetype>(i)]);
    }
}

QStringList WindowTest::texts(const std::vector<ControlId>& fields) {
    QStringList result;
    for (ControlId id : fields) {
        result << box(id)->text();
    }
    return result;
}

QString WindowTest::focusName() {
    // The application-wide focus widget is null while no window of the program is active, giving
    // an empty name.
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

}  // namespace kadenzo::testing
