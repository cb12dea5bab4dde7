#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "form/control_id.hpp"

// What a press of a "Bereken" button does to the window, as an ordered list that every front-end
// applies step by step. The order is part of the behaviour: a rewritten field is written before
// the message that follows it.

namespace kadenzo {

// Replace the text of a text box.
struct WriteText {
    ControlId field;
    std::string text;

    friend bool operator==(const WriteText&, const WriteText&) = default;
};

enum class MessageIcon { Warning, Error };

// A modal message box with one OK button, owned by the main window; the next effect waits until
// the user has closed it.
struct ShowMessage {
    MessageIcon icon;
    std::string_view title;
    std::string text;

    friend bool operator==(const ShowMessage&, const ShowMessage&) = default;
};

// Put the focus on an input field and select its whole text, so that typing replaces it.
struct SelectField {
    ControlId field;

    friend bool operator==(const SelectField&, const SelectField&) = default;
};

// Set the accessible description of a control: the pressed button tells a screen reader the
// answer in words, which it speaks because the button has the focus. Empty when there is none.
struct Describe {
    ControlId control;
    std::string text;

    friend bool operator==(const Describe&, const Describe&) = default;
};

using Effect = std::variant<WriteText, ShowMessage, SelectField, Describe>;
using Effects = std::vector<Effect>;

}  // namespace kadenzo
