// Prints the window behaviour tables as one JSON document, for the front-ends whose tests read
// them as data. Controls go by their object names ("AfgelegdKM_0"); a text made of one piece
// repeated many times is written as {"repeat": piece, "count": n}.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>
#include <string_view>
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

using namespace kadenzo;
using namespace kadenzo::testing;

namespace {

// Members in the order written, for a reader of the file.
using Json = nlohmann::ordered_json;

// An absent control becomes JSON null, so a row with no button or no focus field still prints the
// member, with null, instead of leaving it out.
Json name(std::optional<ControlId> id) {
    return id ? Json(controlName(*id)) : Json();
}

// Pairs controls[i] with texts[i] by position, so texts must hold at least as many entries as
// controls; keys keep the order of their first insertion, and a control listed twice keeps its
// last text.
Json textsByControl(const std::vector<ControlId>& controls,
                    const std::vector<std::string_view>& texts) {
    Json byControl = Json::object();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        byControl[controlName(controls[i])] = texts[i];
    }
    return byControl;
}

// A row without a message prints null; the icon has only two names, and any icon other than
// Warning is written as "error".
Json message(const std::optional<ExpectedMessage>& message) {
    if (!message) {
        return nullptr;
    }
    return {
        {"icon", message->icon == MessageIcon::Warning ? "warning" : "error"},
        {"title", message->title},
        {"text", message->text},
    };
}

// The row's button picks its section, whose inputs and results lists supply the keys for typed,
// inputsAfter and results, so each text is printed under the name of the field it belongs to
// rather than by position.
Json presses() {
    Json rows = Json::array();
    for (const PressCase& row : pressCases()) {
        const SectionControls& section = sectionOf(row.button);
        rows.push_back({
            {"name", row.name},
            {"button", name(row.button)},
            {"typed", textsByControl(section.inputs, row.typed)},
            {"inputsAfter", textsByControl(section.inputs, inputsAfter(row))},
            {"results", textsByControl(section.results, row.results)},
            {"message", message(row.message)},
            {"focusAfter", name(row.focusAfter)},
        });
    }
    return rows;
}

// One object per case: the field, the text typed into it and the part of that text the field
// keeps.
Json maximumLengthRows() {
    Json rows = Json::array();
    for (const LengthCase& row : maximumLengths()) {
        rows.push_back({
            {"name", row.name},
            {"field", name(row.field)},
            {"typed", row.typed},
            {"kept", row.kept},
        });
    }
    return rows;
}

// A count of 1 writes the piece as a plain string; any other count, 0 included, writes the object
// form, e.g. piece "9" with count 100 gives {"repeat": "9", "count": 100}.
Json repeated(const RepeatedText& text) {
    if (text.count == 1) {
        return text.piece;
    }
    return {{"repeat", text.piece}, {"count", text.count}};
}

Json pastedLengthRows() {
    Json rows = Json::array();
    for (const PastedLengthCase& row : pastedLengths()) {
        rows.push_back({
            {"name", row.name},
            {"field", name(row.field)},
            {"pasted", repeated(row.pasted)},
            {"kept", repeated(row.kept)},
        });
    }
    return rows;
}

// An EditAction outside the listed values falls through the switch and is written as an empty
// string.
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

// Each case's steps stay an array in their given order, since an undo or redo acts on the steps
// before it; "entered" is the text expected once all steps have run.
Json undoRedoRows() {
    Json rows = Json::array();
    for (const UndoRedoCase& row : undoRedoCases()) {
        Json steps = Json::array();
        for (const EditStep& step : row.steps) {
            steps.push_back({{"action", actionName(step.action)}, {"text", step.text}});
        }
        rows.push_back({
            {"name", row.name},
            {"field", name(row.field)},
            {"steps", steps},
            {"entered", row.entered},
        });
    }
    return rows;
}

// A field whose limit has no places value maps to null, so every limited field appears as a key
// even without a count.
Json limits() {
    Json byField = Json::object();
    for (const InputLimit& limit : inputLimits) {
        byField[controlName(limit.field)] = limit.places ? Json(*limit.places) : Json();
    }
    return byField;
}

// Keeps the given order in an array, unlike the object tables, because a focus cycle is a
// sequence.
Json names(const std::vector<ControlId>& controls) {
    Json named = Json::array();
    for (ControlId id : controls) {
        named.push_back(name(id));
    }
    return named;
}

// focusCycle's argument picks the direction: false gives the forward cycle, true the backward one.
Json focus() {
    return {
        {"start", name(focusAtStart)},
        {"forward", names(focusCycle(false))},
        {"backward", names(focusCycle(true))},
    };
}

// A Key outside the four listed values is written as an empty string.
std::string_view keyName(Key key) {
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

// The expected message is looked up only when the row's key presses the focused button; a row
// where it does not prints null.
Json keys() {
    Json rows = Json::array();
    for (const ButtonKeyCase& row : buttonKeys()) {
        rows.push_back({
            {"name", row.name},
            {"key", keyName(row.key)},
            {"focus", name(row.focus)},
            {"presses", row.presses},
            {"message", row.presses ? message(pressMessageAtStart(row.focus)) : Json()},
        });
    }
    return rows;
}

// Shared by the start texts and the captions at start; a control listed twice keeps its last text.
Json texts(const std::vector<StartText>& rows) {
    Json byControl = Json::object();
    for (const StartText& row : rows) {
        byControl[controlName(row.control)] = row.text;
    }
    return byControl;
}

// Only each message's text is written, under its name; icon and title are left out here.
Json messageTexts() {
    Json byName = Json::object();
    for (const NamedMessage& named : namedMessages) {
        byName[named.name] = named.message.text;
    }
    return byName;
}

// The client size is in pixels at 96 dots per inch, 660 by 537, as window_size.hpp gives it.
Json windowSize() {
    return {
        {"caption", windowCaption},
        {"clientWidth", clientSize.width},
        {"clientHeight", clientSize.height},
    };
}

// One object per control, holding its left, top, width and height.
Json placeRows() {
    Json byControl = Json::object();
    for (const Place& place : places) {
        byControl[controlName(place.control)] = {
            {"left", place.left},
            {"top", place.top},
            {"width", place.width},
            {"height", place.height},
        };
    }
    return byControl;
}

// An AccessibleRole outside the four listed values is written as an empty string.
std::string_view roleName(AccessibleRole role) {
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

Json accessibleNameRows() {
    Json byControl = Json::object();
    for (const AccessibleName& row : accessibleNames) {
        byControl[controlName(row.control)] = {{"role", roleName(row.role)}, {"name", row.name}};
    }
    return byControl;
}

// Kept as an array of press and answer pairs in table order, not keyed by control.
Json spokenAnswerRows() {
    Json rows = Json::array();
    for (const SpokenAnswer& row : spokenAnswers) {
        rows.push_back({{"press", row.press}, {"answer", row.answer}});
    }
    return rows;
}

Json font(const ExpectedFont& font) {
    return {{"points", font.points}, {"bold", font.bold}};
}

// Each group's font is copied to every control in the group; a control found in two groups gets
// the later group's font.
Json fonts() {
    Json byControl = Json::object();
    for (const FontOfControls& row : controlFonts()) {
        for (ControlId id : row.controls) {
            byControl[controlName(id)] = font(row.font);
        }
    }
    return {{"face", fontFace}, {"window", font(windowFont)}, {"controls", byControl}};
}

}  // namespace

int main() {
    // A text of the tables that is not UTF-8 cannot be written as JSON: the build stops there.
    try {
        // Because Json is ordered_json, the tables appear in the output in the order listed here.
        const Json tables = {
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
        // dump(2) indents by two blanks and puts adds the final newline; a failed write to
        // standard output gives exit code 1.
        return std::puts(tables.dump(2).c_str()) < 0 ? 1 : 0;
    } catch (const Json::exception& error) {
        // The exception is thrown before anything reaches standard output, so a failed build
        // leaves no partial JSON there, only this line on standard error.
        std::fprintf(stderr, "window_behaviour_json: %s\n", error.what());
        return 1;
    }
}
