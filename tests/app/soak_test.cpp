// A long run of random keys, pastes and clicks from a fixed seed, with the window's invariants
// checked after every event. A failure names the event's index and what it was; the same seed
// replays the same run (KADENZO_SOAK_SEED and KADENZO_SOAK_EVENTS choose another one).

#include <QClipboard>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "clock_time.hpp"
#include "messages.hpp"
#include "qstring_view.hpp"
#include "shown_text.hpp"
#include "soak_events.hpp"
#include "speed.hpp"
#include "window_fixture.hpp"

using namespace kadenzo;
using namespace kadenzo::soak;

namespace {

constexpr quint32 defaultSeed = 0x4b61647a;
constexpr int defaultEvents = 30000;
// Each megabyte text makes the toolkit lay out and draw its field slowly for as long as it
// stays there; a few are enough to show that nothing is lost or stuck.
constexpr int megabytePastes = 4;

struct InputField {
    ControlId id;
    int maxLength;  // 0: none
};

// Worked out by hand: two places for kilometres, hours, minutes and seconds, three for metres,
// and any number for the speed in whole km/h and hundredths.
const std::array<InputField, 9> inputFields{{
    {field::AfgelegdKM0, 2},
    {field::AfgelegdMtr0, 3},
    {field::KlokTijdHr1, 2},
    {field::KlokTijdMin2, 2},
    {field::KlokTijdSec3, 2},
    {field::AfgelegdKM1, 2},
    {field::AfgelegdMtr1, 3},
    {field::SnelheidVK0, 0},
    {field::SnelheidAK0, 0},
}};

const std::array<ControlId, 11> focusStops{
    field::AfgelegdKM0,  field::AfgelegdMtr0,  field::KlokTijdHr1,   field::KlokTijdMin2,
    field::KlokTijdSec3, control::BerSnelheid, field::AfgelegdKM1,   field::AfgelegdMtr1,
    field::SnelheidVK0,  field::SnelheidAK0,   control::BerKlokTijd,
};

const std::array<ControlId, 5> resultFields{control::BerSnelheidVK4, control::BerSnelheidAK1,
                                            control::BerKlokTijdHr0, control::BerKlokTijdMin0,
                                            control::BerKlokTijdSec0};

const std::array<ControlId, 5> speedInputs{field::AfgelegdKM0, field::AfgelegdMtr0,
                                           field::KlokTijdHr1, field::KlokTijdMin2,
                                           field::KlokTijdSec3};
const std::array<ControlId, 2> speedResults{control::BerSnelheidVK4, control::BerSnelheidAK1};
const std::array<ControlId, 4> clockTimeInputs{field::AfgelegdKM1, field::AfgelegdMtr1,
                                               field::SnelheidVK0, field::SnelheidAK0};
const std::array<ControlId, 3> clockTimeResults{control::BerKlokTijdHr0, control::BerKlokTijdMin0,
                                                control::BerKlokTijdSec0};

// What one of the calculations leaves behind when its button is pressed.
struct Expected {
    std::span<const ControlId> inputs;
    std::span<const ControlId> results;
    QStringList inputsAfter;
    QStringList resultsAfter;
    std::optional<testing::ShownDialog> message;  // title, icon and text
};

testing::ShownDialog failureMessage(const Failure& failure) {
    return {"Kadenzo", failureText(failure), QMessageBox::Critical, QMessageBox::Ok, true};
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
    static const std::array<EventKindRow, 12> eventKinds;
    static const char* kindName(EventKind kind);

    // What the checks after an event go by.
    struct Step {
        const Event& event;
        const std::optional<Expected>& expected;
        const QStringList& resultsBefore;
        QList<testing::ShownDialog> dialogs;  // those the event showed
    };
    using Check = QString (SoakTest::*)(const Step& step);
    static const std::array<Check, 9> checks;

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
    Expected expectation(ControlId button);
    void count(const Expected& expected);
    QString broken(const Step& step);

    QString inputsWithinTheirLimits(const Step& step);
    QString inputsHoldWholeCharacters(const Step& step);
    QString megabytePasteArrived(const Step& step);
    QString pressLeavesTheInputs(const Step& step);
    QString messageOnlyAsThePressGives(const Step& step);
    QString resultsOnlyFromThePress(const Step& step);
    QString focusOnAStop(const Step& step);
    QString noDialogLeftOpen(const Step& step);
    QString zeroTimerFires(const Step& step);

    QString textOf(ControlId id) { return box(id)->text(); }
    QString nameOf(ControlId id) { return control(id)->objectName(); }
    QStringList textsOf(std::span<const ControlId> ids);
    QWidget* keyTarget();

    QRandomGenerator random_;
    int events_ = 0;
    // How the presses of the buttons ended, to show that the run reaches every kind of outcome.
    int results_ = 0;
    int prompts_ = 0;
    int failures_ = 0;
    // Points of the window where a click reaches each control, found by the window's own hit test.
    std::array<std::vector<QPoint>, controls.size()> clickPoints_;
    std::vector<int> megabyteSteps_;
};

const std::array<SoakTest::EventKindRow, 12> SoakTest::eventKinds{{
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
const std::array<SoakTest::Check, 9> SoakTest::checks{
    &SoakTest::inputsWithinTheirLimits,
    &SoakTest::inputsHoldWholeCharacters,
    &SoakTest::megabytePasteArrived,
    &SoakTest::pressLeavesTheInputs,
    &SoakTest::messageOnlyAsThePressGives,
    &SoakTest::resultsOnlyFromThePress,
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
        const ControlId target = k % 2 == 0 ? field::SnelheidVK0 : field::SnelheidAK0;
        if (index == megabyteSteps_[k]) {
            Event event = clickOn(rowOf(target));
            event.kind = EventKind::MegabytePaste;
            event.text = megabyteText(random_, static_cast<int>(k));
            return event;
        }
        if (index == megabyteSteps_[k] + 1) {
            return clickOn(rowOf(control::BerKlokTijd));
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
        focus && (focus == control(field::SnelheidVK0) || focus == control(field::SnelheidAK0));
    event.text = randomText(random_, unlimited && random_.bounded(8) == 0 ? 4096 : 40);
    return event;
}

// A quarter of the clicks on the two buttons, the rest on any of the 48 controls.
Event SoakTest::clicked() {
    const std::size_t row =
        random_.bounded(4) == 0
            ? rowOf(random_.bounded(2) ? control::BerSnelheid : control::BerKlokTijd)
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

// A click on a button presses it, and so does a blank typed while it has the focus; nothing else
// does.
std::optional<Expected> SoakTest::pressedBy(const Event& event) {
    for (ControlId button : {control::BerSnelheid, control::BerKlokTijd}) {
        const bool clicked = event.kind == EventKind::Click && event.row == rowOf(button);
        const bool spaced = event.kind == EventKind::Type && event.key == Qt::Key_Space &&
                            keyTarget() == control(button);
        if (clicked || spaced) {
            return expectation(button);
        }
    }
    return std::nullopt;
}

// The outcome from the calculations themselves, on the texts the fields hold before the press.
Expected SoakTest::expectation(ControlId button) {
    Expected expected;
    const bool speed = button == control::BerSnelheid;
    expected.inputs = speed ? std::span<const ControlId>(speedInputs) : clockTimeInputs;
    expected.results = speed ? std::span<const ControlId>(speedResults) : clockTimeResults;
    expected.inputsAfter = textsOf(expected.inputs);
    expected.resultsAfter = textsOf(expected.results);
    QList<QByteArray> utf8;
    for (const QString& text : expected.inputsAfter) {
        utf8 << text.toUtf8();
    }
    const auto view = [&](qsizetype i) {
        return std::string_view(utf8[i].constData(), static_cast<std::size_t>(utf8[i].size()));
    };

    if (speed) {
        const SpeedOutcome outcome = calculateSpeed({view(0), view(1), view(2), view(3), view(4)});
        if (const auto* result = std::get_if<SpeedResult>(&outcome)) {
            expected.resultsAfter = {toQString(result->whole), toQString(result->hundredths)};
        } else if (const auto* error = std::get_if<InputError>(&outcome)) {
            expected.message =
                testing::ShownDialog{"Gegevens invoer fout", toQString(error->prompt),
                                     QMessageBox::Warning, QMessageBox::Ok, true};
        } else {
            expected.message = failureMessage(std::get<Failure>(outcome));
        }
        return expected;
    }
    const ClockTimeOutcome outcome = calculateClockTime({view(0), view(1), view(2), view(3)});
    if (outcome.rewrittenHundredths) {
        expected.inputsAfter[3] = toQString(*outcome.rewrittenHundredths);
    }
    if (const auto* result = std::get_if<ClockTimeResult>(&outcome.result)) {
        expected.resultsAfter = {toQString(result->hours), toQString(result->minutes),
                                 toQString(result->seconds)};
    } else {
        expected.message = failureMessage(std::get<Failure>(outcome.result));
    }
    return expected;
}

void SoakTest::count(const Expected& expected) {
    if (!expected.message) {
        ++results_;
    } else if (expected.message->icon == QMessageBox::Warning) {
        ++prompts_;
    } else {
        ++failures_;
    }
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
    for (const InputField& input : inputFields) {
        const QString text = textOf(input.id);
        if (input.maxLength != 0 && text.size() > input.maxLength) {
            return QStringLiteral("%1 holds %2, longer than %3")
                .arg(nameOf(input.id), shown(text), QString::number(input.maxLength));
        }
    }
    return {};
}

QString SoakTest::inputsHoldWholeCharacters(const Step&) {
    for (const InputField& input : inputFields) {
        const QString text = textOf(input.id);
        if (!isWhole(text)) {
            return QStringLiteral("%1 holds half a character: %2")
                .arg(nameOf(input.id), shown(text));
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
    const QStringList inputsNow = textsOf(step.expected->inputs);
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
    if (dialogs.size() != 1 || dialogs[0].title != message->title ||
        dialogs[0].text != message->text || dialogs[0].icon != message->icon ||
        dialogs[0].buttons != QMessageBox::Ok || !dialogs[0].modal) {
        return QStringLiteral("%1 message(s) instead of \"%2\": %3")
            .arg(dialogs.size())
            .arg(message->text, dialogs.isEmpty()
                                    ? QString()
                                    : dialogs[0].title + QStringLiteral(": ") + dialogs[0].text);
    }
    return {};
}

// Results: those of the pressed button as its calculation gives them, every other one as it was.
QString SoakTest::resultsOnlyFromThePress(const Step& step) {
    QStringList resultsExpected = step.resultsBefore;
    if (step.expected) {
        for (std::size_t i = 0; i < step.expected->results.size(); ++i) {
            const auto at = std::ranges::find(resultFields, step.expected->results[i]);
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

// The focus: one of the stops, or nowhere.
QString SoakTest::focusOnAStop(const Step&) {
    for (QWidget* focus : {QApplication::focusWidget(), window().focusWidget()}) {
        if (focus && std::ranges::none_of(focusStops,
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
    if (expected) {
        count(*expected);
    }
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
    qInfo("presses of a button: %d with results, %d prompts, %d failure messages", results_,
          prompts_, failures_);
}

KADENZO_WINDOW_TEST_MAIN(SoakTest)
#include "soak_test.moc"
