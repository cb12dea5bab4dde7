// The window on a Wayland compositor, which run_on_weston.sh starts and names the output scale of
// in KADENZO_WAYLAND_SCALE: it takes that scale, names its desktop entry as its app id, answers
// both buttons and a failure as on any other platform, and closes. Focus and keyboard activation
// are not tested here: the headless compositor has no seat, so no window of it gets the focus.

#include "window_fixture.hpp"

using namespace kadenzo;
using namespace kadenzo::testing;

class WaylandTest : public WindowTest {
    Q_OBJECT

private slots:
    void atTheOutputScale();
    void desktopEntryIsTheAppId();
    void bothButtonsAnswer();
    void failureShowsAMessage();
    void closesCleanly();

private:
    // Replaces a field's text by typing, as a user does after selecting it.
    void typeInto(ControlId field, const QString& text);
};

void WaylandTest::typeInto(ControlId field, const QString& text) {
    box(field)->selectAll();
    QTest::keyClicks(box(field), text);
    QCOMPARE(box(field)->text(), text);
}

void WaylandTest::atTheOutputScale() {
    QCOMPARE(QGuiApplication::platformName(), "wayland");
    bool named = false;
    const int scale = qEnvironmentVariableIntValue("KADENZO_WAYLAND_SCALE", &named);
    QVERIFY2(named, "KADENZO_WAYLAND_SCALE gives the compositor's output scale");
    QCOMPARE(window().devicePixelRatio(), scale);
    // In device-independent pixels the window keeps its size; it is drawn with more pixels.
    QCOMPARE(window().size(), QSize(660, 537));
    QCOMPARE(window().grab().size(), QSize(660, 537) * scale);
}

// The compositor's side of it, the set_app_id request, is read from its log by run_on_weston.sh.
void WaylandTest::desktopEntryIsTheAppId() {
    QCOMPARE(QGuiApplication::desktopFileName(), "nl.vuko.kadenzo");
}

void WaylandTest::bothButtonsAnswer() {
    typeInto(ids::AfgelegdKM0, "12");
    typeInto(ids::AfgelegdMtr0, "700");
    typeInto(ids::KlokTijdHr1, "1");
    typeInto(ids::KlokTijdMin2, "0");
    typeInto(ids::KlokTijdSec3, "0");
    click(ids::BerSnelheid);
    QCOMPARE(box(ids::BerSnelheidVK4)->text(), "12");
    QCOMPARE(box(ids::BerSnelheidAK1)->text(), "69");

    // A marathon at 10.5 km/h: the tenths "5" are rewritten as hundredths.
    typeInto(ids::AfgelegdKM1, "42");
    typeInto(ids::AfgelegdMtr1, "195");
    typeInto(ids::SnelheidVK0, "10");
    typeInto(ids::SnelheidAK0, "5");
    click(ids::BerKlokTijd);
    QCOMPARE(box(ids::SnelheidAK0)->text(), "50");
    QCOMPARE(box(ids::BerKlokTijdHr0)->text(), "4");
    QCOMPARE(box(ids::BerKlokTijdMin0)->text(), "1");
    QCOMPARE(box(ids::BerKlokTijdSec0)->text(), "6");
}

// The message box is a second window on the compositor, modal over the first.
void WaylandTest::failureShowsAMessage() {
    typeInto(ids::AfgelegdKM0, "x");
    click(ids::BerSnelheid);
    const QList<ShownDialog> shown = dialogs.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, "De invoer bij kilometers is geen geheel getal.");
    QCOMPARE(shown[0].icon, QMessageBox::Critical);
    QVERIFY(shown[0].modal);
    QVERIFY(window().isVisible());
}

void WaylandTest::closesCleanly() {
    QVERIFY(window().close());
    QVERIFY(!window().isVisible());
}

KADENZO_WINDOW_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
