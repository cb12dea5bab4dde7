// A long run of random keys, pastes and clicks from a fixed seed, with the window's invariants
// checked after every event. A failure names the event's index and what it was; the same seed
// replays the same run (KADENZO_SOAK_SEED and KADENZO_SOAK_EVENTS choose another one).

#include <QClipboard>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "sections.hpp"
#include "utf8_text.hpp"
#include "window_fixture.hpp"

using namespace kadenzo;

namespace {

// The seed used when KADENZO_SOAK_SEED is not set; with the same seed and event count the same
// events are drawn.
constexpr quint32 defaultSeed = 0x4b61647a;
// Also spaces the megabyte pastes: with 30000 events and 4 pastes they fall at steps 6000, 12000,
// 18000 and 24000.
constexpr int defaultEvents = 30000;
// Each megabyte text makes the toolkit lay out and draw its field slowly for as long as it
// stays there; a few are enough to show that nothing is lost or stuck.
constexpr int megabytePastes = 4;
// 2^20 = 1048576 UTF-16 units, as QString::size counts them.
constexpr qsizetype megabyte = qsizetype{1} << 20;

// An editable field and the limit the checks hold its text to, in UTF-16 units.
struct InputField {
    ControlId id;
    int maxLength;  // 0: none
};

// Worked out by hand: two places for kilometres, hours, minutes and seconds, three for metres,
// and any number for the speed in whole km/h and hundredths.
const std::array<InputField, 9> inputFields{{
    {testing::ids::AfgelegdKM0, 2},
    {testing::ids::AfgelegdMtr0, 3},
    {testing::ids::KlokTijdHr1, 2},
    {testing::ids::KlokTijdMin2, 2},
    {testing::ids::KlokTijdSec3, 2},
    {testing::ids::AfgelegdKM1, 2},
    {testing::ids::AfgelegdMtr1, 3},
    {testing::ids::SnelheidVK0, 0},
    {testing::ids::SnelheidAK0, 0},
}};

// The only controls that may hold the focus after an event: the nine input fields and the two
// buttons; no focus at all is also allowed.
const std::array<ControlId, 11> focusStops{
    testing::ids::AfgelegdKM0,  testing::ids::AfgelegdMtr0, testing::ids::KlokTijdHr1,
    testing::ids::KlokTijdMin2, testing::ids::KlokTijdSec3, testing::ids::BerSnelheid,
    testing::ids::AfgelegdKM1,  testing::ids::AfgelegdMtr1, testing::ids::SnelheidVK0,
    testing::ids::SnelheidAK0,  testing::ids::BerKlokTijd,
};

// The fields the calculations write, in the order that resultsBefore and resultsExpected use, so
// an index in one list names the same field in the other.
const std::array<ControlId, 5> resultFields{
    testing::ids::BerSnelheidVK4, testing::ids::BerSnelheidAK1, testing::ids::BerKlokTijdHr0,
    testing::ids::BerKlokTijdMin0, testing::ids::BerKlokTijdSec0};

enum class EventKind {
    Type,
    Paste,
    MegabytePaste,
    Tab,
    ShiftTab,
    Enter,
    Escape,
    Backspace,
    Delete,
    CursorKey,
    ControlChord,
    Click,
};

// Used only in failure messages; "?" is reached only for a value outside the enumeration.
const char* kindName(EventKind kind) {
    switch (kind) {
        case EventKind::Type:
            return "type";
        case EventKind::Paste:
            return "paste";
        case EventKind::MegabytePaste:
            return "megabyte paste";
        case EventKind::Tab:
            return "Tab";
        case EventKind::ShiftTab:
            return "Shift+Tab";
        case EventKind::Enter:
            return "Enter";
        case EventKind::Escape:
            return "Escape";
        case EventKind::Backspace:
            return "Backspace";
        case EventKind::Delete:
            return "Delete";
        case EventKind::CursorKey:
            return "cursor key";
        case EventKind::ControlChord:
            return "Ctrl chord";
        case EventKind::Click:
            return "click";
    }
    return "?";
}

// For Type events with a non-ASCII or control character the key stays Key_unknown and only the
// text is sent.
struct Event {
    EventKind kind = EventKind::Type;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;         // typed or pasted
    std::size_t row = 0;  // the control clicked, or the field of a megabyte paste
    QPoint point;         // where, in the window
};

// A text short enough for a failure message, with the code of every character outside ASCII's
// printable range; control characters show as '?'.
QString shown(const QString& text) {
    // Only the first 24 units are shown; the first loop masks control characters, the second lists
    // every code outside printable ASCII, so "a\tb" shows as "a?b" (U+0009) and "é" as "é"
    // (U+00E9).
    QString start = text.left(24);
    for (QChar& c : start) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            c = u'?';  // a control character, listed by its code below
        }
    }
    QString result = QStringLiteral("\"%1%2\"").arg(start, text.size() > 24 ? "…" : "");
    QStringList codes;
    for (QChar c : text.left(24)) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            codes << QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
        }
    }
    if (!codes.isEmpty()) {
        result += QStringLiteral(" (%1)").arg(codes.join(u' '));
    }
    // The count is in UTF-16 units, so an emoji counts as two.
    if (text.size() > 24) {
        result += QStringLiteral(", %1 characters").arg(text.size());
    }
    return result;
}

QString shown(const QStringList& texts) {
    QStringList each;
    for (const QString& text : texts) {
        each << shown(text);
    }
    return each.join(u", ");
}

// No surrogate without its other half: every character is there in full.
bool isWhole(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            return false;
        }
    }
    return true;
}

// What one of the calculations leaves behind when its button is pressed.
struct Expected {
    QList<ControlId> inputs;
    QList<ControlId> results;
    QStringList inputsAfter;
    QStringList resultsAfter;
    std::optional<testing::ShownDialog> message;  // title, icon and text
};

}  // namespace

class SoakTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void randomEventsKeepTheInvariants();

private:
    Event nextEvent(int index);
    Event typed();
    QString randomText(qsizetype longest);
    QString megabyteText(int which);
    Event clickOn(std::size_t row);
    void perform(const Event& event);
    std::optional<Expected> pressedBy(const Event& event);
    Expected expectation(ControlId button);
    QString broken(const Event& event, const std::optional<Expected>& expected,
                   const QStringList& resultsBefore);
    QString textOf(ControlId id) { return box(id)->text(); }
    QString nameOf(ControlId id) { return control(id)->objectName(); }
    QStringList textsOf(const QList<ControlId>& ids);
    QWidget* keyTarget();

    // The only source of randomness: every draw advances it, so changing the order or number of
    // draws in nextEvent, typed or randomText changes what a seed replays.
    QRandomGenerator random_;
    int events_ = 0;
    // How the presses of the buttons ended, to show that the run reaches every kind of outcome.
    int results_ = 0;
    int prompts_ = 0;
    int failures_ = 0;
    // Points of the window where a click reaches each control, found by the window's own hit test.
    std::array<std::vector<QPoint>, controls.size()> clickPoints_;
    // The ascending indices at which a megabyte paste is made; the index after each is a press of
    // BerKlokTijd.
    std::vector<int> megabyteSteps_;
};

// Texts in the order of ids, so two lists built from the same ids compare field by field.
QStringList SoakTest::textsOf(const QList<ControlId>& ids) {
    QStringList texts;
    for (ControlId id : ids) {
        texts << textOf(id);
    }
    return texts;
}

// Key events go where the window system sends them: the window's focus widget, also while the
// window is not active.
QWidget* SoakTest::keyTarget() {
    // With no focus widget the key goes to the window itself.
    QWidget* focus = window().focusWidget();
    return focus ? focus : &window();
}

// Half the draws give a digit, then a tenth each a letter, a sign, a blank, a non-ASCII character
// and a control character.
Event SoakTest::typed() {
    static const QStringList nonAscii{"é", "ß", "١", "٣", "€", "😀", "🏃", "\u00a0", "e\u0301"};
    static const QStringList controlCharacters{"\x01", "\x07", "\x08",           "\t", "\n", "\r",
                                               "\x1b", "\x7f", QString(QChar(0))};
    Event event;
    event.kind = EventKind::Type;
    const quint32 group = random_.bounded(100);
    if (group < 50) {
        const int digit = static_cast<int>(random_.bounded(10));
        event.key = static_cast<Qt::Key>(Qt::Key_0 + digit);
        event.text = QString(QChar(u'0' + digit));
    } else if (group < 60) {
        const int letter = static_cast<int>(random_.bounded(26));
        event.key = static_cast<Qt::Key>(Qt::Key_A + letter);
        event.text = QString(QChar((random_.bounded(2) ? u'a' : u'A') + letter));
    } else if (group < 70) {
        static const std::array<std::pair<Qt::Key, char16_t>, 5> signs{{{Qt::Key_Plus, u'+'},
                                                                        {Qt::Key_Minus, u'-'},
                                                                        {Qt::Key_Comma, u','},
                                                                        {Qt::Key_Period, u'.'},
                                                                        {Qt::Key_E, u'e'}}};
        // The 'e' sign uses Key_E, the same key as a letter e.
        const auto& [key, sign] = signs[random_.bounded(static_cast<quint32>(signs.size()))];
        event.key = key;
        event.text = QString(QChar(sign));
    } else if (group < 80) {
        event.key = Qt::Key_Space;
        event.text = QStringLiteral(" ");
    } else if (group < 90) {
        event.text = nonAscii[random_.bounded(static_cast<quint32>(nonAscii.size()))];
    } else {
        event.text =
            controlCharacters[random_.bounded(static_cast<quint32>(controlCharacters.size()))];
    }
    return event;
}

// Half the time something a calculation may take for a number, else characters of every kind.
QString SoakTest::randomText(qsizetype longest) {
    // The numeric branch gives 0 to 2 blanks, a sign one time in three, 1 to 4 digits and 0 to 2
    // blanks, for example " -07 ".
    QString text;
    if (random_.bounded(2)) {
        text += QString(random_.bounded(3), u' ');
        if (random_.bounded(3) == 0) {
            text += random_.bounded(2) ? u'-' : u'+';
        }
        const quint32 digits = 1 + random_.bounded(4);
        for (quint32 i = 0; i < digits; ++i) {
            text += QChar(u'0' + random_.bounded(10));
        }
        text += QString(random_.bounded(3), u' ');
        return text;
    }
    // A typed text is at most two units, so the loop can overshoot the drawn length by one:
    // longest 40 can give 41 units.
    const qsizetype length = random_.bounded(static_cast<quint32>(longest) + 1);
    while (text.size() < length) {
        text += typed().text;
    }
    return text;
}

// Leading zeros before a speed, blanks around a tenths digit, a megabyte of digits, and one of
// characters of every kind.
QString SoakTest::megabyteText(int which) {
    // The megabyte steps pass k from 0 to 3, so with four pastes each variant is pasted once.
    switch (which % 4) {
        case 0:
            // 1048574 zeros then "12": exactly 2^20 units.
            return QString(megabyte - 2, u'0') + QStringLiteral("12");
        case 1:
            // 524288 blanks, the digit, 524287 blanks: again 2^20 units.
            return QString(megabyte / 2, u' ') + u'5' + QString(megabyte / 2 - 1, u' ');
        case 2: {
            QString digits(megabyte, u'0');
            for (QChar& c : digits) {
                c = QChar(u'0' + random_.bounded(10));
            }
            return digits;
        }
        default: {
            QString text;
            // The loop can overshoot by one unit, which the reserve covers.
            text.reserve(megabyte + 8);
            while (text.size() < megabyte) {
                text += typed().text;
            }
            return text;
        }
    }
}

// Needs at least one point for the row; randomEventsKeepTheInvariants checks this before the first
// event.
Event SoakTest::clickOn(std::size_t row) {
    Event event;
    event.kind = EventKind::Click;
    event.row = row;
    const std::vector<QPoint>& points = clickPoints_[row];
    event.point = points[random_.bounded(static_cast<quint32>(points.size()))];
    return event;
}

Event SoakTest::nextEvent(int index) {
    // A megabyte paste into one of the fields without a limit, then a click that reads it.
    for (std::size_t k = 0; k < megabyteSteps_.size(); ++k) {
        // Even pastes go to SnelheidVK0, odd ones to SnelheidAK0; both have no maximum length, so
        // the whole megabyte must stay.
        const ControlId target = k % 2 == 0 ? testing::ids::SnelheidVK0 : testing::ids::SnelheidAK0;
        if (index == megabyteSteps_[k]) {
            // The point lets perform click the field to focus it before selecting all.
            Event event = clickOn(rowOf(target));
            event.kind = EventKind::MegabytePaste;
            event.text = megabyteText(static_cast<int>(k));
            return event;
        }
        // The next step presses BerKlokTijd, whose calculation reads the pasted speed.
        if (index == megabyteSteps_[k] + 1) {
            return clickOn(rowOf(testing::ids::BerKlokTijd));
        }
    }

    // Out of 100: 40 typed, 6 pastes, 8 Tab, 5 Shift+Tab, 2 Enter, 2 Escape, 6 Backspace, 3
    // Delete, 5 cursor keys, 5 Ctrl chords and 18 clicks.
    const quint32 roll = random_.bounded(100);
    if (roll < 40) {
        return typed();
    }
    Event event;
    if (roll < 46) {
        event.kind = EventKind::Paste;
        const QWidget* focus = window().focusWidget();
        const bool unlimited = focus && (focus == control(testing::ids::SnelheidVK0) ||
                                         focus == control(testing::ids::SnelheidAK0));
        // One paste in eight into a field without a limit is up to 4096 units; all others are up
        // to 40, enough to overflow the limited fields.
        event.text = randomText(unlimited && random_.bounded(8) == 0 ? 4096 : 40);
    } else if (roll < 54) {
        event.kind = EventKind::Tab;
        event.key = Qt::Key_Tab;
    } else if (roll < 59) {
        event.kind = EventKind::ShiftTab;
        event.key = Qt::Key_Backtab;
        event.modifiers = Qt::ShiftModifier;
    } else if (roll < 61) {
        event.kind = EventKind::Enter;
        event.key = random_.bounded(2) ? Qt::Key_Return : Qt::Key_Enter;
    } else if (roll < 63) {
        event.kind = EventKind::Escape;
        event.key = Qt::Key_Escape;
    } else if (roll < 69) {
        event.kind = EventKind::Backspace;
        event.key = Qt::Key_Backspace;
    } else if (roll < 72) {
        event.kind = EventKind::Delete;
        event.key = Qt::Key_Delete;
    } else if (roll < 77) {
        static const std::array<Qt::Key, 4> keys{Qt::Key_Home, Qt::Key_End, Qt::Key_Left,
                                                 Qt::Key_Right};
        event.kind = EventKind::CursorKey;
        event.key = keys[random_.bounded(static_cast<quint32>(keys.size()))];
        // One in four moves with Shift and so extends the selection.
        event.modifiers = random_.bounded(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    } else if (roll < 82) {
        // Select all, copy, cut, undo, redo, and the word deletions.
        static const std::array<Qt::Key, 7> keys{Qt::Key_A,     Qt::Key_C, Qt::Key_X,
                                                 Qt::Key_Z,     Qt::Key_Y, Qt::Key_Backspace,
                                                 Qt::Key_Delete};
        event.kind = EventKind::ControlChord;
        event.key = keys[random_.bounded(static_cast<quint32>(keys.size()))];
        event.modifiers = Qt::ControlModifier;
    } else {
        // A quarter of the clicks on the two buttons, the rest on any of the 48 controls.
        const std::size_t row =
            random_.bounded(4) == 0
                ? rowOf(random_.bounded(2) ? testing::ids::BerSnelheid : testing::ids::BerKlokTijd)
                : random_.bounded(static_cast<quint32>(controls.size()));
        // Picking a button for a quarter of the clicks makes presses more frequent than a uniform
        // pick of rows would.
        return clickOn(row);
    }
    return event;
}

// All events go through the window handle, so the window system routes keys to the focus widget
// and clicks to the widget under the point.
void SoakTest::perform(const Event& event) {
    QWindow* window = this->window().windowHandle();
    switch (event.kind) {
        case EventKind::Type:
            QTest::sendKeyEvent(QTest::Click, window, event.key, event.text, event.modifiers);
            break;
        case EventKind::Paste:
        case EventKind::MegabytePaste:
            if (event.kind == EventKind::MegabytePaste) {
                // The click focuses the field and Ctrl+A selects all, so the paste replaces its
                // whole text and broken can require the field to equal the pasted text.
                QTest::mouseClick(window, Qt::LeftButton, {}, event.point);
                QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            }
            // This overwrites the system clipboard; randomEventsKeepTheInvariants restores it when
            // the test ends.
            QApplication::clipboard()->setText(event.text);
            QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
            break;
        case EventKind::Click:
            QTest::mouseClick(window, Qt::LeftButton, {}, event.point);
            break;
        default:
            QTest::keyClick(window, event.key, event.modifiers);
            break;
    }
}

// A click on a button presses it, and so do a blank, Return or Enter typed while it has the
// focus; nothing else does.
std::optional<Expected> SoakTest::pressedBy(const Event& event) {
    // Called before perform, so it sees the focus and field texts as they were before the event.
    for (ControlId button : {testing::ids::BerSnelheid, testing::ids::BerKlokTijd}) {
        const bool clicked = event.kind == EventKind::Click && event.row == rowOf(button);
        // Space arrives as a Type event with Key_Space; an Enter event carries either Return or
        // Enter.
        const bool keyed = (event.kind == EventKind::Enter ||
                            (event.kind == EventKind::Type && event.key == Qt::Key_Space)) &&
                           keyTarget() == control(button);
        if (clicked || keyed) {
            return expectation(button);
        }
    }
    return std::nullopt;
}

// The outcome that the window's description gives for the texts the fields hold before the press.
Expected SoakTest::expectation(ControlId button) {
    // Only the two buttons reach this, so any button other than the speed button means the clock
    // time section.
    const Section& section = button == speedSection.button ? speedSection : clockTimeSection;
    Expected expected;
    expected.inputs = QList<ControlId>(section.inputs.begin(), section.inputs.end());
    expected.results = QList<ControlId>(section.results.begin(), section.results.end());
    // Taken before the press; an input the calculation does not write is thus expected unchanged.
    expected.inputsAfter = textsOf(expected.inputs);
    expected.resultsAfter = textsOf(expected.results);
    // Holds the bytes the views point into: it is filled completely before the views are made, so
    // no reallocation leaves a view dangling, and it must outlive section.press.
    std::vector<QByteArray> utf8;
    for (const QString& text : expected.inputsAfter) {
        utf8.push_back(text.toUtf8());
    }
    std::vector<std::string_view> texts;
    std::ranges::transform(utf8, std::back_inserter(texts), view);

    for (const Effect& effect : section.press(texts)) {
        if (const auto* write = std::get_if<WriteText>(&effect)) {
            const qsizetype input = expected.inputs.indexOf(write->field);
            // A write to an input replaces its text there, as the tenths "5" in SnelheidAK0 become
            // "50"; any other write goes to the matching result.
            QStringList& after = input >= 0 ? expected.inputsAfter : expected.resultsAfter;
            after[input >= 0 ? input : expected.results.indexOf(write->field)] =
                toQString(write->text);
        } else if (const auto* message = std::get_if<ShowMessage>(&effect)) {
            // A Warning counts as a prompt and any other icon as a failure; the dialog must offer
            // only Ok and be modal.
            expected.message =
                testing::ShownDialog{toQString(message->title), toQString(message->text),
                                     message->icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                           : QMessageBox::Critical,
                                     QMessageBox::Ok, true};
        }
    }
    return expected;
}

// The first invariant the window breaks after `event`, or an empty text.
QString SoakTest::broken(const Event& event, const std::optional<Expected>& expected,
                         const QStringList& resultsBefore) {
    // Checks run from cheap to slow and the first broken one is returned: lengths and halves, the
    // megabyte paste, messages and results, focus, then responsiveness.
    for (const InputField& input : inputFields) {
        const QString text = textOf(input.id);
        if (input.maxLength != 0 && text.size() > input.maxLength) {
            return QStringLiteral("%1 holds %2, longer than %3")
                .arg(nameOf(input.id), shown(text), QString::number(input.maxLength));
        }
        if (!isWhole(text)) {
            return QStringLiteral("%1 holds half a character: %2")
                .arg(nameOf(input.id), shown(text));
        }
    }
    // Since the field has no limit and its text was selected, anything but the exact pasted text
    // means something was lost.
    if (event.kind == EventKind::MegabytePaste && textOf(controls[event.row].id) != event.text) {
        return QStringLiteral("%1 holds %2 after the paste")
            .arg(nameOf(controls[event.row].id), shown(textOf(controls[event.row].id)));
    }

    // Results: those of the pressed button as its calculation gives them, every other one as
    // it was.
    const QList<testing::ShownDialog> dialogs = this->dialogs.take();
    // Results not written by a pressed calculation must keep the texts they had before the event.
    QStringList resultsExpected = resultsBefore;
    if (expected) {
        // The inputs must show the calculation's rewrites, and nothing else may have changed them.
        const QStringList inputsNow = textsOf(expected->inputs);
        if (inputsNow != expected->inputsAfter) {
            return QStringLiteral("inputs %1 after the press, expected %2")
                .arg(shown(inputsNow), shown(expected->inputsAfter));
        }
        for (qsizetype i = 0; i < expected->results.size(); ++i) {
            // Assumes every result of a section is one of resultFields; its position there gives
            // the index into resultsExpected.
            const auto at = std::ranges::find(resultFields, expected->results[i]);
            resultsExpected[at - resultFields.begin()] = expected->resultsAfter[i];
        }
        if (expected->message) {
            // Counted before the comparison, so a failing step is counted too.
            ++(expected->message->icon == QMessageBox::Warning ? prompts_ : failures_);
            // Exactly one dialog must have been shown, matching the expected title, text and icon.
            if (dialogs.size() != 1 || dialogs[0].title != expected->message->title ||
                dialogs[0].text != expected->message->text ||
                dialogs[0].icon != expected->message->icon ||
                dialogs[0].buttons != QMessageBox::Ok || !dialogs[0].modal) {
                return QStringLiteral("%1 message(s) instead of \"%2\": %3")
                    .arg(dialogs.size())
                    .arg(expected->message->text,
                         dialogs.isEmpty()
                             ? QString()
                             : dialogs[0].title + QStringLiteral(": ") + dialogs[0].text);
            }
        } else {
            // A press without a message must show no dialog at all.
            ++results_;
            if (!dialogs.isEmpty()) {
                return QStringLiteral("message \"%1\" after a calculation with results")
                    .arg(dialogs[0].text);
            }
        }
    } else if (!dialogs.isEmpty()) {
        // Only a press may show a message; any other event that opens one fails here.
        return QStringLiteral("message \"%1\" without a press of a button").arg(dialogs[0].text);
    }
    QStringList resultsNow;
    for (ControlId id : resultFields) {
        resultsNow << textOf(id);
    }
    // Compares all five results in resultFields order, covering both the pressed section and the
    // untouched one.
    if (resultsNow != resultsExpected) {
        return QStringLiteral("results %1, expected %2")
            .arg(shown(resultsNow), shown(resultsExpected));
    }

    // The focus: one of the stops, or nowhere.
    for (QWidget* focus : {QApplication::focusWidget(), window().focusWidget()}) {
        // Checks both the application's focus and the window's own focus widget, since they can
        // differ while the window is inactive.
        if (focus && std::ranges::none_of(focusStops,
                                          [&](ControlId stop) { return control(stop) == focus; })) {
            return QStringLiteral("the focus is on %1").arg(focus->objectName());
        }
    }

    // The program answers: no dialog is left open and a zero timer fires.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A modal left open would block the next events.
        return QStringLiteral("dialog \"%1\" is still open").arg(modal->windowTitle());
    }
    // Shared so the lambda's flag stays alive even if the timer fires after this method has
    // returned.
    const auto fired = std::make_shared<bool>(false);
    QTimer::singleShot(0, &window(), [fired] { *fired = true; });
    // Three rounds of event processing must be enough for a zero timer; a stuck event loop fails
    // here.
    for (int round = 0; round < 3 && !*fired; ++round) {
        QCoreApplication::processEvents();
    }
    if (!*fired) {
        return QStringLiteral("a zero timer did not fire");
    }
    return {};
}

void SoakTest::randomEventsKeepTheInvariants() {
    // Base 0 accepts "0x" hexadecimal, a leading-zero octal or decimal; a value that does not
    // parse gives seed 0.
    const quint32 seed = qEnvironmentVariableIsSet("KADENZO_SOAK_SEED")
                             ? qEnvironmentVariable("KADENZO_SOAK_SEED").toUInt(nullptr, 0)
                             : defaultSeed;
    // A value that does not parse gives 0, and the run then has no events.
    events_ = qEnvironmentVariableIsSet("KADENZO_SOAK_EVENTS")
                  ? qEnvironmentVariableIntValue("KADENZO_SOAK_EVENTS")
                  : defaultEvents;
    qInfo("seed 0x%08x, %d events, %d of them megabyte pastes", seed, events_, megabytePastes);
    random_.seed(seed);
    megabyteSteps_.clear();
    // k * events / 5 spaces the pastes evenly; integer division rounds each step down.
    for (int k = 1; k <= megabytePastes; ++k) {
        megabyteSteps_.push_back(k * events_ / (megabytePastes + 1));
    }

    QClipboard* clipboard = QApplication::clipboard();
    // The scope guard puts the old clipboard text back on every exit, including a QFAIL return.
    const QString clipboardBefore = clipboard->text();
    const auto restore = qScopeGuard([&] { clipboard->setText(clipboardBefore); });

    // Scans every second pixel of each control and keeps those where the window's hit test returns
    // that control itself, so points covered by children or other widgets are left out.
    for (std::size_t row = 0; row < controls.size(); ++row) {
        QWidget* widget = control(controls[row].id);
        const QRect area(widget->mapTo(&window(), QPoint(0, 0)), widget->size());
        clickPoints_[row].clear();
        for (int y = area.top(); y <= area.bottom(); y += 2) {
            for (int x = area.left(); x <= area.right(); x += 2) {
                if (window().childAt(x, y) == widget) {
                    clickPoints_[row].emplace_back(x, y);
                }
            }
        }
        // A control with no point fails the test before any event is drawn.
        QVERIFY2(!clickPoints_[row].empty(),
                 qPrintable(nameOf(controls[row].id) + QStringLiteral(" cannot be clicked")));
    }

    for (int index = 0; index < events_; ++index) {
        const Event event = nextEvent(index);
        // Read before the event, so broken can tell which results the event changed.
        QStringList resultsBefore;
        for (ControlId id : resultFields) {
            resultsBefore << textOf(id);
        }
        const std::optional<Expected> expected = pressedBy(event);
        // Named before perform, because the event can move the focus.
        const QString target =
            event.kind == EventKind::Click || event.kind == EventKind::MegabytePaste
                ? nameOf(controls[event.row].id)
                : keyTarget()->objectName();
        perform(event);
        const QString problem = broken(event, expected, resultsBefore);
        if (!problem.isEmpty()) {
            QString what =
                QStringLiteral("%1 on %2").arg(QLatin1String(kindName(event.kind)), target);
            if (!event.text.isEmpty()) {
                what += u' ' + shown(event.text);
            }
            // Typed events are named by their text; other keys also give their code and modifiers.
            if (event.key != Qt::Key_unknown && event.kind != EventKind::Type) {
                what += QStringLiteral(" (key 0x%1, modifiers 0x%2)")
                            .arg(event.key, 0, 16)
                            .arg(event.modifiers.toInt(), 0, 16);
            }
            // The message gives the seed and step, so setting KADENZO_SOAK_SEED and
            // KADENZO_SOAK_EVENTS replays the same run up to this failure.
            QFAIL(qPrintable(QStringLiteral("seed 0x%1, step %2 of %3, %4: %5")
                                 .arg(seed, 8, 16, QChar(u'0'))
                                 .arg(index)
                                 .arg(events_)
                                 .arg(what, problem)));
        }
    }
    // Shows that the run reached results, prompts and failure messages.
    qInfo("presses of a button: %d with results, %d prompts, %d failure messages", results_,
          prompts_, failures_);
}

KADENZO_WINDOW_TEST_MAIN(SoakTest)
#include "soak_test.moc"
