// The two "Bereken" buttons: the shared press cases, what stays between presses, and what the
// window shows while a message is open.

#include <QPushButton>

#include "qt/utf8_text.hpp"
#include "tests/qt/window_fixture.hpp"
#include "tests/window_behaviour/presses.hpp"
#include "tests/window_behaviour/spoken_answers.hpp"

using namespace kadenzo;
using namespace kadenzo::testing;

// This lets a QTest data column hold a pointer to a row of the shared press table, so the rows are
// passed by address, not copied.
Q_DECLARE_METATYPE(const kadenzo::testing::PressCase*)

class HandlersTest : public WindowTest {
    Q_OBJECT

private slots:
    void pressCases_data();
    void pressCases();
    void secondClickGivesTheSameResults();
    void answersAfterAFailure();
    void rewrittenHundredthsShowWhileTheMessageIsOpen();
    void buttonDescribesTheAnswer_data();
    void buttonDescribesTheAnswer();
    void failureTakesTheAnswerAway();
    void resultTooLongForItsBoxShowsItsFirstDigits();

private:
    void checkMessage(const PressCase& row);
};

// One data row per press case, named by the case, so a failure names the case.
void HandlersTest::pressCases_data() {
    QTest::addColumn<const PressCase*>("row");
    for (const PressCase& row : testing::pressCases()) {
        QTest::newRow(std::string(row.name).c_str()) << &row;
    }
}

void HandlersTest::pressCases() {
    QFETCH(const PressCase*, row);
    const SectionControls& section = sectionOf(row->button);
    setTexts(section.inputs, toStringList(row->typed));
    // Focused first, as a click gives the button the focus, so the focus check below starts where
    // a user's click would leave it.
    control(section.button)->setFocus();
    click(section.button);

    checkMessage(*row);
    QCOMPARE(texts(section.inputs), toStringList(inputsAfter(*row)));
    QCOMPARE(texts(section.results), toStringList(row->results));
    if (row->focusAfter) {
        // QTRY_COMPARE retries while events are processed, since the focus reaches the field only
        // after the message closes; that field's whole text must then be selected.
        QTRY_COMPARE(focusName(), QString::fromStdString(controlName(*row->focusAfter)));
        auto* fault = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QCOMPARE(fault->selectedText(), fault->text());
    } else {
        QTRY_COMPARE(focusName(), QString::fromStdString(controlName(section.button)));
    }
}

void HandlersTest::checkMessage(const PressCase& row) {
    // take() empties the record, so the next check starts with no dialogs; differenceFrom gives an
    // empty string when the shown dialogs match the expected message.
    const QList<ShownDialog> shown = dialogs.take();
    if (!row.message) {
        QCOMPARE(shown.size(), 0);
        return;
    }
    QCOMPARE(differenceFrom(shown, messageDialog(*row.message)), QString());
}

// Hundredths "5" become "50" on the first click and stay "50" on the second: 10 km at 12.50 km/h
// is 0.8 h, 48 minutes 0 seconds. The speed answer is the 12,05 of 21 km 97 m in 1 h 45 min.
void HandlersTest::secondClickGivesTheSameResults() {
    setTexts(clockTimeControls.inputs, {"10", "0", "12", "5"});
    setTexts(speedControls.inputs, {"21", "97", "1", "45", "0"});
    for (int click = 1; click <= 2; ++click) {
        this->click(ids::BerKlokTijd);
        this->click(ids::BerSnelheid);
        QCOMPARE(texts(clockTimeControls.inputs), QStringList({"10", "0", "12", "50"}));
        QCOMPARE(texts(clockTimeControls.results), QStringList({"0", "48", "0"}));
        QCOMPARE(texts(speedControls.results), QStringList({"12", "05"}));
    }
}

// With the texts at start both presses fail, so two messages are recorded. Then 7 km in 25 minutes
// (16.8 km/h) is written as 16 and 79, and 1 km at 16 km/h (3.75 minutes) as 3 and 44.
void HandlersTest::answersAfterAFailure() {
    click(ids::BerSnelheid);
    click(ids::BerKlokTijd);
    QCOMPARE(dialogs.take().size(), 2);
    setTexts(speedControls.inputs, {"7", "0", "0", "25", "0"});
    setTexts(clockTimeControls.inputs, {"1", "000", "16", "0"});
    click(ids::BerSnelheid);
    click(ids::BerKlokTijd);
    QCOMPARE(texts(speedControls.results), QStringList({"16", "79"}));
    QCOMPARE(texts(clockTimeControls.results), QStringList({"0", "3", "44"}));
}

// The rewrite is written before the failure is told, not after the message is closed.
void HandlersTest::rewrittenHundredthsShowWhileTheMessageIsOpen() {
    setTexts(clockTimeControls.inputs, {"10", "0", "", "5"});
    QString hundredthsWhileOpen;
    // A zero timeout runs once events are processed, which happens inside the message's modal
    // loop, so the box is read while the message is open; with no modal widget open the text stays
    // empty and the compare fails.
    QTimer::singleShot(0, this, [&] {
        if (QApplication::activeModalWidget()) {
            hundredthsWhileOpen = box(ids::SnelheidAK0)->text();
        }
    });
    click(ids::BerKlokTijd);
    QCOMPARE(dialogs.take().size(), 1);
    QCOMPARE(hundredthsWhileOpen, "50");
}

void HandlersTest::buttonDescribesTheAnswer_data() {
    QTest::addColumn<QString>("answer");
    // Rows are named by their press, so the test finds its case through QTest::currentDataTag().
    for (const SpokenAnswer& row : spokenAnswers) {
        QTest::newRow(std::string(row.press).c_str()) << toQString(row.answer);
    }
}

// A screen reader speaks the focused button's description, so the answer is put there.
void HandlersTest::buttonDescribesTheAnswer() {
    QFETCH(QString, answer);
    const PressCase& row = pressCase(QTest::currentDataTag());
    const SectionControls& section = sectionOf(row.button);
    setTexts(section.inputs, toStringList(row.typed));
    click(section.button);
    QCOMPARE(control(section.button)->accessibleDescription(), answer);
}

// A button keeps its answer while the other one is pressed, and loses it to a press of its own
// that fails.
void HandlersTest::failureTakesTheAnswerAway() {
    // The first spoken answer's typed texts go into the speed inputs, so its press must be a speed
    // press.
    const SpokenAnswer& speed = spokenAnswers.front();
    setTexts(speedControls.inputs, toStringList(pressCase(speed.press).typed));
    click(ids::BerSnelheid);
    setTexts(clockTimeControls.inputs, toStringList(pressCase("clock time 50 minutes").typed));
    click(ids::BerKlokTijd);
    QCOMPARE(control(ids::BerSnelheid)->accessibleDescription(), toQString(speed.answer));
    // An empty kilometres field fails with one message, which takes the answer away.
    setTexts(speedControls.inputs, {"", "0", "0", "0", "0"});
    click(ids::BerSnelheid);
    QCOMPARE(dialogs.take().size(), 1);
    QCOMPARE(control(ids::BerSnelheid)->accessibleDescription(), "");
}

void HandlersTest::resultTooLongForItsBoxShowsItsFirstDigits() {
    const PressCase& row = pressCase("clock time the most hours");
    setTexts(clockTimeControls.inputs, toStringList(row.typed));
    click(ids::BerKlokTijd);
    QLineEdit* hours = box(ids::BerKlokTijdHr0);
    QCOMPARE(hours->text(), "9999");
    // "9999" is wider than the hours box, and a caret at 0 keeps its first digits in view.
    QVERIFY(hours->fontMetrics().horizontalAdvance(hours->text()) > hours->contentsRect().width());
    QCOMPARE(hours->cursorPosition(), 0);
}

KADENZO_WINDOW_TEST_MAIN(HandlersTest)
#include "handlers_test.moc"
