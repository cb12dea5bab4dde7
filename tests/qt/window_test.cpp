// The window as a whole and the application around it.

#include <QIcon>
#include <QMenuBar>

#include "qt/icons.hpp"
#include "qt/utf8_text.hpp"
#include "tests/qt/window_fixture.hpp"

using namespace kadenzo;

class WindowTestCase : public testing::WindowTest {
    Q_OBJECT

private slots:
    void captionAndNoMenuBar();
    void titleBarShowsTheCalculator();
    void applicationNamesAndVersion();
    void resultsOnlyChangeOnAClick();
};

void WindowTestCase::captionAndNoMenuBar() {
    QCOMPARE(window().windowTitle(), toQString(testing::windowCaption));
    QVERIFY(window().isWindow());
    // findChildren searches all descendants, so a menu bar anywhere inside the window fails this.
    QVERIFY(window().findChildren<QMenuBar*>().isEmpty());
}

void WindowTestCase::titleBarShowsTheCalculator() {
    // Both images are converted to ARGB32 so that a different pixel format alone cannot make equal
    // pixels compare unequal.
    const QImage shown =
        window().windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, calculatorIconImage().convertToFormat(QImage::Format_ARGB32));
}

void WindowTestCase::applicationNamesAndVersion() {
    QCOMPARE(QApplication::applicationName(), "Kadenzo");
    QCOMPARE(QApplication::applicationVersion(), "1.3.0.1");
    QCOMPARE(QApplication::organizationName(), "Vuko");
    QCOMPARE(QGuiApplication::desktopFileName(), "nl.vuko.kadenzo");
}

// Typing into an input field and resizing the window leave the results of an earlier click.
void WindowTestCase::resultsOnlyChangeOnAClick() {
    // Ten kilometres in fifty minutes: the click gives 10 / (50/60) = 12 in the speed result.
    box(testing::ids::AfgelegdKM0)->setText("10");
    box(testing::ids::KlokTijdMin2)->setText("50");
    click(testing::ids::BerSnelheid);
    QCOMPARE(box(testing::ids::BerSnelheidVK4)->text(), "12");
    box(testing::ids::AfgelegdKM0)->setFocus();
    // The field had focus and its cursor was at the end after setText, so it now reads "105". The
    // results must still say 12 until another click.
    QTest::keyClicks(box(testing::ids::AfgelegdKM0), "5");
    // A resize relays the layout; it must not recompute the results either.
    window().resize(700, 600);
    QCOMPARE(box(testing::ids::BerSnelheidVK4)->text(), "12");
    QCOMPARE(box(testing::ids::BerSnelheidAK1)->text(), "0");
}

KADENZO_WINDOW_TEST_MAIN(WindowTestCase)
#include "window_test.moc"
