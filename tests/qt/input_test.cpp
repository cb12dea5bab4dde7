// What the keyboard and mouse do in the window: the focus cycle, maximum lengths, undo and redo,
// the keys that press a button and those that press nothing, result fields that take no input,
// and the toolkit's own texts in Dutch.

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
#include "tests/window_behaviour/undo_redo.hpp"

using namespace kadenzo;
using namespace kadenzo::testing;

Q_DECLARE_METATYPE(kadenzo::ControlId)
Q_DECLARE_METATYPE(const kadenzo::testing::ButtonKeyCase*)
Q_DECLARE_METATYPE(const kadenzo::testing::UndoRedoCase*)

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

void paste(QWidget* widget, const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    const QString before = clipboard->text();
    const auto restore = qScopeGuard([&] { clipboard->setText(before); });
    clipboard->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void perform(QLineEdit* edit, const EditStep& step) {
    switch (step.action) {
        case EditAction::Type:
            typeCharacters(edit, toQString(step.text));
            break;
        case EditAction::Paste:
            paste(edit, toQString(step.text));
            break;
        case EditAction::SelectAll:
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            break;
        case EditAction::SelectLeft:
            QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
            break;
        case EditAction::Delete:
            QTest::keyClick(edit, Qt::Key_Delete);
            break;
        case EditAction::Undo:
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            break;
        case EditAction::Redo:
            QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
            break;
    }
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
    void undoAndRedoKeepWhatWasEntered_data();
    void undoAndRedoKeepWhatWasEntered();
    void undoAndRedoRestoreTextCaretAndSelection();
    void contextMenuUndoesAndRedoesTheSame();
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

void InputTest::undoAndRedoKeepWhatWasEntered_data() {
    QTest::addColumn<const UndoRedoCase*>("row");
    for (const UndoRedoCase& row : undoRedoCases()) {
        QTest::newRow(std::string(row.name).c_str()) << &row;
    }
}

// After every step the field holds no more than its places, nothing but what was typed or pasted,
// and its caret and selection lie within its text.
void InputTest::undoAndRedoKeepWhatWasEntered() {
    QFETCH(const UndoRedoCase*, row);
    // Emptied by the program, as a press rewrites a field: that starts the field's undo anew, so
    // no undo can bring back the text it held at start.
    QLineEdit* edit = box(row->field);
    edit->setText("");
    edit->setFocus();
    const QString entered = toQString(row->entered);
    const auto limit = std::ranges::find(inputLimits, row->field, &InputLimit::field);
    for (std::size_t i = 0; i < row->steps.size(); ++i) {
        perform(edit, row->steps[i]);
        const QString text = edit->text();
        const QByteArray where = QByteArray::number(qulonglong{i + 1}) + ": \"" + text.toUtf8() +
                                 "\" caret " + QByteArray::number(edit->cursorPosition());
        QVERIFY2(!limit->places || text.size() <= *limit->places, where);
        QVERIFY2(std::ranges::all_of(text, [&](QChar c) { return entered.contains(c); }), where);
        QVERIFY2(edit->cursorPosition() <= text.size(), where);
        QVERIFY2(!edit->hasSelectedText() || edit->selectionEnd() <= text.size(), where);
    }
}

// Typed characters undo as one step; an undo brings back the text with its caret and selection,
// a redo the text as the undone edit left it, until the next edit.
void InputTest::undoAndRedoRestoreTextCaretAndSelection() {
    QLineEdit* edit = emptied(ids::AfgelegdMtr0);
    QTest::keyClicks(edit, "12");
    perform(edit, {EditAction::Undo, ""});
    QCOMPARE(edit->text(), "");
    perform(edit, {EditAction::Redo, ""});
    QCOMPARE(edit->text(), "12");
    QCOMPARE(edit->cursorPosition(), 2);
    perform(edit, {EditAction::SelectLeft, ""});
    perform(edit, {EditAction::SelectLeft, ""});
    QTest::keyClicks(edit, "3");
    QCOMPARE(edit->text(), "3");
    perform(edit, {EditAction::Undo, ""});
    QCOMPARE(edit->text(), "12");
    QCOMPARE(edit->selectedText(), "12");
    QCOMPARE(edit->cursorPosition(), 0);
    perform(edit, {EditAction::Redo, ""});
    QCOMPARE(edit->text(), "3");
    perform(edit, {EditAction::Undo, ""});
    QTest::keyClicks(edit, "4");
    perform(edit, {EditAction::Redo, ""});  // the new edit ended what could be redone
    QCOMPARE(edit->text(), "4");
}

// The context menu's Undo and Redo work from the same record as the keys.
void InputTest::contextMenuUndoesAndRedoesTheSame() {
    QLineEdit* edit = emptied(ids::AfgelegdKM0);
    QTest::keyClicks(edit, "7");
    // An entry is known by the keys it shows, as a runner sees them.
    const auto choose = [edit](QKeySequence::StandardKey key) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                edit->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(edit, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const auto closeMenu = qScopeGuard([menu] { menu->close(); });
        const QList<QAction*> actions = menu->actions();
        const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
        const auto action = std::ranges::find_if(
            actions, [&](const QAction* entry) { return entry->text().endsWith(keys); });
        QVERIFY(action != actions.end() && (*action)->isEnabled());
        (*action)->trigger();
    };
    choose(QKeySequence::Undo);
    QCOMPARE(edit->text(), "");
    choose(QKeySequence::Redo);
    QCOMPARE(edit->text(), "7");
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
