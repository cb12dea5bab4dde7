// The window on a Wayland compositor, which run_on_weston.sh starts and names the output scale of
// in KADENZO_WAYLAND_SCALE: it takes that scale, names its desktop entry as its app id, answers
// both buttons and a failure as on any other platform, and closes. Focus and keyboard activation
// are not tested here: the headless compositor has no seat, so no window of it gets the focus.

#include "qt/utf8_text.hpp"
#include "tests/qt/window_fixture.hpp"
#include "tests/window_behaviour/presses.hpp"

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
    // Replaces the fields' texts by typing, as a user does after selecting them; the answers
    // show what was typed.
    void typeWithKeys(const std::vector<ControlId>& fields, const QStringList& texts);
};

void WaylandTest::typeWithKeys(const std::vector<ControlId>& fields, const QStringList& texts) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        box(fields[i])->selectAll();
        QTest::keyClicks(box(fields[i]), texts[static_cast<qsizetype>(i)]);
    }
}

void WaylandTest::atTheOutputScale() {
    QCOMPARE(QGuiApplication::platformName(), "wayland");
    bool named = false;
    const int scale = qEnvironmentVariableIntValue("KADENZO_WAYLAND_SCALE", &named);
    QVERIFY2(named, "KADENZO_WAYLAND_SCALE gives the compositor's output scale");
    QCOMPARE(window().devicePixelRatio(), scale);
    // In device-independent pixels the window keeps its size; it is drawn with more pixels.
    QCOMPARE(window().size(), testing::clientAreaSize());
    QCOMPARE(window().grab().size(), testing::clientAreaSize() * scale);
}

// The compositor's side of it, the set_app_id request, is read from its log by run_on_weston.sh.
void WaylandTest::desktopEntryIsTheAppId() {
    QCOMPARE(QGuiApplication::desktopFileName(), "nl.vuko.kadenzo");
}

void WaylandTest::bothButtonsAnswer() {
    // The second one's tenths "5" are rewritten as hundredths.
    for (const char* name : {"speed 12 km 700 m in an hour", "clock time marathon at 10.5"}) {
        const PressCase& row = pressCase(name);
        const SectionControls& section = sectionOf(row.button);
        typeWithKeys(section.inputs, toStringList(row.typed));
        click(section.button);
        QCOMPARE(texts(section.inputs), toStringList(inputsAfter(row)));
        QCOMPARE(texts(section.results), toStringList(row.results));
    }
}

// The message box is a second window on the compositor, modal over the first.
void WaylandTest::failureShowsAMessage() {
    typeWithKeys({ids::AfgelegdKM0}, {"x"});
    click(ids::BerSnelheid);
    QCOMPARE(differenceFrom(dialogs.take(), messageDialog(messages::kilometresNotDigits)),
             QString());
    QVERIFY(window().isVisible());
}

void WaylandTest::closesCleanly() {
    QVERIFY(window().close());
    QVERIFY(!window().isVisible());
}

KADENZO_WINDOW_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
