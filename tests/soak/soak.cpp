/*
 * Runs the soak: events from the Generator are performed by a Driver on the window, and after each
 * one the window is checked against what the pressed button's calculation gives. run() reads a
 * Snapshot, then for each event performs it, works out by pressedBy() and expectation() what a
 * button press should leave, counts it, closes any message the event opened, reads the Snapshot
 * again and applies the checks in order, stopping at the first problem. The Snapshot read after
 * one step serves as the next step's before. Counters of kinds, outcomes and closing ways feed
 * unreached(), which lets a timed run stop early and fails a run that never reached something. The
 * file also converts between UTF-8 and UTF-16 and quotes texts for the failure messages.
 */
#include "tests/soak/soak.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <variant>

#include "tests/window_behaviour/focus.hpp"
#include "tests/window_behaviour/ids.hpp"
#include "tests/window_behaviour/lengths.hpp"

namespace kadenzo::soak {

namespace {

using testing::sectionOf;

// Every result field of the window.
const std::vector<ControlId> resultFields = [] {
    // The speed section's results come first, then the clock-time section's; checks map a
    // section's results into this list by searching it.
    std::vector<ControlId> fields = testing::speedControls.results;
    std::ranges::copy(testing::clockTimeControls.results, std::back_inserter(fields));
    return fields;
}();

// Texts in the order of ids; rowOf gives each id's index into the snapshot's texts.
std::vector<std::u16string> textsOf(const Snapshot& snapshot, const std::vector<ControlId>& ids) {
    std::vector<std::u16string> texts;
    texts.reserve(ids.size());
    for (ControlId id : ids) {
        texts.push_back(snapshot.texts[rowOf(id)]);
    }
    return texts;
}

// A pointer difference, so section must be an element of sections itself, not a copy.
std::size_t sectionIndex(const Section& section) {
    return static_cast<std::size_t>(&section - sections.data());
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xd800 && unit <= 0xdbff;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xdc00 && unit <= 0xdfff;
}

// Half of a UTF-16 pair without the other half.
bool holdsHalfACharacter(std::u16string_view text) {
    // A high unit followed by a low one is skipped as a pair; any other surrogate is a half, such
    // as a lone high unit or a low unit before a high one.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            ++i;
        } else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i])) {
            return true;
        }
    }
    return false;
}

Message messageOf(const ShowMessage& message) {
    // The message a calculation gives is expected modal with one OK, hence true.
    return {toUtf16(message.title), toUtf16(message.text), message.icon, true};
}

std::string nameOf(const std::optional<ControlId>& focus, const std::string& elsewhere) {
    if (focus) {
        return controlName(*focus);
    }
    // With no focus inside the window and no other name for where it is, the focus is reported as
    // "nothing".
    return elsewhere.empty() ? "nothing" : elsewhere;
}

std::string shownMessage(const Message& message) {
    // Any icon other than a warning is named an error.
    const char* icon = !message.icon                           ? "no icon"
                       : *message.icon == MessageIcon::Warning ? "a warning"
                                                               : "an error";
    return shown(message.title) + ", " + shown(message.text) + ", " + icon +
           (message.modalWithOk ? "" : ", not modal with one OK");
}

// Only the message that was shown must be modal with one OK; the wanted one is always built that
// way.
bool sameMessage(const Message& got, const Message& want) {
    return got.title == want.title && got.text == want.text && got.icon == want.icon &&
           got.modalWithOk;
}

}  // namespace

std::string toUtf8(std::u16string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A pair combines into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600, written as F0 9F 98 80.
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xd800) << 10) + (text[i + 1] - 0xdc00);
            ++i;
        } else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i])) {
            // A lone surrogate is written as U+FFFD.
            c = 0xfffd;
        }
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xc0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xe0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            utf8 += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            utf8 += static_cast<char>(0xf0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            utf8 += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return utf8;
}

// Only for well-formed UTF-8, as the form's texts and the soak's own are.
std::u16string toUtf16(std::string_view text) {
    std::u16string utf16;
    utf16.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, else four.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // The mask keeps the lead's payload bits, 0x1F, 0x0F or 0x07 for two, three or four bytes.
        // For C3 A9 it gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x3f >> (length - 1));
        // A sequence cut off by the end of the text uses only the bytes present.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        }
        i += length;
        // Code points above the Basic Multilingual Plane split into a pair, the reverse of
        // toUtf8's combining.
        if (c >= 0x10000) {
            utf16 += static_cast<char16_t>(0xd800 + ((c - 0x10000) >> 10));
            utf16 += static_cast<char16_t>(0xdc00 + ((c - 0x10000) & 0x3ff));
        } else {
            utf16 += static_cast<char16_t>(c);
        }
    }
    return utf16;
}

std::string shown(std::u16string_view text) {
    // At most 40 units are shown, with "..." after the closing quote when the text is longer.
    constexpr std::size_t longest = 40;
    std::string quoted = "\"";
    std::u16string run;
    for (char16_t character : text.substr(0, longest)) {
        // Control characters and DEL are written as \xNN, a tab as \x09, after the run gathered
        // before them so the order is kept.
        if (character < u' ' || character == 0x7f) {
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

std::string shown(const std::vector<std::u16string>& texts) {
    std::string all;
    for (const std::u16string& text : texts) {
        all += (all.empty() ? "" : ", ") + shown(text);
    }
    return "[" + all + "]";
}

// The seed and count may be written in decimal or with 0x, since strtoul and strtol take base 0.
// An unset variable leaves the default, and the other generator options keep their defaults.
GeneratorOptions fromEnvironment(int defaultEvents) {
    GeneratorOptions options;
    const char* seed = std::getenv("KADENZO_SOAK_SEED");
    const char* events = std::getenv("KADENZO_SOAK_EVENTS");
    options.seed =
        seed == nullptr ? defaultSeed : static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 0));
    options.events =
        events == nullptr ? defaultEvents : static_cast<int>(std::strtol(events, nullptr, 0));
    return options;
}

// Starts from every text as read before the press, so a field the press does not write keeps its
// text. The section's press then runs on the inputs as UTF-8, and its effects are applied in the
// order given.
Expected expectation(const Section& section, const Snapshot& before) {
    const testing::SectionControls& controls = sectionOf(section.button);
    Expected expected;
    expected.section = &section;
    expected.inputsAfter = textsOf(before, controls.inputs);
    expected.resultsAfter = textsOf(before, controls.results);
    std::vector<std::string> utf8;
    for (const std::u16string& text : expected.inputsAfter) {
        utf8.push_back(toUtf8(text));
    }
    // The views point into utf8, which outlives the press.
    const std::vector<std::string_view> texts(utf8.begin(), utf8.end());
    for (const Effect& effect : section.press(texts)) {
        std::visit(
            [&]<typename Kind>(const Kind& each) {
                if constexpr (std::is_same_v<Kind, WriteText>) {
                    // A press writes its results, and may write an input back as it read it.
                    const auto input = std::ranges::find(controls.inputs, each.field);
                    const auto result = std::ranges::find(controls.results, each.field);
                    // A written field that is not one of the section's inputs is taken as one of
                    // its results.
                    if (input != controls.inputs.end()) {
                        expected.inputsAfter[static_cast<std::size_t>(
                            input - controls.inputs.begin())] = toUtf16(each.text);
                    } else {
                        expected.resultsAfter[static_cast<std::size_t>(
                            result - controls.results.begin())] = toUtf16(each.text);
                    }
                } else if constexpr (std::is_same_v<Kind, ShowMessage>) {
                    expected.message = messageOf(each);
                } else if constexpr (std::is_same_v<Kind, SelectField>) {
                    expected.selected = each.field;
                } else {
                    // A new kind of effect fails to compile until it is handled here.
                    static_assert(std::is_same_v<Kind, Describe>);
                    expected.description = toUtf16(each.text);
                }
            },
            effect);
    }
    return expected;
}

namespace {

// What the checks after an event go by.
struct Step {
    // References only, so a Step lasts just for the checks of one event.
    const Event& event;
    const std::optional<Expected>& expected;
    const Snapshot& before;
    const Snapshot& after;
    const std::vector<Message>& messages;  // those the event showed
};

std::string inputsWithinTheirLimits(const Step& step) {
    for (const testing::InputLimit& input : testing::inputLimits) {
        const std::u16string& text = step.after.texts[rowOf(input.field)];
        // Only inputs with a number of places are checked, and length is in UTF-16 units, so a
        // character beyond the Basic Multilingual Plane counts two.
        if (input.places && text.size() > static_cast<std::size_t>(*input.places)) {
            return controlName(input.field) + " holds " + shown(text) + ", longer than " +
                   std::to_string(*input.places);
        }
    }
    return {};
}

std::string inputsHoldWholeCharacters(const Step& step) {
    for (const testing::InputLimit& input : testing::inputLimits) {
        const std::u16string& text = step.after.texts[rowOf(input.field)];
        if (holdsHalfACharacter(text)) {
            return controlName(input.field) + " holds half a character: " + shown(text);
        }
    }
    return {};
}

std::string megabytePasteArrived(const Step& step) {
    if (step.event.kind != EventKind::MegabytePaste) {
        return {};
    }
    // The field must hold exactly the pasted text; the event's row indexes both the snapshot's
    // texts and controls.
    const std::u16string& text = step.after.texts[step.event.row];
    if (text != step.event.text) {
        return controlName(controls[step.event.row].id) + " holds " + shown(text) + " (" +
               std::to_string(text.size()) + " units) after the paste";
    }
    return {};
}

std::string pressLeavesTheInputs(const Step& step) {
    if (!step.expected) {
        return {};
    }
    // Only the pressed section's inputs are compared with what the press should leave.
    const auto inputsNow = textsOf(step.after, sectionOf(step.expected->section->button).inputs);
    if (inputsNow != step.expected->inputsAfter) {
        return "inputs " + shown(inputsNow) + " after the press, expected " +
               shown(step.expected->inputsAfter);
    }
    return {};
}

// The one message of a press where its calculation gives one, and no other message.
std::string messageOnlyAsThePressGives(const Step& step) {
    const std::optional<Message> want = step.expected ? step.expected->message : std::nullopt;
    const std::vector<Message>& got = step.messages;
    // More than one message fails, and the first two are named.
    if (got.size() > 1) {
        return "messages " + shownMessage(got[0]) + " and " + shownMessage(got[1]) +
               ", where one at most";
    }
    if (got.empty() && !want) {
        return {};
    }
    if (got.empty()) {
        return "no message, expected " + shownMessage(*want);
    }
    if (!want) {
        // An unwanted message came either from a press whose calculation gives results or from an
        // event that pressed nothing.
        return "message " + shownMessage(got[0]) +
               (step.expected ? " after a calculation with results" : " without a press");
    }
    if (!sameMessage(got[0], *want)) {
        return "message " + shownMessage(got[0]) + ", expected " + shownMessage(*want);
    }
    return {};
}

// Results: those of the pressed button as its calculation gives them, every other one as it was.
std::string resultsOnlyFromThePress(const Step& step) {
    // Every result is expected as it was, except the pressed section's. If its second result is
    // the fifth entry of resultFields, entry 4 takes resultsAfter[1].
    std::vector<std::u16string> resultsExpected = textsOf(step.before, resultFields);
    if (step.expected) {
        const testing::SectionControls& pressed = sectionOf(step.expected->section->button);
        for (std::size_t i = 0; i < pressed.results.size(); ++i) {
            const auto at = std::ranges::find(resultFields, pressed.results[i]);
            resultsExpected[static_cast<std::size_t>(at - resultFields.begin())] =
                step.expected->resultsAfter[i];
        }
    }
    const auto resultsNow = textsOf(step.after, resultFields);
    if (resultsNow != resultsExpected) {
        return "results " + shown(resultsNow) + ", expected " + shown(resultsExpected);
    }
    return {};
}

// After a message about a field, the field has the focus and its whole text is selected.
std::string fieldToCorrectSelected(const Step& step) {
    if (!step.expected || !step.expected->selected) {
        return {};
    }
    const ControlId field = *step.expected->selected;
    // An empty focus never equals the field.
    if (step.after.focus != field) {
        return "the focus is on " + nameOf(step.after.focus, step.after.focusElsewhere) +
               " after the message, expected on " + controlName(field);
    }
    if (!step.after.focusedTextSelected) {
        return controlName(field) + " has not all of " + shown(step.after.texts[rowOf(field)]) +
               " selected after the message";
    }
    return {};
}

// The pressed button tells a screen reader the answer, or nothing after a message.
std::string buttonDescribesTheAnswer(const Step& step) {
    // Checked only when the press gives a description; a button that describes nothing passes, and
    // only a different description fails.
    if (!step.expected || !step.expected->description) {
        return {};
    }
    const std::optional<std::u16string>& description =
        step.after.descriptions[sectionIndex(*step.expected->section)];
    if (description && *description != *step.expected->description) {
        return "the button describes " + shown(*description) + ", expected " +
               shown(*step.expected->description);
    }
    return {};
}

// The focus: one of the stops, or nowhere.
std::string focusOnAStop(const Step& step) {
    const std::optional<ControlId>& focus = step.after.focus;
    // Fails when the focus is named somewhere outside the controls, or on a control that is not a
    // stop; no focus with no such name passes.
    if (!step.after.focusElsewhere.empty() ||
        (focus && std::ranges::find(testing::focusStops, *focus) == testing::focusStops.end())) {
        return "the focus is on " + nameOf(focus, step.after.focusElsewhere);
    }
    return {};
}

std::string noDialogLeftOpen(const Step& step) {
    return step.after.dialogLeftOpen.empty()
               ? std::string()
               : "dialog " + step.after.dialogLeftOpen + " is still open";
}

std::string programAnswers(const Step& step) {
    return step.after.answering ? std::string() : "the program does not answer";
}

std::string noErrorReported(const Step& step) {
    return step.after.error.empty() ? std::string() : "the program reported " + step.after.error;
}

// The event, and what went wrong after it.
std::string failed(std::string event, const std::string& problem) {
    event += ": ";
    event += problem;
    return event;
}

// In the order they are checked; the first one broken fails the run.
using Check = std::string (*)(const Step& step);
// Earlier checks report first, so a field over its limit is named before any wrong result.
constexpr std::array<Check, 12> checks{
    &inputsWithinTheirLimits,
    &inputsHoldWholeCharacters,
    &megabytePasteArrived,
    &pressLeavesTheInputs,
    &messageOnlyAsThePressGives,
    &resultsOnlyFromThePress,
    &fieldToCorrectSelected,
    &buttonDescribesTheAnswer,
    &focusOnAStop,
    &noDialogLeftOpen,
    &programAnswers,
    &noErrorReported,
};

}  // namespace

Soak::Soak(Driver& driver, const Options& options)
    : driver_(driver), options_(options), generator_(options.generator) {}

// A click that reaches a button presses it, and so do Space, Return and the keypad's Enter while
// it has the focus, and a typed blank where that is the Space key; nothing else does.
std::optional<Expected> Soak::pressedBy(const Event& event, const Driver::Performed& performed,
                                        const Snapshot& before) const {
    // Keys press nothing unless keysPressButtons is set, and a typed blank only with
    // typedBlankPresses as well.
    const bool key =
        options_.keysPressButtons &&
        (event.kind == EventKind::Enter || event.kind == EventKind::Space ||
         (event.kind == EventKind::Type && event.text == u" " && options_.typedBlankPresses));
    for (const Section& section : sections) {
        // performed.hit is the control the click actually reached, which decides the press.
        const bool clicked = event.kind == EventKind::Click && performed.hit == section.button;
        if (clicked || (key && before.focus == section.button)) {
            // The expectation is built from before, because the press reads the inputs as they
            // were then.
            return expectation(section, before);
        }
    }
    return std::nullopt;
}

// The event for a failure message: its kind, the control it went to, and what it carried.
std::string Soak::described(const Event& event, const Snapshot& before) const {
    // Clicks and megabyte pastes are named by the control of their row, other events by where the
    // focus was before.
    const bool clicked = event.kind == EventKind::Click || event.kind == EventKind::MegabytePaste;
    std::string what = std::string(kindName(event.kind)) + " on " +
                       (clicked ? controlName(controls[event.row].id)
                                : nameOf(before.focus, before.focusElsewhere));
    if (!event.text.empty()) {
        what += " " + shown(event.text);
    }
    if (event.key != Key::None) {
        // Modifiers come in the order Ctrl+, Shift+, keypad, then the key's name.
        what += std::string(" (") + (event.control ? "Ctrl+" : "") + (event.shift ? "Shift+" : "") +
                (event.keypad ? "keypad " : "") + keyName(event.key) + ")";
    }
    return what;
}

void Soak::count(const Event& event, const std::optional<Expected>& expected) {
    ++performed_[static_cast<std::size_t>(event.kind)];
    if (!expected) {
        return;
    }
    // A press with no message counts as results, one with a warning as a prompt, and any other
    // message as a failure; it is then counted as a click or, for every other event, a key.
    if (!expected->message) {
        ++results_;
    } else if (expected->message->icon == MessageIcon::Warning) {
        ++prompts_;
    } else {
        ++failures_;
    }
    ++(event.kind == EventKind::Click ? clickPresses_ : keyPresses_);
}

std::string Soak::run() {
    const int events = options_.generator.events;
    const auto start = std::chrono::steady_clock::now();
    // end is the soft time limit and latest the hard one.
    const auto end = start + std::chrono::duration<double>(options_.seconds);
    const auto latest = start + std::chrono::duration<double>(options_.secondsAtMost);
    Snapshot before = driver_.read();
    // eventsDone_ is set only after a step ends, so after a failure it counts the steps that
    // passed before it.
    for (int index = 0; index < events; ++index, eventsDone_ = index) {
        const auto now = std::chrono::steady_clock::now();
        // A timed run stops after end only once nothing is left unreached, and after latest in any
        // case; with seconds at 0 it runs every event.
        if (options_.seconds > 0 && ((now > end && unreached().empty()) || now > latest)) {
            break;
        }
        const Event event = generator_.next(index, before.focus);
        // Built before the event is performed, so a failure names where the focus was when the
        // event came.
        std::string what = "step " + std::to_string(index) + " of " + std::to_string(events) +
                           ", " + described(event, before);
        const Driver::Performed performed = driver_.perform(event);
        if (!performed.problem.empty()) {
            return failed(what, performed.problem);
        }
        const std::optional<Expected> expected = pressedBy(event, performed, before);
        count(event, expected);
        std::vector<Message> messages;
        if (performed.message) {
            messages.push_back(*performed.message);
            // A message must be closed before the window is read again; with no closing ways the
            // run fails.
            if (options_.closings.empty()) {
                return failed(what, "the message stayed open");
            }
            // The way is drawn from the generator's own random, so the same seed gives the same
            // closings.
            const Closing way = oneOf(generator_.random(), options_.closings);
            ++closings_[static_cast<std::size_t>(way)];
            what += std::string(", its message closed by ") +
                    closingNames[static_cast<std::size_t>(way)];
            if (std::string problem = driver_.close(way); !problem.empty()) {
                return failed(what, problem);
            }
        }
        Snapshot after = driver_.read();
        // The messages of a step are the one the event opened and any the snapshot still reports.
        std::ranges::move(after.messages, std::back_inserter(messages));
        const Step step{event, expected, before, after, messages};
        for (Check check : checks) {
            if (std::string problem = check(step); !problem.empty()) {
                return failed(what, problem);
            }
        }
        // The snapshot read after this event is the next event's before, so the window is read
        // once per step.
        before = std::move(after);
    }
    return {};
}

std::vector<std::string> Soak::unreached() const {
    std::vector<std::string> never;
    for (std::size_t k = 0; k < eventKindCount; ++k) {
        const auto kind = static_cast<EventKind>(k);
        // Megabyte pastes count as unreached only when the run asks for some.
        if (performed_[k] == 0 &&
            (kind != EventKind::MegabytePaste || options_.generator.megabytePastes > 0)) {
            never.emplace_back(kindName(kind));
        }
    }
    const std::array<std::pair<int, const char*>, 5> outcomes{{
        {results_, "a press with results"},
        {prompts_, "a prompt"},
        {failures_, "a failure message"},
        {options_.keysPressButtons ? keyPresses_ : 1, "a press by a key"},
        {clickPresses_, "a press by a click"},
    }};
    for (const auto& [times, outcome] : outcomes) {
        if (times == 0) {
            never.emplace_back(outcome);
        }
    }
    for (Closing way : options_.closings) {
        if (closings_[static_cast<std::size_t>(way)] == 0) {
            never.push_back(std::string("a message closed by ") +
                            closingNames[static_cast<std::size_t>(way)]);
        }
    }
    return never;
}

std::string Soak::counts() const {
    std::string line = "presses of a button: " + std::to_string(results_) + " with results, " +
                       std::to_string(prompts_) + " prompts, " + std::to_string(failures_) +
                       " failure messages; " + std::to_string(keyPresses_) + " by a key, " +
                       std::to_string(clickPresses_) + " by a click";
    for (Closing way : options_.closings) {
        // The first way opens the list with its heading, and each later one follows a comma.
        line += std::string(way == options_.closings.front() ? "; messages closed by " : ", ") +
                closingNames[static_cast<std::size_t>(way)] + " " +
                std::to_string(closings_[static_cast<std::size_t>(way)]);
    }
    return line;
}

bool Soak::runAndReport(std::string& report) {
    std::array<char, 16> seed{};
    // The seed is written in eight hex digits, 42 as 0x0000002a, so the run can be repeated.
    std::snprintf(seed.data(), seed.size(), "0x%08x", options_.generator.seed);
    const std::string problem = run();
    const std::string events = std::to_string(eventsDone_);
    // The counts open the report, on failure as well.
    report = counts() + "\n";
    if (!problem.empty()) {
        report += "FAIL  seed " + std::string(seed.data()) + ", " + problem + "\n";
        return false;
    }
    std::string never;
    for (const std::string& each : unreached()) {
        never += (never.empty() ? "" : ", ") + each;
    }
    // Coverage is checked only when no step failed, so a run without any wrong window can still
    // fail for something it never reached.
    if (!never.empty()) {
        report += "FAIL  seed " + std::string(seed.data()) + ", " + events +
                  " events: the run never reached " + never + "\n";
        return false;
    }
    report += "PASS  seed " + std::string(seed.data()) + ", " + events +
              " events kept the window as its presses give it\n";
    return true;
}

}  // namespace kadenzo::soak
