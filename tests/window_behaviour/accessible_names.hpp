#pragma once

#include <array>
#include <string_view>

#include "form/control_id.hpp"

// What a screen reader calls each field, button and named frame: every field and button names
// its section and what it holds, each section's frame names the section, and a frame with a
// caption is called by it. Frames without either carry no name.

namespace kadenzo::testing {

// What the control is to a screen reader; each front-end has its own word for each.
enum class AccessibleRole { Field, Result, Button, Group };

struct AccessibleName {
    ControlId control;
    AccessibleRole role;
    std::string_view name;
};

inline constexpr std::array<AccessibleName, 24> accessibleNames = [] {
    using enum AccessibleRole;
    return std::array<AccessibleName, 24>{{
        {{"Frame3"}, Group, "Snelheid berekenen"},
        {{"Frame6", 0}, Group, "Afgelegde afstand in KM ?"},
        {{"AfgelegdKM", 0}, Field, "Snelheid berekenen: afstand in kilometers"},
        {{"AfgelegdMtr", 0}, Field, "Snelheid berekenen: afstand, meters"},
        {{"Frame7"}, Group, "Kloktijd ?"},
        {{"KlokTijdHr", 1}, Field, "Snelheid berekenen: kloktijd, uren"},
        {{"KlokTijdMin", 2}, Field, "Snelheid berekenen: kloktijd, minuten"},
        {{"KlokTijdSec", 3}, Field, "Snelheid berekenen: kloktijd, seconden"},
        {{"Frame8"}, Group, "De berekende snelheid is:"},
        {{"BerSnelheidVK", 4}, Result, "Snelheid berekenen: berekende snelheid, hele km/uur"},
        {{"BerSnelheidAK", 1},
         Result,
         "Snelheid berekenen: berekende snelheid, honderdsten km/uur"},
        {{"BerSnelheid"}, Button, "Snelheid berekenen: bereken de snelheid"},
        {{"Frame2"}, Group, "Kloktijd berekenen"},
        {{"Frame6", 1}, Group, "Afgelegde afstand in KM ?"},
        {{"AfgelegdKM", 1}, Field, "Kloktijd berekenen: afstand in kilometers"},
        {{"AfgelegdMtr", 1}, Field, "Kloktijd berekenen: afstand, meters"},
        {{"Frame11"}, Group, "Snelheid ?"},
        {{"SnelheidVK", 0}, Field, "Kloktijd berekenen: snelheid, hele km/uur"},
        {{"SnelheidAK", 0}, Field, "Kloktijd berekenen: snelheid, honderdsten km/uur"},
        {{"Frame12"}, Group, "De berekende kloktijd is:"},
        {{"BerKlokTijdHr", 0}, Result, "Kloktijd berekenen: berekende kloktijd, uren"},
        {{"BerKlokTijdMin", 0}, Result, "Kloktijd berekenen: berekende kloktijd, minuten"},
        {{"BerKlokTijdSec", 0}, Result, "Kloktijd berekenen: berekende kloktijd, seconden"},
        {{"BerKlokTijd"}, Button, "Kloktijd berekenen: bereken de kloktijd"},
    }};
}();

}  // namespace kadenzo::testing
