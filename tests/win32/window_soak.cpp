// A long run of random keys, pastes and clicks from a fixed seed, sent to Kadenzo.exe as real
// input, with the window checked after every event: a press of a button against the form's
// effects for the texts the window then held, and every other event against the window's
// invariants. A failure names the event's index and what it was; the same seed replays the same
// run (KADENZO_SOAK_SEED and KADENZO_SOAK_EVENTS choose another one). A run that never reached
// some kind of event or outcome fails too.
//
// Usage: window_soak <Kadenzo.exe>

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "form/controls.hpp"
#include "form/sections.hpp"
#include "tests/win32/kadenzo_process.hpp"
#include "tests/win32/soak_events.hpp"
#include "tests/window_behaviour/focus.hpp"
#include "tests/window_behaviour/lengths.hpp"
#include "win32/utf8_text.hpp"

using namespace kadenzo;
using namespace kadenzo::soak;
using namespace kadenzo::testing;

namespace {

constexpr std::uint32_t defaultSeed = 0x4b61647a;
constexpr int defaultEvents = 10000;

// Every result field of the window.
const std::vector<ControlId> resultFields = [] {
    std::vector<ControlId> fields = speedControls.results;
    fields.insert(fields.end(), clockTimeControls.results.begin(), clockTimeControls.results.end());
    return fields;
}();

// The window after a press of a section's button, as the effects of its press give it.
struct Expected {
    const Section* section = nullptr;
    std::vector<std::wstring> inputsAfter;
    std::vector<std::wstring> resultsAfter;
    std::optional<ShownMessage> message;
    std::optional<ControlId> selected;  // focused, with its whole text selected
};

// How a message box is closed: by each key that closes it, or a click on its OK button.
enum class Closing { Enter, Space, Escape, Click };
constexpr std::array<const char*, 4> closingNames{"Enter", "Space", "Escape", "a click on OK"};

// A text for a failure message: control characters as escapes, and at most its first 40 units.
std::string shown(const std::wstring& text) {
    constexpr std::size_t longest = 40;
    std::string quoted = "\"";
    std::wstring run;
    for (wchar_t character : text.substr(0, longest)) {
        if (character < L' ' || character == 0x7f) {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02x",
                          static_cast<unsigned>(character));
            quoted += toUtf8(run) + escaped.data();
            run.clear();
        } else {
            run += character;
        }
    }
    return quoted + toUtf8(run) + (text.size() > longest ? "\"..." : "\"");
}

std::string shown(const std::vector<std::wstring>& texts) {
    std::string all;
    for (const std::wstring& text : texts) {
        all += (all.empty() ? "" : ", ") + shown(text);
    }
    return "[" + all + "]";
}

// Half of a UTF-16 pair without the other half.
bool holdsHalfACharacter(const std::wstring& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        if (IS_HIGH_SURROGATE(unit) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1])) {
            ++i;
        } else if (IS_HIGH_SURROGATE(unit) || IS_LOW_SURROGATE(unit)) {
            return true;
        }
    }
    return false;
}

std::uint32_t fromEnvironment(const char* name, std::uint32_t fallback) {
    const char* value = std::getenv(name);
    return value == nullptr ? fallback
                            : static_cast<std::uint32_t>(std::strtoul(value, nullptr, 0));
}

// The event, and what went wrong after it.
std::string failed(std::string event, const std::string& problem) {
    event += ": ";
    event += problem;
    return event;
}

class Soak {
public:
    Soak(const KadenzoProcess& kadenzo, std::uint32_t seed) : kadenzo_(kadenzo), random_(seed) {}

    // The first problem of the run, naming the event; empty if there was none.
    std::string run(int events);
    // What the run never reached; empty if it reached every kind of event and outcome.
    std::vector<std::string> unreached() const;
    void printCounts() const;

private:
    // A kind of event, how it is made, and its share of the random events.
    struct EventKindRow {
        EventKind kind;
        const char* name;
        std::uint32_t weight;
        Event (*make)(Soak& soak);
    };
    static const std::array<EventKindRow, 12> eventKinds;

    // What the checks after an event go by.
    struct Step {
        const std::optional<Expected>& expected;
        const std::vector<std::wstring>& resultsBefore;
        std::optional<ShownMessage> message;  // the one the event showed
    };
    using Check = std::string (Soak::*)(const Step& step) const;
    static const std::array<Check, 7> checks;

    Event clicked();
    Event pasted();
    std::string targetOf(const Event& event) const;
    POINT screenPointOf(const Event& event) const;
    bool perform(const Event& event);
    std::optional<Expected> pressedBy(const Event& event) const;
    Expected expectation(const Section& section) const;
    std::string closeMessage(HWND box);
    void count(const Event& event, const std::optional<Expected>& expected);

    std::string inputsWithinTheirLimits(const Step& step) const;
    std::string inputsHoldWholeCharacters(const Step& step) const;
    std::string pressLeavesTheInputs(const Step& step) const;
    std::string messageOnlyAsThePressGives(const Step& step) const;
    std::string resultsOnlyFromThePress(const Step& step) const;
    std::string fieldToCorrectSelected(const Step& step) const;
    std::string focusOnAStop(const Step& step) const;

    // What the text boxes hold, as read after the last event: nothing changes the window
    // between events.
    void readTexts();
    const std::wstring& textOf(ControlId id) const { return texts_[rowOf(id)]; }
    std::vector<std::wstring> textsOf(const std::vector<ControlId>& ids) const;
    std::string focusName() const;

    const KadenzoProcess& kadenzo_;
    Random random_;
    std::array<std::wstring, controls.size()> texts_;
    // What the run reached: how often each kind of event was performed, how the presses of the
    // buttons ended, how they came, and how the messages were closed, so that a generator that
    // never makes one of them fails the run instead of leaving it untested.
    std::array<int, eventKinds.size()> performed_{};
    int results_ = 0;
    int prompts_ = 0;
    int failures_ = 0;
    int keyPresses_ = 0;
    int clickPresses_ = 0;
    std::array<int, closingNames.size()> closings_{};
};

const std::array<Soak::EventKindRow, 12> Soak::eventKinds{{
    {EventKind::Type, "type", 40, [](Soak& soak) { return typed(soak.random_); }},
    {EventKind::Paste, "paste", 6, [](Soak& soak) { return soak.pasted(); }},
    {EventKind::Tab, "Tab", 8, [](Soak&) { return keyEvent(EventKind::Tab, VK_TAB); }},
    {EventKind::ShiftTab, "Shift+Tab", 5,
     [](Soak&) { return keyEvent(EventKind::ShiftTab, VK_TAB, true); }},
    {EventKind::Enter, "Enter", 3,
     [](Soak& soak) {
         Event event = keyEvent(EventKind::Enter, VK_RETURN);
         event.keypad = below(soak.random_, 2) == 0;
         return event;
     }},
    {EventKind::Space, "Space", 3, [](Soak&) { return keyEvent(EventKind::Space, VK_SPACE); }},
    {EventKind::Escape, "Escape", 2, [](Soak&) { return keyEvent(EventKind::Escape, VK_ESCAPE); }},
    {EventKind::Backspace, "Backspace", 6,
     [](Soak&) { return keyEvent(EventKind::Backspace, VK_BACK); }},
    {EventKind::Delete, "Delete", 3, [](Soak&) { return keyEvent(EventKind::Delete, VK_DELETE); }},
    {EventKind::CursorKey, "cursor key", 5,
     [](Soak& soak) {
         static constexpr std::array<WORD, 4> keys{VK_HOME, VK_END, VK_LEFT, VK_RIGHT};
         return keyEvent(EventKind::CursorKey, oneOf(soak.random_, keys),
                         below(soak.random_, 4) == 0);
     }},
    // Select all, copy, cut, undo, and the word deletions.
    {EventKind::ControlChord, "Ctrl chord", 5,
     [](Soak& soak) {
         static constexpr std::array<WORD, 6> keys{'A', 'C', 'X', 'Z', VK_BACK, VK_DELETE};
         return keyEvent(EventKind::ControlChord, oneOf(soak.random_, keys), false, true);
     }},
    {EventKind::Click, "click", 18, [](Soak& soak) { return soak.clicked(); }},
}};

// In the order they are checked; the first one broken fails the run.
const std::array<Soak::Check, 7> Soak::checks{
    &Soak::inputsWithinTheirLimits,
    &Soak::inputsHoldWholeCharacters,
    &Soak::pressLeavesTheInputs,
    &Soak::messageOnlyAsThePressGives,
    &Soak::resultsOnlyFromThePress,
    &Soak::fieldToCorrectSelected,
    &Soak::focusOnAStop,
};

void Soak::readTexts() {
    for (std::size_t row = 0; row < controls.size(); ++row) {
        if (controls[row].kind == ControlKind::TextBox) {
            texts_[row] = kadenzo_.text(controls[row].id);
        }
    }
}

std::vector<std::wstring> Soak::textsOf(const std::vector<ControlId>& ids) const {
    std::vector<std::wstring> texts;
    texts.reserve(ids.size());
    for (ControlId id : ids) {
        texts.push_back(textOf(id));
    }
    return texts;
}

// The name of the control that has the focus, as the table calls it.
std::string Soak::focusName() const {
    HWND focus = kadenzo_.focused();
    for (const ControlEntry& entry : controls) {
        if (kadenzo_.control(entry.id) == focus) {
            return controlName(entry.id);
        }
    }
    return focus == nullptr ? "nothing" : "a window outside the table";
}

// A quarter of the clicks on the two buttons, the rest on any of the 48 controls, each at a
// point of its own.
Event Soak::clicked() {
    Event event;
    event.kind = EventKind::Click;
    event.row = below(random_, 4) == 0
                    ? rowOf(below(random_, 2) ? speedControls.button : clockTimeControls.button)
                    : below(random_, static_cast<std::uint32_t>(controls.size()));
    RECT area;
    GetClientRect(kadenzo_.control(controls[event.row].id), &area);
    event.point = {static_cast<LONG>(below(random_, static_cast<std::uint32_t>(area.right))),
                   static_cast<LONG>(below(random_, static_cast<std::uint32_t>(area.bottom)))};
    return event;
}

// Now and then a long text into the fields without a limit.
Event Soak::pasted() {
    Event event;
    event.kind = EventKind::Paste;
    const HWND focus = kadenzo_.focused();
    const bool unlimited =
        focus == kadenzo_.control(ids::SnelheidVK0) || focus == kadenzo_.control(ids::SnelheidAK0);
    event.text = randomText(random_, unlimited && below(random_, 8) == 0 ? 4096 : 40);
    return event;
}

POINT Soak::screenPointOf(const Event& event) const {
    POINT point = event.point;
    ClientToScreen(kadenzo_.control(controls[event.row].id), &point);
    return point;
}

std::string Soak::targetOf(const Event& event) const {
    return event.kind == EventKind::Click ? controlName(controls[event.row].id) : focusName();
}

bool Soak::perform(const Event& event) {
    switch (event.kind) {
        case EventKind::Type:
            return kadenzo_.typeAndWait(event.text);
        case EventKind::Paste:
            kadenzo_.putOnClipboard(event.text);
            return kadenzo_.keyAndWait('V', false, true, false);
        case EventKind::Click:
            return kadenzo_.clickAndWait(screenPointOf(event));
        default:
            return kadenzo_.keyAndWait(event.virtualKey, event.shift, event.control, event.keypad);
    }
}

// A click on a button presses it, and so do Space, Return and the keypad's Enter while it has
// the focus; nothing else does.
std::optional<Expected> Soak::pressedBy(const Event& event) const {
    for (const Section& section : sections) {
        HWND button = kadenzo_.control(section.button);
        const bool clicked =
            event.kind == EventKind::Click && WindowFromPoint(screenPointOf(event)) == button;
        const bool keyed = (event.kind == EventKind::Enter || event.kind == EventKind::Space) &&
                           kadenzo_.focused() == button;
        if (clicked || keyed) {
            return expectation(section);
        }
    }
    return std::nullopt;
}

// What the section's press gives for the texts its fields hold before the press.
Expected Soak::expectation(const Section& section) const {
    const SectionControls& controls = sectionOf(section.button);
    Expected expected;
    expected.section = &section;
    expected.inputsAfter = textsOf(controls.inputs);
    expected.resultsAfter = textsOf(controls.results);
    std::vector<std::string> utf8;
    for (const std::wstring& text : expected.inputsAfter) {
        utf8.push_back(toUtf8(text));
    }
    const std::vector<std::string_view> texts(utf8.begin(), utf8.end());
    for (const Effect& effect : section.press(texts)) {
        if (const auto* write = std::get_if<WriteText>(&effect)) {
            // A press writes its results, and may write an input back as it read it.
            const auto input = std::ranges::find(controls.inputs, write->field);
            const auto result = std::ranges::find(controls.results, write->field);
            if (input != controls.inputs.end()) {
                expected.inputsAfter[input - controls.inputs.begin()] = toWide(write->text);
            } else {
                expected.resultsAfter[result - controls.results.begin()] = toWide(write->text);
            }
        } else if (const auto* message = std::get_if<ShowMessage>(&effect)) {
            expected.message =
                ShownMessage{toWide(message->title), toWide(message->text), message->icon};
        } else if (const auto* select = std::get_if<SelectField>(&effect)) {
            expected.selected = select->field;
        }
    }
    return expected;
}

// Closes the box as a user would, in one of the ways at random; what went wrong, or nothing.
std::string Soak::closeMessage(HWND box) {
    const auto closing = static_cast<Closing>(below(random_, closingNames.size()));
    ++closings_[static_cast<std::size_t>(closing)];
    bool taken = false;
    switch (closing) {
        case Closing::Enter:
            taken = kadenzo_.keyAndWait(VK_RETURN, false, false, false);
            break;
        case Closing::Space:
            taken = kadenzo_.keyAndWait(VK_SPACE, false, false, false);
            break;
        case Closing::Escape:
            taken = kadenzo_.keyAndWait(VK_ESCAPE, false, false, false);
            break;
        case Closing::Click: {
            RECT ok;
            GetWindowRect(GetDlgItem(box, IDOK), &ok);
            taken = kadenzo_.clickAndWait({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
            break;
        }
    }
    const std::string way = closingNames[static_cast<std::size_t>(closing)];
    if (!taken) {
        return "the program did not take " + way + " on its message in time";
    }
    if (IsWindow(box)) {
        kadenzo_.close(box);
        return "the message stayed open after " + way;
    }
    return {};
}

void Soak::count(const Event& event, const std::optional<Expected>& expected) {
    ++performed_[static_cast<std::size_t>(
        std::ranges::find(eventKinds, event.kind, &EventKindRow::kind) - eventKinds.begin())];
    if (!expected) {
        return;
    }
    if (!expected->message) {
        ++results_;
    } else if (expected->message->icon == MessageIcon::Warning) {
        ++prompts_;
    } else {
        ++failures_;
    }
    ++(event.kind == EventKind::Click ? clickPresses_ : keyPresses_);
}

std::string Soak::inputsWithinTheirLimits(const Step&) const {
    for (const InputLimit& input : inputLimits) {
        const std::wstring& text = textOf(input.field);
        if (input.places && text.size() > static_cast<std::size_t>(*input.places)) {
            return controlName(input.field) + " holds " + shown(text) + ", longer than " +
                   std::to_string(*input.places);
        }
    }
    return {};
}

std::string Soak::inputsHoldWholeCharacters(const Step&) const {
    for (const InputLimit& input : inputLimits) {
        const std::wstring& text = textOf(input.field);
        if (holdsHalfACharacter(text)) {
            return controlName(input.field) + " holds half a character: " + shown(text);
        }
    }
    return {};
}

std::string Soak::pressLeavesTheInputs(const Step& step) const {
    if (!step.expected) {
        return {};
    }
    const auto inputsNow = textsOf(sectionOf(step.expected->section->button).inputs);
    if (inputsNow != step.expected->inputsAfter) {
        return "inputs " + shown(inputsNow) + " after the press, expected " +
               shown(step.expected->inputsAfter);
    }
    return {};
}

// The one message of a press where its calculation gives one, and no other message.
std::string Soak::messageOnlyAsThePressGives(const Step& step) const {
    const std::optional<ShownMessage>& want = step.expected ? step.expected->message : std::nullopt;
    const std::optional<ShownMessage>& got = step.message;
    if (!got && !want) {
        return {};
    }
    if (!got) {
        return "no message, expected " + shown(want->text);
    }
    if (!want) {
        return "message " + shown(got->text) +
               (step.expected ? " after a calculation with results" : " without a press");
    }
    if (got->title != want->title || got->text != want->text || got->icon != want->icon) {
        return "message " + shown(got->title) + ", " + shown(got->text) + ", expected " +
               shown(want->title) + ", " + shown(want->text) +
               (got->icon == want->icon ? "" : ", with another icon");
    }
    return {};
}

// Results: those of the pressed button as its calculation gives them, every other one as it was.
std::string Soak::resultsOnlyFromThePress(const Step& step) const {
    std::vector<std::wstring> resultsExpected = step.resultsBefore;
    if (step.expected) {
        const SectionControls& pressed = sectionOf(step.expected->section->button);
        for (std::size_t i = 0; i < pressed.results.size(); ++i) {
            const auto at = std::ranges::find(resultFields, pressed.results[i]);
            resultsExpected[static_cast<std::size_t>(at - resultFields.begin())] =
                step.expected->resultsAfter[i];
        }
    }
    const auto resultsNow = textsOf(resultFields);
    if (resultsNow != resultsExpected) {
        return "results " + shown(resultsNow) + ", expected " + shown(resultsExpected);
    }
    return {};
}

// After a message about a field, the field has the focus and its whole text is selected.
std::string Soak::fieldToCorrectSelected(const Step& step) const {
    if (!step.expected || !step.expected->selected) {
        return {};
    }
    const ControlId field = *step.expected->selected;
    if (kadenzo_.focused() != kadenzo_.control(field)) {
        return "the focus is on " + focusName() + " after the message, expected on " +
               controlName(field);
    }
    const auto [first, end] = kadenzo_.selection(kadenzo_.control(field));
    if (first != 0 || end != textOf(field).size()) {
        return controlName(field) + " has " + std::to_string(first) + " to " + std::to_string(end) +
               " selected after the message, expected all of " + shown(textOf(field));
    }
    return {};
}

// The focus: one of the stops, or nowhere.
std::string Soak::focusOnAStop(const Step&) const {
    HWND focus = kadenzo_.focused();
    if (focus != nullptr && std::ranges::none_of(focusStops, [&](ControlId stop) {
            return kadenzo_.control(stop) == focus;
        })) {
        return "the focus is on " + focusName();
    }
    return {};
}

std::string Soak::run(int events) {
    readTexts();
    for (int index = 0; index < events; ++index) {
        const Event event = weighted(random_, eventKinds).make(*this);
        const std::string target = targetOf(event);
        const std::string what =
            "step " + std::to_string(index) + " of " + std::to_string(events) + ", " +
            std::ranges::find(eventKinds, event.kind, &EventKindRow::kind)->name + " on " + target +
            (event.text.empty() ? "" : " " + shown(event.text));
        const auto resultsBefore = textsOf(resultFields);
        const std::optional<Expected> expected = pressedBy(event);
        if (!perform(event)) {
            return what + ": the program did not take it in time";
        }
        count(event, expected);
        Step step{expected, resultsBefore, std::nullopt};
        if (HWND box = kadenzo_.messageBox(0)) {
            step.message = kadenzo_.read(box);
            if (std::string problem = closeMessage(box); !problem.empty()) {
                return failed(what, problem);
            }
        }
        readTexts();
        for (Check check : checks) {
            if (std::string problem = (this->*check)(step); !problem.empty()) {
                return failed(what, problem);
            }
        }
    }
    return {};
}

std::vector<std::string> Soak::unreached() const {
    std::vector<std::string> never;
    for (std::size_t k = 0; k < eventKinds.size(); ++k) {
        if (performed_[k] == 0) {
            never.emplace_back(eventKinds[k].name);
        }
    }
    const std::array<std::pair<int, const char*>, 5> outcomes{{
        {results_, "a press with results"},
        {prompts_, "a prompt"},
        {failures_, "a failure message"},
        {keyPresses_, "a press by a key"},
        {clickPresses_, "a press by a click"},
    }};
    for (const auto& [times, outcome] : outcomes) {
        if (times == 0) {
            never.emplace_back(outcome);
        }
    }
    for (std::size_t k = 0; k < closingNames.size(); ++k) {
        if (closings_[k] == 0) {
            never.push_back(std::string("a message closed by ") + closingNames[k]);
        }
    }
    return never;
}

void Soak::printCounts() const {
    std::printf(
        "presses of a button: %d with results, %d prompts, %d failure messages; %d by a "
        "key, %d by a click\n",
        results_, prompts_, failures_, keyPresses_, clickPresses_);
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: window_soak <Kadenzo.exe>\n", stderr);
        return 2;
    }
    const std::uint32_t seed = fromEnvironment("KADENZO_SOAK_SEED", defaultSeed);
    const auto events = static_cast<int>(fromEnvironment("KADENZO_SOAK_EVENTS", defaultEvents));
    std::printf("seed 0x%08x, %d events\n", seed, events);
    std::fflush(stdout);

    const KadenzoProcess kadenzo(argv[1]);
    if (!kadenzo.started()) {
        std::puts("FAIL  Kadenzo.exe did not start");
        return 1;
    }
    Soak soak(kadenzo, seed);
    const std::string problem = soak.run(events);
    soak.printCounts();
    if (!problem.empty()) {
        std::printf("FAIL  seed 0x%08x, %s\n", seed, problem.c_str());
        return 1;
    }
    std::string never;
    for (const std::string& each : soak.unreached()) {
        never += (never.empty() ? "" : ", ") + each;
    }
    if (!never.empty()) {
        std::printf("FAIL  seed 0x%08x, %d events: the run never reached %s\n", seed, events,
                    never.c_str());
        return 1;
    }
    std::printf("PASS  %d events kept the window as its presses give it\n", events);
    return 0;
}
