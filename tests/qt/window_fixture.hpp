#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string_view>
#include <vector>

#include "form/effects.hpp"
#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "qt/utf8_text.hpp"
#include "tests/window_behaviour/ids.hpp"
#include "tests/window_behaviour/window_size.hpp"

namespace kadenzo::testing {

// The table's client area in device-independent pixels, which a scale factor leaves as it is.
inline QSize clientAreaSize() {
    return {clientSize.width, clientSize.height};
}

// The texts of a table row as the toolkit holds them.
QStringList toStringList(const std::vector<std::string_view>& texts);

// What a modal dialog showed before the watch closed it.
struct ShownDialog {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
};

// The dialog that shows one of the window's messages: its title, text and icon, OK alone, modal.
template <typename Message>
ShownDialog messageDialog(const Message& message) {
    const auto icon =
        message.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Critical;
    return {toQString(message.title), toQString(message.text), icon, QMessageBox::Ok, true};
}

// Empty when the dialogs shown are exactly the one expected; otherwise what was shown instead.
QString differenceFrom(const QList<ShownDialog>& shown, const ShownDialog& expected);

// Closes every modal dialog soon after it opens, the way a user presses OK, and records what it
// showed: a test takes the dialogs it expects and checks them, and any other one fails the test
// in `WindowTest::cleanup` instead of hanging it.
class DialogWatch : public QObject {
public:
    DialogWatch();
    QList<ShownDialog> take();

private:
    void closeModalDialog();

    QTimer timer_;
    QList<ShownDialog> shown_;
};

// A fresh, shown and (where the platform activates windows) active window for every test
// function.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    MainWindow& window() { return *window_; }
    QLineEdit* box(ControlId id) { return window_->textBox(id); }
    QWidget* control(ControlId id) { return window_->control(id); }
    // Clicks a button with the mouse; returns when its calculation has ended.
    void click(ControlId button);
    // Puts the texts into the fields as they are, without key presses.
    void setTexts(const std::vector<ControlId>& fields, const QStringList& texts);
    QStringList texts(const std::vector<ControlId>& fields);
    // The focus widget's name; empty while no window of the program is active.
    static QString focusName();

    DialogWatch dialogs;

protected slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<MainWindow> window_;
};

}  // namespace kadenzo::testing

// Like QTEST_MAIN, with the application set up as the program sets it up.
#define KADENZO_WINDOW_TEST_MAIN(TestClass)     \
    int main(int argc, char* argv[]) {          \
        QApplication app(argc, argv);           \
        kadenzo::configureApplication(app);     \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
