// The window behaviour tables' presses and spoken answers at the form's level: every row's texts
// through its section's press, its effects applied in their order to a window of plain texts. A
// wrong effect shows here in milliseconds, before any front-end is built.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "form/sections.hpp"
#include "tests/window_behaviour/presses.hpp"
#include "tests/window_behaviour/spoken_answers.hpp"
#include "tests/window_behaviour/start_texts.hpp"

namespace kadenzo::testing {
namespace {

// The window as the effects leave it: each text box's text, the one message, the focus and each
// control's description. Every text box starts with its text at start.
struct Window {
    struct Text {
        ControlId control;
        std::string text;
    };
    std::vector<Text> texts = {};
    std::vector<ShowMessage> messages = {};
    ControlId focus;
    std::vector<Text> descriptions = {};

    static std::string& at(std::vector<Text>& rows, ControlId control) {
        const auto found = std::find_if(rows.begin(), rows.end(), [control](const Text& row) {
            return row.control == control;
        });
        if (found != rows.end()) {
            return found->text;
        }
        rows.push_back({control, ""});
        return rows.back().text;
    }

    void apply(const Effect& effect) {
        std::visit(
            [this](const auto& step) {
                using Step = std::decay_t<decltype(step)>;
                if constexpr (std::is_same_v<Step, WriteText>) {
                    at(texts, step.field) = step.text;
                } else if constexpr (std::is_same_v<Step, ShowMessage>) {
                    messages.push_back(step);
                } else if constexpr (std::is_same_v<Step, SelectField>) {
                    focus = step.field;
                } else {
                    at(descriptions, step.control) = step.text;
                }
            },
            effect);
    }

    std::vector<std::string_view> textsOf(const std::vector<ControlId>& controls) {
        std::vector<std::string_view> shown;
        shown.reserve(controls.size());
        for (const ControlId control : controls) {
            shown.emplace_back(at(texts, control));
        }
        return shown;
    }
};

// A press of the row's button, by a click that gives it the focus, in a fresh window with the
// row's texts typed into its section.
Window pressed(const PressCase& row) {
    const SectionControls& controls = sectionOf(row.button);
    // (WebAssembly's C++ library of clang 14 has no std::ranges::find.)
    const auto section = std::find_if(sections.begin(), sections.end(),
                                      [&row](const Section& s) { return s.button == row.button; });
    EXPECT_NE(section, sections.end()) << "no section has the button " << controlName(row.button);
    Window window{.focus = row.button};  // clicked, the button has the focus
    for (const StartText& start : startTexts()) {
        window.texts.push_back({start.control, std::string(start.text)});
    }
    for (std::size_t i = 0; i < controls.inputs.size() && i < row.typed.size(); ++i) {
        Window::at(window.texts, controls.inputs[i]) = row.typed[i];
    }
    if (section != sections.end()) {
        for (const Effect& effect : section->press(row.typed)) {
            window.apply(effect);
        }
    }
    return window;
}

TEST(PressTable, EveryRowThroughItsSectionsPress) {
    for (const PressCase& row : pressCases()) {
        SCOPED_TRACE(row.name);
        Window window = pressed(row);
        const SectionControls& controls = sectionOf(row.button);
        EXPECT_EQ(window.textsOf(controls.inputs), inputsAfter(row));
        EXPECT_EQ(window.textsOf(controls.results), row.results);
        ASSERT_EQ(window.messages.size(), row.message ? 1U : 0U);
        if (row.message) {
            const ShowMessage& shown = window.messages.front();
            EXPECT_EQ(shown.icon, row.message->icon);
            EXPECT_EQ(shown.title, row.message->title);
            EXPECT_EQ(shown.text, row.message->text);
            // A message leaves the button without an answer to speak.
            EXPECT_EQ(Window::at(window.descriptions, row.button), "");
        }
        EXPECT_EQ(controlName(window.focus), controlName(row.focusAfter.value_or(row.button)));
    }
}

TEST(PressTable, SpokenAnswersAreTheButtonsDescription) {
    for (const SpokenAnswer& spoken : spokenAnswers) {
        SCOPED_TRACE(spoken.press);
        const PressCase& row = pressCase(spoken.press);
        Window window = pressed(row);
        EXPECT_EQ(Window::at(window.descriptions, row.button), spoken.answer);
    }
}

}  // namespace
}  // namespace kadenzo::testing
