#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>
#include <memory>

#include "application.hpp"
#include "kadenzo.hpp"

namespace kadenzo::testing {

// The controls the tests address, written out here once for every window test: the tests check
// the window against these, not against the window's own description.
namespace ids {
inline constexpr ControlId AfgelegdKM0{"AfgelegdKM", 0};
inline constexpr ControlId AfgelegdMtr0{"AfgelegdMtr", 0};
inline constexpr ControlId KlokTijdHr1{"KlokTijdHr", 1};
inline constexpr ControlId KlokTijdMin2{"KlokTijdMin", 2};
inline constexpr ControlId KlokTijdSec3{"KlokTijdSec", 3};
inline constexpr ControlId BerSnelheidVK4{"BerSnelheidVK", 4};
inline constexpr ControlId BerSnelheidAK1{"BerSnelheidAK", 1};
inline constexpr ControlId BerSnelheid{"BerSnelheid"};
inline constexpr ControlId AfgelegdKM1{"AfgelegdKM", 1};
inline constexpr ControlId AfgelegdMtr1{"AfgelegdMtr", 1};
inline constexpr ControlId SnelheidVK0{"SnelheidVK", 0};
inline constexpr ControlId SnelheidAK0{"SnelheidAK", 0};
inline constexpr ControlId BerKlokTijdHr0{"BerKlokTijdHr", 0};
inline constexpr ControlId BerKlokTijdMin0{"BerKlokTijdMin", 0};
inline constexpr ControlId BerKlokTijdSec0{"BerKlokTijdSec", 0};
inline constexpr ControlId BerKlokTijd{"BerKlokTijd"};
}  // namespace ids

// Each section's button, input fields in the order the calculation reads them, and result fields
// in the order it writes them.
struct SectionControls {
    ControlId button;
    QList<ControlId> inputs;
    QList<ControlId> results;
};

inline const SectionControls speedControls{
    ids::BerSnelheid,
    {ids::AfgelegdKM0, ids::AfgelegdMtr0, ids::KlokTijdHr1, ids::KlokTijdMin2, ids::KlokTijdSec3},
    {ids::BerSnelheidVK4, ids::BerSnelheidAK1}};
inline const SectionControls clockTimeControls{
    ids::BerKlokTijd,
    {ids::AfgelegdKM1, ids::AfgelegdMtr1, ids::SnelheidVK0, ids::SnelheidAK0},
    {ids::BerKlokTijdHr0, ids::BerKlokTijdMin0, ids::BerKlokTijdSec0}};

// What a modal dialog showed before the watch closed it.
struct ShownDialog {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
};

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
    Kadenzo& window() { return *window_; }
    QLineEdit* box(ControlId id) { return window_->textBox(id); }
    QWidget* control(ControlId id) { return window_->control(id); }
    // Clicks a button with the mouse; returns when its calculation has ended.
    void click(ControlId button);
    void type(const QList<ControlId>& fields, const QStringList& texts);
    QStringList texts(const QList<ControlId>& fields);
    // The focus widget's name; empty while no window of the program is active.
    static QString focusName();

    DialogWatch dialogs;

protected slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<Kadenzo> window_;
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
