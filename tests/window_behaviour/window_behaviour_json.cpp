// Prints the window behaviour tables as one JSON document, for the front-ends whose tests read
// them as data. Controls go by their object names ("AfgelegdKM_0"); a text made of one piece
// repeated many times is written as {"repeat": piece, "count": n}.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/window_behaviour/accessible_names.hpp"
#include "tests/window_behaviour/focus.hpp"
#include "tests/window_behaviour/fonts.hpp"
#include "tests/window_behaviour/keys.hpp"
#include "tests/window_behaviour/lengths.hpp"
#include "tests/window_behaviour/messages.hpp"
#include "tests/window_behaviour/places.hpp"
#include "tests/window_behaviour/presses.hpp"
#include "tests/window_behaviour/spoken_answers.hpp"
#include "tests/window_behaviour/start_texts.hpp"
#include "tests/window_behaviour/undo_redo.hpp"
#include "tests/window_behaviour/window_size.hpp"
#include "web/build/json.hpp"

using namespace kadenzo;
using namespace kadenzo::testing;

namespace {

std::string name(ControlId id) {
    return jsonQuoted(controlName(id));
}

std::string textsByControl(const std::vector<ControlId>& controls,
                           const std::vector<std::string_view>& texts) {
    JsonMembers members;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        members.add(controlName(controls[i]), jsonQuoted(texts[i]));
    }
    return members.object();
}

std::string message(const std::optional<ExpectedMessage>& message) {
    if (!message) {
        return "null";
    }
    return JsonMembers()
        .add("icon", jsonQuoted(message->icon == MessageIcon::Warning ? "warning" : "error"))
        .add("title", jsonQuoted(message->title))
        .add("text", jsonQuoted(message->text))
        .object();
}

std::string presses() {
    std::vector<std::string> rows;
    for (const PressCase& row : pressCases()) {
        const SectionControls& section = sectionOf(row.button);
        rows.push_back(JsonMembers()
                           .add("name", jsonQuoted(row.name))
                           .add("button", name(row.button))
                           .add("typed", textsByControl(section.inputs, row.typed))
                           .add("inputsAfter", textsByControl(section.inputs, inputsAfter(row)))
                           .add("results", textsByControl(section.results, row.results))
                           .add("message", message(row.message))
                           .add("focusAfter", row.focusAfter ? name(*row.focusAfter) : "null")
                           .object());
    }
    return jsonArray(rows, "  ");
}

std::string maximumLengthRows() {
    std::vector<std::string> rows;
    for (const LengthCase& row : maximumLengths()) {
        rows.push_back(JsonMembers()
                           .add("name", jsonQuoted(row.name))
                           .add("field", name(row.field))
                           .add("typed", jsonQuoted(row.typed))
                           .add("kept", jsonQuoted(row.kept))
                           .object());
    }
    return jsonArray(rows, "  ");
}

std::string repeated(const RepeatedText& text) {
    if (text.count == 1) {
        return jsonQuoted(text.piece);
    }
    return JsonMembers()
        .add("repeat", jsonQuoted(text.piece))
        .add("count", std::to_string(text.count))
        .object();
}

std::string pastedLengthRows() {
    std::vector<std::string> rows;
    for (const PastedLengthCase& row : pastedLengths()) {
        rows.push_back(JsonMembers()
                           .add("name", jsonQuoted(row.name))
                           .add("field", name(row.field))
                           .add("pasted", repeated(row.pasted))
                           .add("kept", repeated(row.kept))
                           .object());
    }
    return jsonArray(rows, "  ");
}

std::string_view actionName(EditAction action) {
    switch (action) {
        case EditAction::Type:
            return "type";
        case EditAction::Paste:
            return "paste";
        case EditAction::SelectAll:
            return "selectAll";
        case EditAction::SelectLeft:
            return "selectLeft";
        case EditAction::Delete:
            return "delete";
        case EditAction::Undo:
            return "undo";
        case EditAction::Redo:
            return "redo";
    }
    return {};
}

std::string undoRedoRows() {
    std::vector<std::string> rows;
    for (const UndoRedoCase& row : undoRedoCases()) {
        std::vector<std::string> steps;
        for (const EditStep& step : row.steps) {
            steps.push_back(JsonMembers()
                                .add("action", jsonQuoted(actionName(step.action)))
                                .add("text", jsonQuoted(step.text))
                                .object());
        }
        rows.push_back(JsonMembers()
                           .add("name", jsonQuoted(row.name))
                           .add("field", name(row.field))
                           .add("steps", jsonArray(steps, "    "))
                           .add("entered", jsonQuoted(row.entered))
                           .object());
    }
    return jsonArray(rows, "  ");
}

std::string limits() {
    JsonMembers members;
    for (const InputLimit& limit : inputLimits) {
        members.add(controlName(limit.field),
                    limit.places ? std::to_string(*limit.places) : "null");
    }
    return members.object();
}

std::string names(const std::vector<ControlId>& controls) {
    std::vector<std::string> quoted;
    quoted.reserve(controls.size());
    for (ControlId id : controls) {
        quoted.push_back(name(id));
    }
    return jsonInlineArray(quoted);
}

std::string focus() {
    return JsonMembers()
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
            JsonMembers()
                .add("name", jsonQuoted(row.name))
                .add("key", jsonQuoted(keyName(row.key)))
                .add("focus", name(row.focus))
                .add("presses", row.presses ? "true" : "false")
                .add("message", row.presses ? message(pressMessageAtStart(row.focus)) : "null")
                .object());
    }
    return jsonArray(rows, "  ");
}

std::string texts(const std::vector<StartText>& rows) {
    JsonMembers members;
    for (const StartText& row : rows) {
        members.add(controlName(row.control), jsonQuoted(row.text));
    }
    return members.object();
}

std::string messageTexts() {
    JsonMembers members;
    for (const NamedMessage& named : namedMessages) {
        members.add(named.name, jsonQuoted(named.message.text));
    }
    return members.object();
}

std::string windowSize() {
    return JsonMembers()
        .add("caption", jsonQuoted(windowCaption))
        .add("clientWidth", std::to_string(clientSize.width))
        .add("clientHeight", std::to_string(clientSize.height))
        .object();
}

std::string placeRows() {
    JsonMembers members;
    for (const Place& place : places) {
        members.add(controlName(place.control), JsonMembers()
                                                    .add("left", std::to_string(place.left))
                                                    .add("top", std::to_string(place.top))
                                                    .add("width", std::to_string(place.width))
                                                    .add("height", std::to_string(place.height))
                                                    .object());
    }
    return members.object();
}

std::string roleName(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Field:
            return "field";
        case AccessibleRole::Result:
            return "result";
        case AccessibleRole::Button:
            return "button";
        case AccessibleRole::Group:
            return "group";
    }
    return {};
}

std::string accessibleNameRows() {
    JsonMembers members;
    for (const AccessibleName& row : accessibleNames) {
        members.add(controlName(row.control), JsonMembers()
                                                  .add("role", jsonQuoted(roleName(row.role)))
                                                  .add("name", jsonQuoted(row.name))
                                                  .object());
    }
    return members.object();
}

std::string spokenAnswerRows() {
    std::vector<std::string> rows;
    rows.reserve(spokenAnswers.size());
    for (const SpokenAnswer& row : spokenAnswers) {
        rows.push_back(JsonMembers()
                           .add("press", jsonQuoted(row.press))
                           .add("answer", jsonQuoted(row.answer))
                           .object());
    }
    return jsonArray(rows, "  ");
}

std::string font(const ExpectedFont& font) {
    // 8.25, 9.75, 12 and 13.5 points are exact in binary and in two decimals.
    return JsonMembers()
        .add("points", jsonNumber(font.points))
        .add("bold", font.bold ? "true" : "false")
        .object();
}

std::string fonts() {
    JsonMembers controls;
    for (const FontOfControls& row : controlFonts()) {
        for (ControlId id : row.controls) {
            controls.add(controlName(id), font(row.font));
        }
    }
    return JsonMembers()
        .add("face", jsonQuoted(fontFace))
        .add("window", font(windowFont))
        .add("controls", controls.object())
        .object();
}

}  // namespace

int main() {
    const std::vector<std::pair<std::string_view, std::string>> tables{
        {"presses", presses()},
        {"maximumLengths", maximumLengthRows()},
        {"pastedLengths", pastedLengthRows()},
        {"undoRedo", undoRedoRows()},
        {"inputLimits", limits()},
        {"focusCycle", focus()},
        {"buttonKeys", keys()},
        {"startTexts", texts(startTexts())},
        {"captionsAtStart", texts(captionsAtStart())},
        {"messages", messageTexts()},
        {"window", windowSize()},
        {"places", placeRows()},
        {"accessibleNames", accessibleNameRows()},
        {"spokenAnswers", spokenAnswerRows()},
        {"fonts", fonts()},
    };
    std::string json = "{";
    for (const auto& [key, table] : tables) {
        json += (json.size() == 1 ? "\n  " : ",\n  ") + jsonQuoted(key) + ": " + table;
    }
    json += "\n}\n";
    return std::fputs(json.c_str(), stdout) < 0 ? 1 : 0;
}
