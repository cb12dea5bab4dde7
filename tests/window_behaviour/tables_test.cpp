// The behaviour tables hold together: every row fits the section or field it names, so that a
// front-end's test reads no text past a row's end and no row hides behind another of its name.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/window_behaviour/accessible_names.hpp"
#include "tests/window_behaviour/fonts.hpp"
#include "tests/window_behaviour/lengths.hpp"
#include "tests/window_behaviour/places.hpp"
#include "tests/window_behaviour/presses.hpp"
#include "tests/window_behaviour/spoken_answers.hpp"
#include "tests/window_behaviour/undo_redo.hpp"

namespace kadenzo::testing {
namespace {

template <typename Rows>
void expectUniqueNames(const Rows& rows) {
    std::set<std::string> names;
    for (const auto& row : rows) {
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << row.name;
    }
}

bool contains(const std::vector<ControlId>& ids, ControlId id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The places a UTF-8 text takes in UTF-16: two for a character of four bytes.
int utf16Places(std::string_view text) {
    int places = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        places += byte >= 0xF0 ? 2 : (byte & 0xC0) != 0x80;
    }
    return places;
}

TEST(WindowBehaviourTables, PressRowsFitTheirSection) {
    expectUniqueNames(pressCases());
    for (const PressCase& row : pressCases()) {
        SCOPED_TRACE(row.name);
        const SectionControls& section = sectionOf(row.button);
        EXPECT_EQ(section.button, row.button);
        EXPECT_EQ(row.typed.size(), section.inputs.size());
        EXPECT_EQ(row.results.size(), section.results.size());
        for (const Rewrite& rewrite : row.rewritten) {
            EXPECT_TRUE(contains(section.inputs, rewrite.field));
        }
        if (row.focusAfter) {
            EXPECT_TRUE(row.message.has_value());
            EXPECT_TRUE(contains(section.inputs, *row.focusAfter));
        }
    }
}

TEST(WindowBehaviourTables, KeptTextsFitTheirField) {
    expectUniqueNames(maximumLengths());
    expectUniqueNames(pastedLengths());
    for (const LengthCase& row : maximumLengths()) {
        SCOPED_TRACE(row.name);
        const auto limit = std::ranges::find(inputLimits, row.field, &InputLimit::field);
        ASSERT_NE(limit, inputLimits.end());
        EXPECT_TRUE(row.typed.starts_with(row.kept));
        if (limit->places) {
            EXPECT_LE(utf16Places(row.kept), *limit->places);
        }
    }
}

// What a row says was entered is what its steps type and paste, in order.
TEST(WindowBehaviourTables, UndoRedoRowsNameWhatTheyEnter) {
    expectUniqueNames(undoRedoCases());
    for (const UndoRedoCase& row : undoRedoCases()) {
        SCOPED_TRACE(row.name);
        EXPECT_NE(std::ranges::find(inputLimits, row.field, &InputLimit::field), inputLimits.end());
        std::string entered;
        for (const EditStep& step : row.steps) {
            const bool enters = step.action == EditAction::Type || step.action == EditAction::Paste;
            EXPECT_EQ(enters, !step.text.empty());
            entered += step.text;
        }
        EXPECT_EQ(entered, row.entered);
    }
}

// Each of the 48 controls has one place and one font, and no control two names.
TEST(WindowBehaviourTables, EveryControlOnceInThePlacesAndFonts) {
    std::set<std::string> placed;
    for (const Place& place : places) {
        EXPECT_TRUE(placed.insert(controlName(place.control)).second) << controlName(place.control);
    }
    std::set<std::string> withFont;
    for (const FontOfControls& row : controlFonts()) {
        for (ControlId id : row.controls) {
            EXPECT_TRUE(withFont.insert(controlName(id)).second) << controlName(id);
        }
    }
    EXPECT_EQ(withFont, placed);
    std::set<std::string> named;
    for (const AccessibleName& row : accessibleNames) {
        EXPECT_TRUE(placed.contains(controlName(row.control))) << controlName(row.control);
        EXPECT_TRUE(named.insert(controlName(row.control)).second) << controlName(row.control);
    }
}

// An answer is spoken only after a press that gives a result.
TEST(WindowBehaviourTables, SpokenAnswersFollowAPressWithAResult) {
    for (const SpokenAnswer& row : spokenAnswers) {
        SCOPED_TRACE(row.press);
        EXPECT_FALSE(pressCase(row.press).message.has_value());
    }
}

}  // namespace
}  // namespace kadenzo::testing
