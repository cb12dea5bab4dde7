#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "form/control_id.hpp"

// The window's fonts: one face, "MS Sans Serif" (where a platform lacks it, a plain sans-serif
// face of its own stands in), at five sizes. The window's own font is the regular one; each of
// the 48 controls has one of the five.

namespace kadenzo::testing {

inline constexpr std::string_view fontFace = "MS Sans Serif";

struct ExpectedFont {
    double points;
    bool bold;
};

struct FontOfControls {
    ExpectedFont font;
    std::vector<ControlId> controls;
};

inline constexpr ExpectedFont windowFont{8.25, false};

inline const std::array<FontOfControls, 5>& controlFonts() {
    // clang-format off
    static const std::array<FontOfControls, 5> rows{{
        {{8.25, false}, {{"Frame1"}, {"Label6"}, {"Frame3"}, {"Frame4"}, {"Frame5"}, {"Frame2"},
                         {"Frame9"}, {"Frame10"}}},
        {{8.25, true}, {{"Frame6", 0}, {"Frame7"}, {"Frame6", 1}, {"Frame11"}}},
        {{9.75, true}, {{"Label7"}, {"Label4", 0}, {"Label5", 0}, {"Label5", 1}, {"Label5", 2},
                        {"Label5", 3}, {"Frame8"}, {"Label4", 1}, {"BerSnelheid"}, {"Label4", 3},
                        {"Label5", 4}, {"Label4", 4}, {"Frame12"}, {"Label5", 5}, {"Label5", 6},
                        {"Label5", 7}, {"BerKlokTijd"}}},
        {{12, true}, {{"Label2"}, {"AfgelegdKM", 0}, {"AfgelegdMtr", 0}, {"KlokTijdHr", 1},
                      {"KlokTijdMin", 2}, {"KlokTijdSec", 3}, {"BerSnelheidVK", 4}, {"Label4", 2},
                      {"BerSnelheidAK", 1}, {"Label3"}, {"AfgelegdKM", 1}, {"AfgelegdMtr", 1},
                      {"SnelheidVK", 0}, {"Label4", 5}, {"SnelheidAK", 0}, {"BerKlokTijdHr", 0},
                      {"BerKlokTijdMin", 0}, {"BerKlokTijdSec", 0}}},
        {{13.5, true}, {{"Label1"}}},
    }};
    // clang-format on
    return rows;
}

}  // namespace kadenzo::testing
