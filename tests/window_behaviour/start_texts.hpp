#pragma once

#include <string_view>
#include <vector>

#include "form/control_id.hpp"
#include "tests/window_behaviour/ids.hpp"

// What the window shows at start: every text box's text, and some of the captions.

namespace kadenzo::testing {

struct StartText {
    ControlId control;
    std::string_view text;
};

inline const std::vector<StartText>& startTexts() {
    using namespace ids;
    static const std::vector<StartText> rows{
        {AfgelegdKM0, "0"},      {AfgelegdMtr0, "000"},   {KlokTijdHr1, "0"},
        {KlokTijdMin2, "00"},    {KlokTijdSec3, "00"},    {BerSnelheidVK4, "0"},
        {BerSnelheidAK1, "00"},  {AfgelegdKM1, "0"},      {AfgelegdMtr1, "000"},
        {SnelheidVK0, "0"},      {SnelheidAK0, "0"},      {BerKlokTijdHr0, "0"},
        {BerKlokTijdMin0, "00"}, {BerKlokTijdSec0, "00"},
    };
    return rows;
}

// Labels, frames and a button: a caption of every kind and font.
inline const std::vector<StartText>& captionsAtStart() {
    static const std::vector<StartText> rows{
        {{"Label1"}, "Bereken de snelheid/tijd bij een afgelegde afstand."},
        {{"Label6"}, "verise 1.3.1"},
        {{"Label7"}, "Vuko"},
        {{"Label4", 2}, ","},
        {{"Label5", 7}, "sec"},
        {{"Frame6", 1}, "Afgelegde afstand in KM ?"},
        {{"Frame12"}, "De berekende kloktijd is:"},
        {{"Frame4"}, ""},
        {ids::BerKlokTijd, "Bereken"},
    };
    return rows;
}

}  // namespace kadenzo::testing
