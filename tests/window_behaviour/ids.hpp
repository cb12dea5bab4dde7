#pragma once

#include <vector>

#include "form/control_id.hpp"

// The controls the window behaviour tables name, written out here for every front-end's tests:
// the tests check the window against these, not against the window's own description.

namespace kadenzo::testing {

namespace ids {
inline constexpr ControlId AfgelegdKM0{"AfgelegdKM", 0};
inline constexpr ControlId AfgelegdMtr0{"AfgelegdMtr", 0};
inline constexpr ControlId KlokTijdHr1{"KlokTijdHr", 1};
inline constexpr ControlId KlokTijdMin2{"KlokTijdMin", 2};
inline constexpr ControlId KlokTijdSec3{"KlokTijdSec", 3};
inline constexpr ControlId BerSnelheidVK4{"BerSnelheidVK", 4};
inline constexpr ControlId BerSnelheidAK1{"BerSnelheidAK", 1};
inline constexpr ControlId BerSnelheid{"BerSnelheid"};
inline constexpr ControlId AfgelegdKM1{"AfgelegdKM", 1};
inline constexpr ControlId AfgelegdMtr1{"AfgelegdMtr", 1};
inline constexpr ControlId SnelheidVK0{"SnelheidVK", 0};
inline constexpr ControlId SnelheidAK0{"SnelheidAK", 0};
inline constexpr ControlId BerKlokTijdHr0{"BerKlokTijdHr", 0};
inline constexpr ControlId BerKlokTijdMin0{"BerKlokTijdMin", 0};
inline constexpr ControlId BerKlokTijdSec0{"BerKlokTijdSec", 0};
inline constexpr ControlId BerKlokTijd{"BerKlokTijd"};
}  // namespace ids

// Each section's button, input fields in the order the calculation reads them, and result fields
// in the order it writes them.
struct SectionControls {
    ControlId button;
    std::vector<ControlId> inputs;
    std::vector<ControlId> results;
};

inline const SectionControls speedControls{
    ids::BerSnelheid,
    {ids::AfgelegdKM0, ids::AfgelegdMtr0, ids::KlokTijdHr1, ids::KlokTijdMin2, ids::KlokTijdSec3},
    {ids::BerSnelheidVK4, ids::BerSnelheidAK1}};
inline const SectionControls clockTimeControls{
    ids::BerKlokTijd,
    {ids::AfgelegdKM1, ids::AfgelegdMtr1, ids::SnelheidVK0, ids::SnelheidAK0},
    {ids::BerKlokTijdHr0, ids::BerKlokTijdMin0, ids::BerKlokTijdSec0}};

// The section whose button this is.
inline const SectionControls& sectionOf(ControlId button) {
    return button == speedControls.button ? speedControls : clockTimeControls;
}

}  // namespace kadenzo::testing
