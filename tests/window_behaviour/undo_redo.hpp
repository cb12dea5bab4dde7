#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/window_behaviour/ids.hpp"

// Undo and redo in a text box, between typing and pasting. Each front-end undoes as its platform
// does (Windows' edit box one step, which a second undo redoes; Qt and the browsers many), so a
// row does not say which text remains; it says what no platform may do: keep more than the
// field's places or a character the runner neither typed nor pasted, such as a blank that a paste
// past the end of the text pads it with.

namespace kadenzo::testing {

// SelectLeft is Shift+Left: the character before the caret selected.
enum class EditAction { Type, Paste, SelectAll, SelectLeft, Delete, Undo, Redo };

struct EditStep {
    EditAction action;
    std::string text;  // what is typed or pasted
};

struct UndoRedoCase {
    std::string_view name;
    ControlId field;  // emptied first; its places are those of inputLimits
    std::vector<EditStep> steps;
    std::string entered;  // every character typed or pasted, worked out by hand
};

inline const std::vector<UndoRedoCase>& undoRedoCases() {
    using namespace ids;
    using enum EditAction;
    static const std::vector<UndoRedoCase> rows{
        // A redo that left the caret past the text, found by a soak, which a paste then padded.
        {.name = "AfgelegdMtr(1), a paste after undoing a selected paste and redoing",
         .field = AfgelegdMtr1,
         .steps = {{Type, "8"},
                   {SelectAll, ""},
                   {Type, "9"},
                   {Paste, "\t"},
                   {SelectAll, ""},
                   {Undo, ""},
                   {Undo, ""},
                   {Redo, ""},
                   {Paste, "+8460"}},
         .entered = "89\t+8460"},
        // The shortest way there: the redo leaves the caret at 2 in a text of one character.
        {.name = "AfgelegdKM(1), typing after undoing twice and redoing",
         .field = AfgelegdKM1,
         .steps = {{Type, "1"}, {Paste, "2"}, {Undo, ""}, {Undo, ""}, {Redo, ""}, {Type, "1"}},
         .entered = "121"},
        {.name = "AfgelegdMtr(0), a paste after undoing twice and redoing",
         .field = AfgelegdMtr0,
         .steps = {{Type, "1"}, {Paste, "2"}, {Undo, ""}, {Undo, ""}, {Redo, ""}, {Paste, "34"}},
         .entered = "1234"},
        {.name = "SnelheidVK(0), a paste after undoing twice and redoing, no limit",
         .field = SnelheidVK0,
         .steps = {{Type, "1"}, {Paste, "2"}, {Undo, ""}, {Undo, ""}, {Redo, ""}, {Paste, "3"}},
         .entered = "123"},
        // A redone deletion that left a selection behind: typing then replaced a character away
        // from the caret, and the undo after it put back a NUL.
        {.name = "AfgelegdMtr(0), typing and undoing after a redone deletion",
         .field = AfgelegdMtr0,
         .steps = {{Paste, "345"},
                   {SelectLeft, ""},
                   {Delete, ""},
                   {Undo, ""},
                   {Redo, ""},
                   {Type, "1"},
                   {Undo, ""}},
         .entered = "3451"},
    };
    return rows;
}

}  // namespace kadenzo::testing
