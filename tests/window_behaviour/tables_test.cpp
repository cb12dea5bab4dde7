// The behaviour tables hold together: every row fits the section or field it names, so that a
// front-end's test reads no text past a row's end and no row hides behind another of its name.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "form/controls.hpp"
#include "tests/window_behaviour/lengths.hpp"
#include "tests/window_behaviour/places.hpp"
#include "tests/window_behaviour/presses.hpp"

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

// A front-end's test checks the places the table has: each of the window's 48 controls once.
TEST(WindowBehaviourTables, EveryControlHasOnePlace) {
    std::set<std::string> placed;
    for (const ControlPlace& row : controlPlaces()) {
        EXPECT_TRUE(placed.insert(controlName(row.control)).second) << controlName(row.control);
    }
    EXPECT_EQ(placed.size(), 48U);
    for (const ControlEntry& entry : controls) {
        EXPECT_TRUE(placed.contains(controlName(entry.id))) << controlName(entry.id);
    }
}

}  // namespace
}  // namespace kadenzo::testing
