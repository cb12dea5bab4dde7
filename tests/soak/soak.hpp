// The soak that every front-end runs: random events from one generator, each press of a button
// checked against what the form's effects give for the texts the window held just before it,
// and the window's invariants checked after every event. A front-end's driver performs an event
// as that toolkit's real input and reads the window back; everything else is here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/controls.hpp"
#include "form/effects.hpp"
#include "form/sections.hpp"
#include "tests/soak/events.hpp"

namespace kadenzo::soak {

struct Message {
    std::u16string title;
    std::u16string text;
    std::optional<MessageIcon> icon;  // none when it shows neither icon
    bool modalWithOk = true;          // modal, with one OK button and no other
};

// What a driver reads of the window after an event.
struct Snapshot {
    std::array<std::u16string, controls.size()> texts;  // of the text boxes, by row
    std::optional<ControlId> focus;                     // the control of the table with the focus
    std::string focusElsewhere;  // what else has the focus, named; empty where nothing else has
    bool focusedTextSelected = false;  // the focused text box has its whole text selected
    // The messages the event showed that the driver closed on its own, as a watch of dialogs
    // does; a driver that leaves them open reports the open one from `perform` instead.
    std::vector<Message> messages;
    // What each section's button tells a screen reader; none where the driver does not read it.
    std::array<std::optional<std::u16string>, 2> descriptions;
    std::string dialogLeftOpen;  // a dialog still open after the event, named
    bool answering = true;       // the program still takes events
    std::string error;           // what the program reported as its own error, if anything
};

// How a message is closed: by each key that closes it, or a click on its OK button.
enum class Closing { Enter, Space, Escape, Click };
inline constexpr std::array<const char*, 4> closingNames{"Enter", "Space", "Escape",
                                                         "a click on OK"};

class Driver {
public:
    struct Performed {
        std::string problem;             // the program did not take the event, or empty
        std::optional<ControlId> hit;    // the control a click reached, found before it
        std::optional<Message> message;  // the message the event opened and left open
    };

    virtual ~Driver() = default;
    // The window as it is now.
    virtual Snapshot read() = 0;
    virtual Performed perform(const Event& event) = 0;
    // Closes the open message in that way; a problem, or empty.
    virtual std::string close(Closing way) = 0;
};

struct Options {
    GeneratorOptions generator;
    // A typed blank is the Space key, which presses a focused button.
    bool typedBlankPresses = false;
    // Enter and Space press a focused button; false where a driver's keys cannot.
    bool keysPressButtons = true;
    // The ways in which the soak closes a message that the driver leaves open, drawn at random;
    // every one must be reached. Empty where the driver closes them on its own.
    std::vector<Closing> closings;
    // If not 0, the run ends once this many seconds have passed and it has reached every kind of
    // event and outcome, or after `secondsAtMost` in any case; else after its events.
    double seconds = 0;
    double secondsAtMost = 0;
};

// The seed of every front-end's run, so that one seed names the same events everywhere.
inline constexpr std::uint32_t defaultSeed = 0x4b61647a;

// The seed and length from KADENZO_SOAK_SEED and KADENZO_SOAK_EVENTS, else `defaultSeed` and
// the driver's `defaultEvents`.
GeneratorOptions fromEnvironment(int defaultEvents);

// The window after a press of a section's button, as the effects of its press give it.
struct Expected {
    const Section* section = nullptr;
    std::vector<std::u16string> inputsAfter;
    std::vector<std::u16string> resultsAfter;
    std::optional<Message> message;
    std::optional<ControlId> selected;          // focused, with its whole text selected
    std::optional<std::u16string> description;  // of the button
};

// What the section's press gives for the texts the window held.
Expected expectation(const Section& section, const Snapshot& before);

class Soak {
public:
    Soak(Driver& driver, const Options& options);

    // The first problem of the run, naming the step and its event; empty if there was none.
    std::string run();
    // What the run never reached; empty if it reached every kind of event and outcome.
    std::vector<std::string> unreached() const;
    // How the presses ended and came, in one line.
    std::string counts() const;
    // The whole verdict: run, counts and what was never reached, as lines that start with
    // "PASS" or "FAIL" and name the seed.
    bool runAndReport(std::string& report);

private:
    std::optional<Expected> pressedBy(const Event& event, const Driver::Performed& performed,
                                      const Snapshot& before) const;
    std::string described(const Event& event, const Snapshot& before) const;
    void count(const Event& event, const std::optional<Expected>& expected);

    Driver& driver_;
    Options options_;
    Generator generator_;
    // What the run reached: how often each kind of event was performed, how the presses of the
    // buttons ended, how they came, and how the messages were closed, so that a generator that
    // never makes one of them fails the run instead of leaving it untested.
    std::array<int, eventKindCount> performed_{};
    int results_ = 0;
    int prompts_ = 0;
    int failures_ = 0;
    int keyPresses_ = 0;
    int clickPresses_ = 0;
    std::array<int, closingNames.size()> closings_{};
    int eventsDone_ = 0;
};

// UTF-16 to UTF-8, a lone surrogate as U+FFFD; and back.
std::string toUtf8(std::u16string_view text);
std::u16string toUtf16(std::string_view text);
// A text for a failure message: control characters as escapes, and at most its first 40 units.
std::string shown(std::u16string_view text);
std::string shown(const std::vector<std::u16string>& texts);

}  // namespace kadenzo::soak
