// The two "Bereken" buttons: the shared window cases, what stays between presses, and what the
// window shows while a message is open.

#include <QPushButton>

#include "qt/utf8_text.hpp"
#include "tests/qt/window_fixture.hpp"

using namespace kadenzo;
using namespace kadenzo::testing;

Q_DECLARE_METATYPE(const kadenzo::testing::WindowCase*)

namespace {

QStringList toStringList(const std::vector<std::string_view>& texts) {
    QStringList list;
    for (std::string_view text : texts) {
        list << toQString(text);
    }
    return list;
}

}  // namespace

class HandlersTest : public WindowTest {
    Q_OBJECT

private slots:
    void windowCases_data();
    void windowCases();
    void secondClickGivesTheSameResults();
    void answersAfterAFailure();
    void rewrittenHundredthsShowWhileTheMessageIsOpen();
    void buttonDescribesTheAnswer();

private:
    void checkMessage(const WindowCase& row);
};

void HandlersTest::windowCases_data() {
    QTest::addColumn<const WindowCase*>("row");
    for (const WindowCase& row : testing::windowCases()) {
        QTest::newRow(std::string(row.name).c_str()) << &row;
    }
}

void HandlersTest::windowCases() {
    QFETCH(const WindowCase*, row);
    const SectionControls& section = controlsOf(*row);
    const QStringList typed = toStringList(row->typed);
    type(section.inputs, typed);
    control(section.button)->setFocus();
    click(section.button);

    checkMessage(*row);
    QCOMPARE(texts(section.inputs),
             row->inputsAfter.empty() ? typed : toStringList(row->inputsAfter));
    QCOMPARE(texts(section.results), toStringList(row->results));
    if (row->focusAfter) {
        QTRY_COMPARE(focusName(), control(*row->focusAfter)->objectName());
        auto* fault = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QCOMPARE(fault->selectedText(), fault->text());
    } else {
        QTRY_COMPARE(focusName(), control(section.button)->objectName());
    }
}

void HandlersTest::checkMessage(const WindowCase& row) {
    const QList<ShownDialog> shown = dialogs.take();
    if (!row.message) {
        QCOMPARE(shown.size(), 0);
        return;
    }
    QCOMPARE(shown.size(), 1);
    const ExpectedMessage& expected = *row.message;
    QCOMPARE(shown[0].title, toQString(expected.title));
    QCOMPARE(shown[0].text, toQString(expected.text));
    QCOMPARE(shown[0].icon,
             expected.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Critical);
    QCOMPARE(shown[0].buttons, QMessageBox::Ok);
    QVERIFY(shown[0].modal);
}

void HandlersTest::secondClickGivesTheSameResults() {
    type(clockTimeControls.inputs, {"10", "0", "12", "5"});
    type(speedControls.inputs, {"21", "97", "1", "45", "0"});
    for (int click = 1; click <= 2; ++click) {
        this->click(ids::BerKlokTijd);
        this->click(ids::BerSnelheid);
        QCOMPARE(texts(clockTimeControls.inputs), QStringList({"10", "0", "12", "50"}));
        QCOMPARE(texts(clockTimeControls.results), QStringList({"0", "48", "0"}));
        QCOMPARE(texts(speedControls.results), QStringList({"12", "05"}));
    }
}

void HandlersTest::answersAfterAFailure() {
    click(ids::BerSnelheid);
    click(ids::BerKlokTijd);
    QCOMPARE(dialogs.take().size(), 2);
    type(speedControls.inputs, {"7", "0", "0", "25", "0"});
    type(clockTimeControls.inputs, {"1", "000", "16", "0"});
    click(ids::BerSnelheid);
    click(ids::BerKlokTijd);
    QCOMPARE(texts(speedControls.results), QStringList({"16", "79"}));
    QCOMPARE(texts(clockTimeControls.results), QStringList({"0", "3", "44"}));
}

// The rewrite is written before the failure is told, not after the message is closed.
void HandlersTest::rewrittenHundredthsShowWhileTheMessageIsOpen() {
    type(clockTimeControls.inputs, {"10", "0", "", "5"});
    QString hundredthsWhileOpen;
    QTimer::singleShot(0, this, [&] {
        if (QApplication::activeModalWidget()) {
            hundredthsWhileOpen = box(ids::SnelheidAK0)->text();
        }
    });
    click(ids::BerKlokTijd);
    QCOMPARE(dialogs.take().size(), 1);
    QCOMPARE(hundredthsWhileOpen, "50");
}

// A screen reader speaks the focused button's description, so the answer is put there.
void HandlersTest::buttonDescribesTheAnswer() {
    type(speedControls.inputs, {"21", "97", "1", "45", "0"});
    type(clockTimeControls.inputs, {"21", "098", "12", "5"});
    click(ids::BerSnelheid);
    click(ids::BerKlokTijd);
    QCOMPARE(control(ids::BerSnelheid)->accessibleDescription(), "Snelheid: 12,05 km per uur");
    QCOMPARE(control(ids::BerKlokTijd)->accessibleDescription(),
             "Kloktijd: 1 uur, 41 minuten, 16 seconden");
    type(speedControls.inputs, {"", "0", "0", "0", "0"});
    click(ids::BerSnelheid);
    QCOMPARE(dialogs.take().size(), 1);
    QCOMPARE(control(ids::BerSnelheid)->accessibleDescription(), "");
}

KADENZO_WINDOW_TEST_MAIN(HandlersTest)
#include "handlers_test.moc"
