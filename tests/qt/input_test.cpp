// What the keyboard and mouse do in the window: the focus cycle, maximum lengths, the keys that
// press a button and those that press nothing, result fields that take no input, and the
// toolkit's own texts in Dutch.

#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>

#include "qt/utf8_text.hpp"
#include "tests/qt/window_fixture.hpp"
#include "tests/window_behaviour/focus.hpp"
#include "tests/window_behaviour/keys.hpp"
#include "tests/window_behaviour/lengths.hpp"

using namespace kadenzo;
using namespace kadenzo::testing;

Q_DECLARE_METATYPE(kadenzo::ControlId)
Q_DECLARE_METATYPE(const kadenzo::testing::ButtonKeyCase*)

namespace {

QString nameOf(ControlId id) {
    return QString::fromStdString(controlName(id));
}

// Types each character with a key press of its own, also one that takes two UTF-16 units.
void typeCharacters(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, 2),
                                Qt::NoModifier);
            ++i;
        } else {
            QTest::keyClick(widget, text[i].toLatin1());
        }
    }
}

// Whether the field takes another character after `text`.
bool hasRoomAfter(ControlId field, const QString& text) {
    const auto limit = std::ranges::find(inputLimits, field, &InputLimit::field);
    return !limit->places || text.size() < *limit->places;
}

QKeyCombination keyOf(Key key) {
    switch (key) {
        case Key::Return:
            return Qt::Key_Return;
        case Key::Enter:
            return Qt::KeypadModifier | Qt::Key_Enter;
        case Key::Space:
            return Qt::Key_Space;
        case Key::Escape:
            return Qt::Key_Escape;
    }
    return {};
}

}  // namespace

class InputTest : public WindowTest {
    Q_OBJECT

private slots:
    void focusStartsInTheFirstField();
    void typingAtStartReplacesTheFirstField();
    void buttonKeys_data();
    void buttonKeys();
    void focusCycle_data();
    void focusCycle();
    void typingStopsAtMaximumLength_data();
    void typingStopsAtMaximumLength();
    void pastingStopsAtMaximumLength_data();
    void pastingStopsAtMaximumLength();
    void resultFieldsTakeNoInput_data();
    void resultFieldsTakeNoInput();
    void contextMenuIsDutch();

private:
    void maximumLengthRows();
    // Empties the field and gives it the focus.
    QLineEdit* emptied(ControlId field);
};

void InputTest::focusStartsInTheFirstField() {
    QCOMPARE(focusName(), nameOf(focusAtStart));
}

void InputTest::typingAtStartReplacesTheFirstField() {
    QTest::keyClicks(QApplication::focusWidget(), "10");
    QCOMPARE(box(focusAtStart)->text(), "10");
}

void InputTest::buttonKeys_data() {
    QTest::addColumn<const ButtonKeyCase*>("row");
    for (const ButtonKeyCase& row : testing::buttonKeys()) {
        QTest::newRow(row.name.c_str()) << &row;
    }
}

// With the texts at start either button ends in a failure message, which the dialog watch
// records; so a quiet run shows that no button was pressed.
void InputTest::buttonKeys() {
    QFETCH(const ButtonKeyCase*, row);
    QWidget* target = control(row->focus);
    target->setFocus();
    const QKeyCombination key = keyOf(row->key);
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    if (row->presses) {
        QList<ShownDialog> shown;
        QTRY_VERIFY(!(shown += dialogs.take()).isEmpty());
        QCOMPARE(shown.size(), 1);
        const ExpectedMessage expected = pressMessageAtStart(row->focus);
        QCOMPARE(shown[0].title, toQString(expected.title));
        QCOMPARE(shown[0].text, toQString(expected.text));
        // Closed, the message gives the focus back to the button.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        return;
    }
    QTest::qWait(50);  // longer than the dialog watch's period
    QVERIFY(dialogs.take().isEmpty());
    QCOMPARE(QApplication::focusWidget(), target);
    for (ControlId id : {speedControls.button, clockTimeControls.button}) {
        auto* button = qobject_cast<QPushButton*>(control(id));
        QVERIFY(!button->isDefault() && !button->autoDefault());
    }
}

void InputTest::focusCycle_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("stops");  // after each key press, from the start
    for (const bool backward : {false, true}) {
        QStringList stops;
        for (ControlId stop : testing::focusCycle(backward)) {
            stops << nameOf(stop);
        }
        QTest::newRow(backward ? "Shift+Tab" : "Tab")
            << (backward ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers())
            << stops;
    }
}

void InputTest::focusCycle() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, stops);
    const Qt::Key key = modifiers ? Qt::Key_Backtab : Qt::Key_Tab;
    for (const QString& stop : stops) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCOMPARE(focusName(), stop);
    }
}

void InputTest::maximumLengthRows() {
    QTest::addColumn<ControlId>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    for (const LengthCase& row : maximumLengths()) {
        QTest::newRow(std::string(row.name).c_str())
            << row.field << toQString(row.typed) << toQString(row.kept);
    }
}

QLineEdit* InputTest::emptied(ControlId field) {
    QLineEdit* edit = box(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    return edit;
}

void InputTest::typingStopsAtMaximumLength_data() {
    maximumLengthRows();
}

void InputTest::typingStopsAtMaximumLength() {
    QFETCH(ControlId, field);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QLineEdit* edit = emptied(field);
    typeCharacters(edit, text);
    QCOMPARE(edit->text(), kept);
    // A further key press adds a character where there is room, and nothing where the field is
    // full.
    QTest::keyClick(edit, Qt::Key_1);
    QCOMPARE(edit->text(), hasRoomAfter(field, kept) ? kept + u'1' : kept);
}

void InputTest::pastingStopsAtMaximumLength_data() {
    maximumLengthRows();
    for (const PastedLengthCase& row : pastedLengths()) {
        QTest::newRow(std::string(row.name).c_str())
            << row.field << toQString(row.pasted.expanded()) << toQString(row.kept.expanded());
    }
}

void InputTest::pastingStopsAtMaximumLength() {
    QFETCH(ControlId, field);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QClipboard* clipboard = QApplication::clipboard();
    const QString before = clipboard->text();
    const auto restore = qScopeGuard([&] { clipboard->setText(before); });
    clipboard->setText(text);
    QLineEdit* edit = emptied(field);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), kept);
}

void InputTest::resultFieldsTakeNoInput_data() {
    QTest::addColumn<ControlId>("field");
    for (const SectionControls* section : {&speedControls, &clockTimeControls}) {
        for (ControlId field : section->results) {
            QTest::newRow(controlName(field).c_str()) << field;
        }
    }
}

void InputTest::resultFieldsTakeNoInput() {
    QFETCH(ControlId, field);
    QLineEdit* edit = box(field);
    const QString text = edit->text();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::mouseDClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, "12");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(focusName(), nameOf(focusAtStart));
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(edit->text(), text);
    QVERIFY(!edit->isEnabled() && edit->isReadOnly());
}

void InputTest::contextMenuIsDutch() {
    std::unique_ptr<QMenu> menu(box(ids::AfgelegdKM0)->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    QVERIFY2(texts.contains("Plakken") && texts.contains("Knippen"), qPrintable(texts.join(", ")));
}

KADENZO_WINDOW_TEST_MAIN(InputTest)
#include "input_test.moc"
