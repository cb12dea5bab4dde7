// A long run of random keys, pastes and clicks from a fixed seed, with the window's invariants
// checked after every event. A failure names the event's index and what it was; the same seed
// replays the same run (KADENZO_SOAK_SEED and KADENZO_SOAK_EVENTS choose another one).

#include <QClipboard>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "form/sections.hpp"
#include "qt/utf8_text.hpp"
#include "tests/qt/shown_text.hpp"
#include "tests/qt/soak_events.hpp"
#include "tests/qt/window_fixture.hpp"
#include "tests/window_behaviour/focus.hpp"
#include "tests/window_behaviour/lengths.hpp"

using namespace kadenzo;
using namespace kadenzo::soak;
using namespace kadenzo::testing::ids;

namespace {

constexpr quint32 defaultSeed = 0x4b61647a;
constexpr int defaultEvents = 30000;
// Each megabyte text makes the toolkit lay out and draw its field slowly for as long as it
// stays there; a few are enough to show that nothing is lost or stuck.
constexpr int megabytePastes = 4;

// Every result field of the window.
const std::vector<ControlId> resultFields = [] {
    std::vector<ControlId> fields = testing::speedControls.results;
    std::ranges::copy(testing::clockTimeControls.results, std::back_inserter(fields));
    return fields;
}();

// The window after a press of a section's button, as the effects of its press give it.
struct Expected {
    const Section* section = nullptr;
    QStringList inputsAfter;
    QStringList resultsAfter;
    std::optional<testing::ShownDialog> message;  // title, icon and text
    std::optional<ControlId> selected;            // focused, with its whole text selected
    std::optional<QString> description;           // of the button
};

void expect(Expected& expected, const WriteText& write) {
    const Section& section = *expected.section;
    const auto input = std::ranges::find(section.inputs, write.field);
    if (input != section.inputs.end()) {
        expected.inputsAfter[input - section.inputs.begin()] = toQString(write.text);
    } else {
        const auto result = std::ranges::find(section.results, write.field);
        expected.resultsAfter[result - section.results.begin()] = toQString(write.text);
    }
}

void expect(Expected& expected, const ShowMessage& message) {
    expected.message = testing::messageDialog(message);
}

void expect(Expected& expected, const SelectField& select) {
    expected.selected = select.field;
}

void expect(Expected& expected, const Describe& describe) {
    expected.description = toQString(describe.text);
}

}  // namespace

class SoakTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void randomEventsKeepTheInvariants();

private:
    // A kind of event, how it is made, and its share of the random events.
    struct EventKindRow {
        EventKind kind;
        const char* name;
        quint32 weight;  // 0: only at set steps (the megabyte pastes)
        Event (*make)(SoakTest& test);
    };
    static constexpr std::size_t eventKindCount = 12;
    static const std::array<EventKindRow, eventKindCount> eventKinds;
    static const char* kindName(EventKind kind);

    // What the checks after an event go by.
    struct Step {
        const Event& event;
        const std::optional<Expected>& expected;
        const QStringList& resultsBefore;
        QList<testing::ShownDialog> dialogs;  // those the event showed
    };
    using Check = QString (SoakTest::*)(const Step& step);
    static const std::array<Check, 11> checks;

    quint32 beginRun();
    void findClickPoints();
    QString performAndCheck(const Event& event);
    Event nextEvent(int index);
    std::optional<Event> megabyteStep(int index);
    Event pasted();
    Event clicked();
    Event clickOn(std::size_t row);
    void perform(const Event& event);
    QString described(const Event& event, const QString& target);
    std::optional<Expected> pressedBy(const Event& event);
    Expected expectation(const Section& section);
    void count(const Event& event, const std::optional<Expected>& expected);
    QStringList unreached() const;
    QString broken(const Step& step);

    QString inputsWithinTheirLimits(const Step& step);
    QString inputsHoldWholeCharacters(const Step& step);
    QString megabytePasteArrived(const Step& step);
    QString pressLeavesTheInputs(const Step& step);
    QString messageOnlyAsThePressGives(const Step& step);
    QString resultsOnlyFromThePress(const Step& step);
    QString fieldToCorrectSelected(const Step& step);
    QString buttonDescribesTheAnswer(const Step& step);
    QString focusOnAStop(const Step& step);
    QString noDialogLeftOpen(const Step& step);
    QString zeroTimerFires(const Step& step);

    QString textOf(ControlId id) { return box(id)->text(); }
    QString nameOf(ControlId id) { return control(id)->objectName(); }
    QStringList textsOf(std::span<const ControlId> ids);
    QWidget* keyTarget();

    QRandomGenerator random_;
    int events_ = 0;
    // What the run reached: how often each kind of event was performed, how the presses of the
    // buttons ended, and how many of them came from a key, so that a generator that never makes
    // one of them fails the run instead of leaving it untested.
    std::array<int, eventKindCount> performed_{};
    int results_ = 0;
    int prompts_ = 0;
    int failures_ = 0;
    int keyPresses_ = 0;
    // Points of the window where a click reaches each control, found by the window's own hit test.
    std::array<std::vector<QPoint>, controls.size()> clickPoints_;
    std::vector<int> megabyteSteps_;
};

const std::array<SoakTest::EventKindRow, SoakTest::eventKindCount> SoakTest::eventKinds{{
    {EventKind::Type, "type", 40, [](SoakTest& test) { return typed(test.random_); }},
    {EventKind::Paste, "paste", 6, [](SoakTest& test) { return test.pasted(); }},
    {EventKind::Tab, "Tab", 8, [](SoakTest&) { return keyEvent(EventKind::Tab, Qt::Key_Tab); }},
    {EventKind::ShiftTab, "Shift+Tab", 5,
     [](SoakTest&) { return keyEvent(EventKind::ShiftTab, Qt::Key_Backtab, Qt::ShiftModifier); }},
    {EventKind::Enter, "Enter", 2,
     [](SoakTest& test) {
         return keyEvent(EventKind::Enter,
                         test.random_.bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
     }},
    {EventKind::Escape, "Escape", 2,
     [](SoakTest&) { return keyEvent(EventKind::Escape, Qt::Key_Escape); }},
    {EventKind::Backspace, "Backspace", 6,
     [](SoakTest&) { return keyEvent(EventKind::Backspace, Qt::Key_Backspace); }},
    {EventKind::Delete, "Delete", 3,
     [](SoakTest&) { return keyEvent(EventKind::Delete, Qt::Key_Delete); }},
    {EventKind::CursorKey, "cursor key", 5,
     [](SoakTest& test) {
         static const std::array<Qt::Key, 4> keys{Qt::Key_Home, Qt::Key_End, Qt::Key_Left,
                                                  Qt::Key_Right};
         const Qt::Key key = oneOf(test.random_, keys);
         return keyEvent(EventKind::CursorKey, key,
                         test.random_.bounded(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
     }},
    // Select all, copy, cut, undo, redo, and the word deletions.
    {EventKind::ControlChord, "Ctrl chord", 5,
     [](SoakTest& test) {
         static const std::array<Qt::Key, 7> keys{Qt::Key_A,     Qt::Key_C, Qt::Key_X,
                                                  Qt::Key_Z,     Qt::Key_Y, Qt::Key_Backspace,
                                                  Qt::Key_Delete};
         return keyEvent(EventKind::ControlChord, oneOf(test.random_, keys), Qt::ControlModifier);
     }},
    {EventKind::Click, "click", 18, [](SoakTest& test) { return test.clicked(); }},
    {EventKind::MegabytePaste, "megabyte paste", 0, nullptr},
}};

const char* SoakTest::kindName(EventKind kind) {
    return std::ranges::find(eventKinds, kind, &EventKindRow::kind)->name;
}

// In the order they are checked; the first one broken fails the run.
const std::array<SoakTest::Check, 11> SoakTest::checks{
    &SoakTest::inputsWithinTheirLimits,
    &SoakTest::inputsHoldWholeCharacters,
    &SoakTest::megabytePasteArrived,
    &SoakTest::pressLeavesTheInputs,
    &SoakTest::messageOnlyAsThePressGives,
    &SoakTest::resultsOnlyFromThePress,
    &SoakTest::fieldToCorrectSelected,
    &SoakTest::buttonDescribesTheAnswer,
    &SoakTest::focusOnAStop,
    &SoakTest::noDialogLeftOpen,
    &SoakTest::zeroTimerFires,
};

QStringList SoakTest::textsOf(std::span<const ControlId> ids) {
    QStringList texts;
    for (ControlId id : ids) {
        texts << textOf(id);
    }
    return texts;
}

// Key events go where the window system sends them: the window's focus widget, also while the
// window is not active.
QWidget* SoakTest::keyTarget() {
    QWidget* focus = window().focusWidget();
    return focus ? focus : &window();
}

void SoakTest::findClickPoints() {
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
        QVERIFY2(!clickPoints_[row].empty(),
                 qPrintable(nameOf(controls[row].id) + QStringLiteral(" cannot be clicked")));
    }
}

Event SoakTest::nextEvent(int index) {
    if (std::optional<Event> event = megabyteStep(index)) {
        return *event;
    }
    return weighted(random_, eventKinds).make(*this);
}

// A megabyte paste into one of the fields without a limit, then a click that reads it.
std::optional<Event> SoakTest::megabyteStep(int index) {
    for (std::size_t k = 0; k < megabyteSteps_.size(); ++k) {
        const ControlId target = k % 2 == 0 ? SnelheidVK0 : SnelheidAK0;
        if (index == megabyteSteps_[k]) {
            Event event = clickOn(rowOf(target));
            event.kind = EventKind::MegabytePaste;
            event.text = megabyteText(random_, static_cast<int>(k));
            return event;
        }
        if (index == megabyteSteps_[k] + 1) {
            return clickOn(rowOf(BerKlokTijd));
        }
    }
    return std::nullopt;
}

// Now and then a long text into the fields without a limit.
Event SoakTest::pasted() {
    Event event;
    event.kind = EventKind::Paste;
    const QWidget* focus = window().focusWidget();
    const bool unlimited =
        focus && (focus == control(SnelheidVK0) || focus == control(SnelheidAK0));
    event.text = randomText(random_, unlimited && random_.bounded(8) == 0 ? 4096 : 40);
    return event;
}

// A quarter of the clicks on the two buttons, the rest on any of the 48 controls.
Event SoakTest::clicked() {
    const std::size_t row = random_.bounded(4) == 0
                                ? rowOf(random_.bounded(2) ? BerSnelheid : BerKlokTijd)
                                : random_.bounded(static_cast<quint32>(controls.size()));
    return clickOn(row);
}

Event SoakTest::clickOn(std::size_t row) {
    Event event;
    event.kind = EventKind::Click;
    event.row = row;
    event.point = oneOf(random_, clickPoints_[row]);
    return event;
}

void SoakTest::perform(const Event& event) {
    QWindow* window = this->window().windowHandle();
    switch (event.kind) {
        case EventKind::Type:
            QTest::sendKeyEvent(QTest::Click, window, event.key, event.text, event.modifiers);
            break;
        case EventKind::Paste:
        case EventKind::MegabytePaste:
            if (event.kind == EventKind::MegabytePaste) {
                QTest::mouseClick(window, Qt::LeftButton, {}, event.point);
                QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            }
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
    for (const Section& section : sections) {
        const ControlId button = section.button;
        const bool clicked = event.kind == EventKind::Click && event.row == rowOf(button);
        const bool keyed = (event.kind == EventKind::Enter ||
                            (event.kind == EventKind::Type && event.key == Qt::Key_Space)) &&
                           keyTarget() == control(button);
        if (clicked || keyed) {
            return expectation(section);
        }
    }
    return std::nullopt;
}

// What the section's press gives for the texts its fields hold before the press.
Expected SoakTest::expectation(const Section& section) {
    Expected expected;
    expected.section = &section;
    expected.inputsAfter = textsOf(section.inputs);
    expected.resultsAfter = textsOf(section.results);
    std::vector<QByteArray> utf8;
    for (const QString& text : expected.inputsAfter) {
        utf8.push_back(text.toUtf8());
    }
    std::vector<std::string_view> texts(utf8.size());
    std::ranges::transform(utf8, texts.begin(),
                           [](const QByteArray& bytes) { return view(bytes); });
    for (const Effect& effect : section.press(texts)) {
        std::visit([&](const auto& each) { expect(expected, each); }, effect);
    }
    return expected;
}

void SoakTest::count(const Event& event, const std::optional<Expected>& expected) {
    ++performed_[std::ranges::find(eventKinds, event.kind, &EventKindRow::kind) -
                 eventKinds.begin()];
    if (!expected) {
        return;
    }
    if (!expected->message) {
        ++results_;
    } else if (expected->message->icon == QMessageBox::Warning) {
        ++prompts_;
    } else {
        ++failures_;
    }
    keyPresses_ += event.kind != EventKind::Click;
}

QStringList SoakTest::unreached() const {
    QStringList never;
    for (std::size_t k = 0; k < eventKinds.size(); ++k) {
        if (performed_[k] == 0) {
            never << QLatin1String(eventKinds[k].name);
        }
    }
    const std::array<std::pair<int, const char*>, 4> outcomes{{
        {results_, "a press with results"},
        {prompts_, "a prompt"},
        {failures_, "a failure message"},
        {keyPresses_, "a press by a key"},
    }};
    for (const auto& [times, outcome] : outcomes) {
        if (times == 0) {
            never << QLatin1String(outcome);
        }
    }
    return never;
}

// The first invariant the window breaks after the step's event, or an empty text.
QString SoakTest::broken(const Step& step) {
    for (Check check : checks) {
        if (QString problem = (this->*check)(step); !problem.isEmpty()) {
            return problem;
        }
    }
    return {};
}

QString SoakTest::inputsWithinTheirLimits(const Step&) {
    for (const testing::InputLimit& input : testing::inputLimits) {
        const QString text = textOf(input.field);
        if (input.places && text.size() > *input.places) {
            return QStringLiteral("%1 holds %2, longer than %3")
                .arg(nameOf(input.field), shown(text), QString::number(*input.places));
        }
    }
    return {};
}

QString SoakTest::inputsHoldWholeCharacters(const Step&) {
    for (const testing::InputLimit& input : testing::inputLimits) {
        const QString text = textOf(input.field);
        if (!isWhole(text)) {
            return QStringLiteral("%1 holds half a character: %2")
                .arg(nameOf(input.field), shown(text));
        }
    }
    return {};
}

QString SoakTest::megabytePasteArrived(const Step& step) {
    const Event& event = step.event;
    if (event.kind != EventKind::MegabytePaste) {
        return {};
    }
    const ControlId target = controls[event.row].id;
    if (textOf(target) != event.text) {
        return QStringLiteral("%1 holds %2 after the paste")
            .arg(nameOf(target), shown(textOf(target)));
    }
    return {};
}

QString SoakTest::pressLeavesTheInputs(const Step& step) {
    if (!step.expected) {
        return {};
    }
    const QStringList inputsNow = textsOf(step.expected->section->inputs);
    if (inputsNow != step.expected->inputsAfter) {
        return QStringLiteral("inputs %1 after the press, expected %2")
            .arg(shown(inputsNow), shown(step.expected->inputsAfter));
    }
    return {};
}

// The one message of a press where its calculation gives one, and no other message.
QString SoakTest::messageOnlyAsThePressGives(const Step& step) {
    const QList<testing::ShownDialog>& dialogs = step.dialogs;
    if (!step.expected) {
        return dialogs.isEmpty() ? QString()
                                 : QStringLiteral("message \"%1\" without a press of a button")
                                       .arg(dialogs[0].text);
    }
    const std::optional<testing::ShownDialog>& message = step.expected->message;
    if (!message) {
        return dialogs.isEmpty() ? QString()
                                 : QStringLiteral("message \"%1\" after a calculation with results")
                                       .arg(dialogs[0].text);
    }
    return testing::differenceFrom(dialogs, *message);
}

// Results: those of the pressed button as its calculation gives them, every other one as it was.
QString SoakTest::resultsOnlyFromThePress(const Step& step) {
    QStringList resultsExpected = step.resultsBefore;
    if (step.expected) {
        for (std::size_t i = 0; i < step.expected->section->results.size(); ++i) {
            const auto at = std::ranges::find(resultFields, step.expected->section->results[i]);
            resultsExpected[at - resultFields.begin()] =
                step.expected->resultsAfter[static_cast<qsizetype>(i)];
        }
    }
    const QStringList resultsNow = textsOf(resultFields);
    if (resultsNow != resultsExpected) {
        return QStringLiteral("results %1, expected %2")
            .arg(shown(resultsNow), shown(resultsExpected));
    }
    return {};
}

// After a message about a field, the field has the focus and its whole text is selected.
QString SoakTest::fieldToCorrectSelected(const Step& step) {
    if (!step.expected || !step.expected->selected) {
        return {};
    }
    const QLineEdit* field = box(*step.expected->selected);
    if (const QWidget* focus = window().focusWidget(); focus != field) {
        return QStringLiteral("the focus is on %1 after the message, expected on %2")
            .arg(focus ? focus->objectName() : QStringLiteral("nothing"), field->objectName());
    }
    if (field->selectedText() != field->text()) {
        return QStringLiteral("%1 has %2 selected after the message, expected all of %3")
            .arg(field->objectName(), shown(field->selectedText()), shown(field->text()));
    }
    return {};
}

// The pressed button tells a screen reader the answer, or nothing after a message.
QString SoakTest::buttonDescribesTheAnswer(const Step& step) {
    if (!step.expected || !step.expected->description) {
        return {};
    }
    const QString description = control(step.expected->section->button)->accessibleDescription();
    if (description != *step.expected->description) {
        return QStringLiteral("the button describes %1, expected %2")
            .arg(shown(description), shown(*step.expected->description));
    }
    return {};
}

// The focus: one of the stops, or nowhere.
QString SoakTest::focusOnAStop(const Step&) {
    for (QWidget* focus : {QApplication::focusWidget(), window().focusWidget()}) {
        if (focus && std::ranges::none_of(testing::focusStops,
                                          [&](ControlId stop) { return control(stop) == focus; })) {
            return QStringLiteral("the focus is on %1").arg(focus->objectName());
        }
    }
    return {};
}

QString SoakTest::noDialogLeftOpen(const Step&) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return QStringLiteral("dialog \"%1\" is still open").arg(modal->windowTitle());
    }
    return {};
}

// The program answers.
QString SoakTest::zeroTimerFires(const Step&) {
    const auto fired = std::make_shared<bool>(false);
    QTimer::singleShot(0, &window(), [fired] { *fired = true; });
    for (int round = 0; round < 3 && !*fired; ++round) {
        QCoreApplication::processEvents();
    }
    return *fired ? QString() : QStringLiteral("a zero timer did not fire");
}

// The event for a failure message: its kind, the control it went to, and what it carried.
QString SoakTest::described(const Event& event, const QString& target) {
    QString what = QStringLiteral("%1 on %2").arg(QLatin1String(kindName(event.kind)), target);
    if (!event.text.isEmpty()) {
        what += u' ' + shown(event.text);
    }
    if (event.key != Qt::Key_unknown && event.kind != EventKind::Type) {
        what += QStringLiteral(" (key 0x%1, modifiers 0x%2)")
                    .arg(event.key, 0, 16)
                    .arg(event.modifiers.toInt(), 0, 16);
    }
    return what;
}

// Reads the seed and the number of events, and sets the random generator and the megabyte steps.
quint32 SoakTest::beginRun() {
    const quint32 seed = qEnvironmentVariableIsSet("KADENZO_SOAK_SEED")
                             ? qEnvironmentVariable("KADENZO_SOAK_SEED").toUInt(nullptr, 0)
                             : defaultSeed;
    events_ = qEnvironmentVariableIsSet("KADENZO_SOAK_EVENTS")
                  ? qEnvironmentVariableIntValue("KADENZO_SOAK_EVENTS")
                  : defaultEvents;
    qInfo("seed 0x%08x, %d events, %d of them megabyte pastes", seed, events_, megabytePastes);
    random_.seed(seed);
    megabyteSteps_.clear();
    for (int k = 1; k <= megabytePastes; ++k) {
        megabyteSteps_.push_back(k * events_ / (megabytePastes + 1));
    }
    return seed;
}

// Performs the event; the first invariant the window then breaks, with the event, or nothing.
QString SoakTest::performAndCheck(const Event& event) {
    const QStringList resultsBefore = textsOf(resultFields);
    const std::optional<Expected> expected = pressedBy(event);
    const QString target = event.kind == EventKind::Click || event.kind == EventKind::MegabytePaste
                               ? nameOf(controls[event.row].id)
                               : keyTarget()->objectName();
    perform(event);
    count(event, expected);
    const QString problem = broken({event, expected, resultsBefore, dialogs.take()});
    return problem.isEmpty() ? problem : described(event, target) + QStringLiteral(": ") + problem;
}

void SoakTest::randomEventsKeepTheInvariants() {
    const quint32 seed = beginRun();
    QClipboard* clipboard = QApplication::clipboard();
    const QString clipboardBefore = clipboard->text();
    const auto restore = qScopeGuard([&] { clipboard->setText(clipboardBefore); });
    findClickPoints();
    if (QTest::currentTestFailed()) {
        return;
    }

    for (int index = 0; index < events_; ++index) {
        const QString problem = performAndCheck(nextEvent(index));
        if (!problem.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed 0x%1, step %2 of %3, %4")
                                 .arg(seed, 8, 16, QChar(u'0'))
                                 .arg(index)
                                 .arg(events_)
                                 .arg(problem)));
        }
    }
    qInfo("presses of a button: %d with results, %d prompts, %d failure messages; %d by a key",
          results_, prompts_, failures_, keyPresses_);
    const QStringList never = unreached();
    QVERIFY2(never.isEmpty(),
             qPrintable(QStringLiteral("seed 0x%1, %2 events: the run never reached %3")
                            .arg(seed, 8, 16, QChar(u'0'))
                            .arg(events_)
                            .arg(never.join(QStringLiteral(", ")))));
}

KADENZO_WINDOW_TEST_MAIN(SoakTest)
#include "soak_test.moc"
