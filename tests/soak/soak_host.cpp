// The shared soak for a driver in another program, such as the web page's in Node: this program
// makes the events and checks the window after each, through the native form's effects, and the
// driver performs them and reads the page back, one JSON object a line each way.
//
// To the driver: {"event": {...}} to perform one event, then {"close": "<way>"} for a message it
// left open, {"read": true} for the window as it is, and last {"done": true, "passed": ...,
// "report": "..."}. From the driver, for each: {"problem", "hit", "message"} after an event,
// {"problem"} after a close, and the snapshot after a read (see `snapshotOf`).
//
// Usage: kadenzo_soak_host [--seconds N [--at-most N]] [--no-key-presses]
//        with KADENZO_SOAK_SEED and KADENZO_SOAK_EVENTS as in every soak.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "tests/soak/json_lines.hpp"
#include "tests/soak/soak.hpp"

using namespace kadenzo;
using namespace kadenzo::soak;

namespace {

// Enough for any run that the time limit ends first.
constexpr int defaultEvents = 1000000;

std::optional<ControlId> controlNamed(const Json& name) {
    if (name.type != Json::Type::String) {
        return std::nullopt;
    }
    for (const ControlEntry& entry : controls) {
        if (toUtf16(controlName(entry.id)) == name.text) {
            return entry.id;
        }
    }
    return std::nullopt;
}

std::string textOf(const Json& json) {
    return json.type == Json::Type::String ? toUtf8(json.text) : std::string();
}

std::string jsonString(std::string_view utf8) {
    return soak::jsonString(toUtf16(utf8));
}

class HostDriver : public Driver {
public:
    Snapshot read() override;
    Performed perform(const Event& event) override;
    std::string close(Closing way) override;

private:
    // Sends a line and reads the answer; a problem if there is none.
    std::optional<Json> ask(const std::string& line, std::string& problem);
};

std::optional<Json> HostDriver::ask(const std::string& line, std::string& problem) {
    std::cout << line << std::endl;
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        problem = "the driver gave no answer";
        return std::nullopt;
    }
    std::optional<Json> json = parseJson(answer);
    if (!json || json->type != Json::Type::Object) {
        problem = "the driver's answer is no JSON object: " + answer.substr(0, 200);
    }
    return json;
}

Snapshot HostDriver::read() {
    Snapshot snapshot;
    std::string problem;
    const std::optional<Json> json = ask(R"({"read":true})", problem);
    if (!json) {
        snapshot.answering = false;
        snapshot.error = problem;
        return snapshot;
    }
    const Json& texts = (*json)["texts"];
    for (std::size_t row = 0; row < controls.size(); ++row) {
        if (controls[row].kind == ControlKind::TextBox) {
            snapshot.texts[row] = texts[controlName(controls[row].id)].text;
        }
    }
    // The driver names the element with the focus; one outside the table is named as it is.
    snapshot.focus = controlNamed((*json)["focus"]);
    if (!snapshot.focus && (*json)["focus"].type == Json::Type::String) {
        snapshot.focusElsewhere = "element " + textOf((*json)["focus"]);
    }
    snapshot.focusedTextSelected = (*json)["focusedTextSelected"].boolean;
    const Json& descriptions = (*json)["descriptions"];
    for (std::size_t k = 0; k < descriptions.items.size() && k < snapshot.descriptions.size();
         ++k) {
        if (descriptions.items[k].type == Json::Type::String) {
            snapshot.descriptions[k] = descriptions.items[k].text;
        }
    }
    snapshot.dialogLeftOpen = textOf((*json)["dialogLeftOpen"]);
    snapshot.answering = (*json)["answering"].boolean;
    snapshot.error = textOf((*json)["error"]);
    return snapshot;
}

Driver::Performed HostDriver::perform(const Event& event) {
    const std::string line =
        std::string(R"({"event":{"kind":)") + jsonString(std::string_view(kindName(event.kind))) +
        R"(,"key":)" + jsonString(std::string_view(keyName(event.key))) + R"(,"shift":)" +
        (event.shift ? "true" : "false") + R"(,"ctrl":)" + (event.control ? "true" : "false") +
        R"(,"keypad":)" + (event.keypad ? "true" : "false") + R"(,"text":)" +
        soak::jsonString(event.text) + R"(,"target":)" +
        jsonString(controlName(controls[event.row].id)) + R"(,"spotX":)" +
        std::to_string(event.spotX) + R"(,"spotY":)" + std::to_string(event.spotY) + "}}";
    Performed performed;
    const std::optional<Json> json = ask(line, performed.problem);
    if (!json) {
        return performed;
    }
    performed.problem = textOf((*json)["problem"]);
    performed.hit = controlNamed((*json)["hit"]);
    if (const Json& message = (*json)["message"]; message.type == Json::Type::Object) {
        const std::string icon = textOf(message["icon"]);
        performed.message = Message{message["title"].text, message["text"].text,
                                    icon == "warning" ? std::optional(MessageIcon::Warning)
                                    : icon == "error" ? std::optional(MessageIcon::Error)
                                                      : std::nullopt,
                                    message["modalWithOk"].boolean};
    }
    return performed;
}

std::string HostDriver::close(Closing way) {
    std::string problem;
    const std::optional<Json> json =
        ask(R"({"close":)" +
                jsonString(std::string_view(closingNames[static_cast<std::size_t>(way)])) + "}",
            problem);
    return json ? textOf((*json)["problem"]) : problem;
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
    std::cout << R"({"done":true,"passed":)" << (passed ? "true" : "false") << R"(,"report":)"
              << jsonString(std::string_view(report)) << "}" << std::endl;
    return 0;
}
