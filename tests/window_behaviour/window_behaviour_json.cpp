// Prints the window behaviour tables as one JSON document, for the front-ends whose tests read
// them as data. Controls go by their object names ("AfgelegdKM_0"); a text made of one piece
// repeated many times is written as {"repeat": piece, "count": n}.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/window_behaviour/focus.hpp"
#include "tests/window_behaviour/keys.hpp"
#include "tests/window_behaviour/lengths.hpp"
#include "tests/window_behaviour/messages.hpp"
#include "tests/window_behaviour/presses.hpp"
#include "tests/window_behaviour/start_texts.hpp"
#include "web/build/json_text.hpp"

using namespace kadenzo;
using namespace kadenzo::testing;

namespace {

std::string name(ControlId id) {
    return jsonQuoted(controlName(id));
}

// Members written as `"key": value`, joined with commas.
class Members {
public:
    Members& add(std::string_view key, const std::string& value) {
        text_ += (text_.empty() ? "" : ", ") + jsonQuoted(key) + ": " + value;
        return *this;
    }
    std::string object() const { return "{" + text_ + "}"; }

private:
    std::string text_;
};

// Each element on a line of its own.
std::string array(const std::vector<std::string>& elements, std::string_view indent) {
    std::string json = "[";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        json += std::string(i == 0 ? "\n" : ",\n") + std::string(indent) + "  " + elements[i];
    }
    return json + "\n" + std::string(indent) + "]";
}

std::string textsByControl(const std::vector<ControlId>& controls,
                           const std::vector<std::string_view>& texts) {
    Members members;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        members.add(controlName(controls[i]), jsonQuoted(texts[i]));
    }
    return members.object();
}

std::string message(const std::optional<ExpectedMessage>& message) {
    if (!message) {
        return "null";
    }
    return Members()
        .add("icon", jsonQuoted(message->icon == MessageIcon::Warning ? "warning" : "error"))
        .add("title", jsonQuoted(message->title))
        .add("text", jsonQuoted(message->text))
        .object();
}

std::string presses() {
    std::vector<std::string> rows;
    for (const PressCase& row : pressCases()) {
        const SectionControls& section = sectionOf(row.button);
        rows.push_back(Members()
                           .add("name", jsonQuoted(row.name))
                           .add("button", name(row.button))
                           .add("typed", textsByControl(section.inputs, row.typed))
                           .add("inputsAfter", textsByControl(section.inputs, inputsAfter(row)))
                           .add("results", textsByControl(section.results, row.results))
                           .add("message", message(row.message))
                           .add("focusAfter", row.focusAfter ? name(*row.focusAfter) : "null")
                           .object());
    }
    return array(rows, "  ");
}

std::string maximumLengthRows() {
    std::vector<std::string> rows;
    for (const LengthCase& row : maximumLengths()) {
        rows.push_back(Members()
                           .add("name", jsonQuoted(row.name))
                           .add("field", name(row.field))
                           .add("typed", jsonQuoted(row.typed))
                           .add("kept", jsonQuoted(row.kept))
                           .object());
    }
    return array(rows, "  ");
}

std::string repeated(const RepeatedText& text) {
    if (text.count == 1) {
        return jsonQuoted(text.piece);
    }
    return Members()
        .add("repeat", jsonQuoted(text.piece))
        .add("count", std::to_string(text.count))
        .object();
}

std::string pastedLengthRows() {
    std::vector<std::string> rows;
    for (const PastedLengthCase& row : pastedLengths()) {
        rows.push_back(Members()
                           .add("name", jsonQuoted(row.name))
                           .add("field", name(row.field))
                           .add("pasted", repeated(row.pasted))
                           .add("kept", repeated(row.kept))
                           .object());
    }
    return array(rows, "  ");
}

std::string limits() {
    Members members;
    for (const InputLimit& limit : inputLimits) {
        members.add(controlName(limit.field),
                    limit.places ? std::to_string(*limit.places) : "null");
    }
    return members.object();
}

std::string names(const std::vector<ControlId>& controls) {
    std::string json;
    for (ControlId id : controls) {
        json += (json.empty() ? "" : ", ") + name(id);
    }
    return "[" + json + "]";
}

std::string focus() {
    return Members()
        .add("start", name(focusAtStart))
        .add("forward", names(focusCycle(false)))
        .add("backward", names(focusCycle(true)))
        .object();
}

std::string keyName(Key key) {
    switch (key) {
        case Key::Return:
            return "Return";
        case Key::Enter:
            return "Enter";
        case Key::Space:
            return "Space";
        case Key::Escape:
            return "Escape";
    }
    return {};
}

std::string keys() {
    std::vector<std::string> rows;
    for (const ButtonKeyCase& row : buttonKeys()) {
        rows.push_back(
            Members()
                .add("name", jsonQuoted(row.name))
                .add("key", jsonQuoted(keyName(row.key)))
                .add("focus", name(row.focus))
                .add("presses", row.presses ? "true" : "false")
                .add("message", row.presses ? message(pressMessageAtStart(row.focus)) : "null")
                .object());
    }
    return array(rows, "  ");
}

std::string texts(const std::vector<StartText>& rows) {
    Members members;
    for (const StartText& row : rows) {
        members.add(controlName(row.control), jsonQuoted(row.text));
    }
    return members.object();
}

std::string messageTexts() {
    Members members;
    for (const NamedMessage& named : namedMessages) {
        members.add(named.name, jsonQuoted(named.message.text));
    }
    return members.object();
}

}  // namespace

int main() {
    const std::vector<std::pair<std::string_view, std::string>> tables{
        {"presses", presses()},
        {"maximumLengths", maximumLengthRows()},
        {"pastedLengths", pastedLengthRows()},
        {"inputLimits", limits()},
        {"focusCycle", focus()},
        {"buttonKeys", keys()},
        {"startTexts", texts(startTexts())},
        {"captionsAtStart", texts(captionsAtStart())},
        {"messages", messageTexts()},
    };
    std::string json = "{";
    for (const auto& [key, table] : tables) {
        json += (json.size() == 1 ? "\n  " : ",\n  ") + jsonQuoted(key) + ": " + table;
    }
    json += "\n}\n";
    return std::fputs(json.c_str(), stdout) < 0 ? 1 : 0;
}
