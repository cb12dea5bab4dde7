#pragma once

#include <array>
#include <span>
#include <string_view>

#include "calc/failure.hpp"
#include "form/controls.hpp"
#include "form/effects.hpp"

// The two calculations as the window shows them: each section's button, the input fields it
// reads and the result fields it writes, and what a press of its button does.

namespace kadenzo {

struct Section {
    ControlId button;
    std::span<const ControlId> inputs;   // read in this order
    std::span<const Field> fields;       // what each input holds, as the calculation calls it
    std::span<const ControlId> results;  // written in this order
    // What a press does, given the UTF-8 texts of `inputs` in their order.
    Effects (*press)(std::span<const std::string_view> inputTexts);
};

// The speed: the five texts of kilometres, metres, hours, minutes and seconds.
Effects pressSpeed(std::span<const std::string_view> inputTexts);
// The clock time: the four texts of kilometres, metres, whole km/h and hundredths.
Effects pressClockTime(std::span<const std::string_view> inputTexts);

namespace detail {
inline constexpr std::array<ControlId, 5> speedInputs{{{"AfgelegdKM", 0},
                                                       {"AfgelegdMtr", 0},
                                                       {"KlokTijdHr", 1},
                                                       {"KlokTijdMin", 2},
                                                       {"KlokTijdSec", 3}}};
inline constexpr std::array<Field, 5> speedFields{Field::Kilometres, Field::Metres, Field::Hours,
                                                  Field::Minutes, Field::Seconds};
inline constexpr std::array<ControlId, 2> speedResults{
    {{"BerSnelheidVK", 4}, {"BerSnelheidAK", 1}}};
inline constexpr std::array<ControlId, 4> clockTimeInputs{
    {{"AfgelegdKM", 1}, {"AfgelegdMtr", 1}, {"SnelheidVK", 0}, {"SnelheidAK", 0}}};
inline constexpr std::array<Field, 4> clockTimeFields{Field::Kilometres, Field::Metres,
                                                      Field::WholeKmh, Field::Hundredths};
inline constexpr std::array<ControlId, 3> clockTimeResults{
    {{"BerKlokTijdHr", 0}, {"BerKlokTijdMin", 0}, {"BerKlokTijdSec", 0}}};
}  // namespace detail

inline constexpr Section speedSection{
    {"BerSnelheid"}, detail::speedInputs, detail::speedFields, detail::speedResults, pressSpeed};
inline constexpr Section clockTimeSection{{"BerKlokTijd"},
                                          detail::clockTimeInputs,
                                          detail::clockTimeFields,
                                          detail::clockTimeResults,
                                          pressClockTime};
inline constexpr std::array<Section, 2> sections{speedSection, clockTimeSection};

// Every control a section names is in the table, with the kind and role it needs there.
static_assert([] {
    const auto is = [](ControlId id, ControlKind kind, FieldRole role) {
        const std::size_t row = rowOf(id);
        return row < controls.size() && controls[row].kind == kind && controls[row].role == role;
    };
    for (const Section& section : sections) {
        if (section.inputs.size() != section.fields.size()) {
            return false;
        }
        if (!is(section.button, ControlKind::Button, FieldRole::None)) {
            return false;
        }
        for (ControlId id : section.inputs) {
            if (!is(id, ControlKind::TextBox, FieldRole::Input)) {
                return false;
            }
        }
        for (ControlId id : section.results) {
            if (!is(id, ControlKind::TextBox, FieldRole::Result)) {
                return false;
            }
        }
    }
    return true;
}());

}  // namespace kadenzo
