// The shared soak for a driver in another program, such as the web page's in Node: this program
// makes the events and checks the window after each, through the native form's effects, and the
// driver performs them and reads the page back, one JSON object a line each way.
//
// To the driver: {"event": {...}} to perform one event, then {"close": "<way>"} for a message it
// left open, {"read": true} for the window as it is, and last {"done": true, "passed": ...,
// "report": "..."}. From the driver, for each: {"problem", "hit", "message"} after an event,
// {"problem"} after a close, and the snapshot after a read (see `HostDriver::read`). The window's
// texts, typed, pasted and read back, travel as arrays of UTF-16 code units: half a character (a
// lone surrogate) then arrives as it was sent, which a JSON string does not promise.
//
// Usage: kadenzo_soak_host [--seconds N [--at-most N]] [--no-key-presses]
//        with KADENZO_SOAK_SEED and KADENZO_SOAK_EVENTS as in every soak.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "tests/soak/soak.hpp"

using namespace kadenzo;
using namespace kadenzo::soak;
using Json = nlohmann::json;

namespace {

// Enough for any run that the time limit ends first.
constexpr int defaultEvents = 1000000;

// The driver's answers are read leniently: a member that is missing or of another type reads as
// empty, and the soak's checks then name what the window lacks.
const Json& member(const Json& json, const char* name) {
    static const Json none;
    const auto found = json.is_object() ? json.find(name) : json.end();
    return found == json.end() ? none : *found;
}

std::string textOf(const Json& json) {
    return json.is_string() ? json.get<std::string>() : std::string();
}

bool isTrue(const Json& json) {
    return json.is_boolean() && json.get<bool>();
}

Json unitsOf(std::u16string_view text) {
    Json units = Json::array();
    for (const char16_t unit : text) {
        units.push_back(static_cast<unsigned>(unit));
    }
    return units;
}

// Anything else in place of a unit reads as U+FFFD, which the soak never types: the text then
// differs from the one the checks expect.
std::u16string textOfUnits(const Json& json) {
    std::u16string text;
    if (json.is_array()) {
        for (const Json& unit : json) {
            const bool valid = unit.is_number_unsigned() && unit.get<std::uint64_t>() <= 0xffff;
            text += valid ? static_cast<char16_t>(unit.get<std::uint64_t>()) : u'\ufffd';
        }
    }
    return text;
}

std::optional<ControlId> controlNamed(const Json& name) {
    if (!name.is_string()) {
        return std::nullopt;
    }
    for (const ControlEntry& entry : controls) {
        if (controlName(entry.id) == name.get<std::string>()) {
            return entry.id;
        }
    }
    return std::nullopt;
}

class HostDriver : public Driver {
public:
    Snapshot read() override;
    Performed perform(const Event& event) override;
    std::string close(Closing way) override;

private:
    // Sends a line and reads the answer; a problem if there is none.
    std::optional<Json> ask(const Json& asked, std::string& problem);
};

std::optional<Json> HostDriver::ask(const Json& asked, std::string& problem) {
    std::cout << asked.dump() << std::endl;
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        problem = "the driver gave no answer";
        return std::nullopt;
    }
    Json json = Json::parse(answer, nullptr, false);
    if (!json.is_object()) {
        problem = "the driver's answer is no JSON object: " + answer.substr(0, 200);
        return std::nullopt;
    }
    return json;
}

Snapshot HostDriver::read() {
    Snapshot snapshot;
    std::string problem;
    const std::optional<Json> json = ask({{"read", true}}, problem);
    if (!json) {
        snapshot.answering = false;
        snapshot.error = problem;
        return snapshot;
    }
    const Json& texts = member(*json, "texts");
    for (std::size_t row = 0; row < controls.size(); ++row) {
        if (controls[row].kind == ControlKind::TextBox) {
            snapshot.texts[row] = textOfUnits(member(texts, controlName(controls[row].id).c_str()));
        }
    }
    // The driver names the element with the focus; one outside the table is named as it is.
    const Json& focus = member(*json, "focus");
    snapshot.focus = controlNamed(focus);
    if (!snapshot.focus && focus.is_string()) {
        snapshot.focusElsewhere = "element " + textOf(focus);
    }
    snapshot.focusedTextSelected = isTrue(member(*json, "focusedTextSelected"));
    const Json& descriptions = member(*json, "descriptions");
    for (std::size_t k = 0; k < snapshot.descriptions.size(); ++k) {
        if (descriptions.is_array() && k < descriptions.size() && descriptions[k].is_array()) {
            snapshot.descriptions[k] = textOfUnits(descriptions[k]);
        }
    }
    snapshot.dialogLeftOpen = textOf(member(*json, "dialogLeftOpen"));
    snapshot.answering = isTrue(member(*json, "answering"));
    snapshot.error = textOf(member(*json, "error"));
    return snapshot;
}

Driver::Performed HostDriver::perform(const Event& event) {
    const Json asked = {{"event",
                         {{"kind", kindName(event.kind)},
                          {"key", keyName(event.key)},
                          {"shift", event.shift},
                          {"ctrl", event.control},
                          {"keypad", event.keypad},
                          {"text", unitsOf(event.text)},
                          {"target", controlName(controls[event.row].id)},
                          {"spotX", event.spotX},
                          {"spotY", event.spotY}}}};
    Performed performed;
    const std::optional<Json> json = ask(asked, performed.problem);
    if (!json) {
        return performed;
    }
    performed.problem = textOf(member(*json, "problem"));
    performed.hit = controlNamed(member(*json, "hit"));
    if (const Json& message = member(*json, "message"); message.is_object()) {
        const std::string icon = textOf(member(message, "icon"));
        performed.message =
            Message{textOfUnits(member(message, "title")), textOfUnits(member(message, "text")),
                    icon == "warning" ? std::optional(MessageIcon::Warning)
                    : icon == "error" ? std::optional(MessageIcon::Error)
                                      : std::nullopt,
                    isTrue(member(message, "modalWithOk"))};
    }
    return performed;
}

std::string HostDriver::close(Closing way) {
    std::string problem;
    const std::optional<Json> json =
        ask({{"close", closingNames[static_cast<std::size_t>(way)]}}, problem);
    return json ? textOf(member(*json, "problem")) : problem;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    Options options;
    options.generator = fromEnvironment(defaultEvents);
    // The page's driver types control characters as keys of their own, which the events of
    // those keys already are.
    options.generator.typeControlCharacters = false;
    options.typedBlankPresses = true;
    options.closings = {Closing::Enter, Closing::Space, Closing::Escape, Closing::Click};
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "--seconds" && k + 1 < argc) {
            options.seconds = std::strtod(argv[++k], nullptr);
            options.secondsAtMost = std::max(options.secondsAtMost, options.seconds);
        } else if (argument == "--at-most" && k + 1 < argc) {
            options.secondsAtMost = std::strtod(argv[++k], nullptr);
        } else if (argument == "--no-key-presses") {
            // Keys reach a focused button but do not press it: neither its own nor a message's.
            options.keysPressButtons = false;
            options.closings = {Closing::Escape, Closing::Click};
        } else {
            std::fprintf(
                stderr,
                "Usage: kadenzo_soak_host [--seconds N [--at-most N]] [--no-key-presses]\n");
            return 2;
        }
    }
    HostDriver driver;
    Soak soak(driver, options);
    std::string report;
    const bool passed = soak.runAndReport(report);
    std::cout << Json{{"done", true}, {"passed", passed}, {"report", report}}.dump() << std::endl;
    return 0;
}
