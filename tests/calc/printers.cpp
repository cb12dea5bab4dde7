/*
 * Writes readable text for the calculation types, so that GoogleTest's failure messages show names
 * and quoted field texts. Enums go through a name table, and structs print their parts in field
 * order.
 */
#include "tests/calc/printers.hpp"

#include <array>
#include <string_view>

namespace kadenzo {
namespace {

// Indexes the name table by the enumerator's numeric value, so each table must list its names in
// the order of the values from zero. A value past the table prints "?" instead of reading out of
// bounds.
template <typename Enum, std::size_t N>
void printName(Enum value, const std::array<std::string_view, N>& names, std::ostream* out) {
    const auto index = static_cast<std::size_t>(value);
    *out << (index < N ? names[index] : std::string_view("?"));
}

// Puts each text after a space in double quotes, with no escaping, so leading and trailing blanks
// in a field stay visible.
void printTexts(std::initializer_list<std::string_view> texts, std::ostream* out) {
    for (std::string_view text : texts) {
        *out << " \"" << text << '"';
    }
}

}  // namespace

void PrintTo(Field field, std::ostream* out) {
    printName(field,
              std::array<std::string_view, 7>{"kilometres", "metres", "hours", "minutes", "seconds",
                                              "whole km/h", "hundredths"},
              out);
}

void PrintTo(FailureKind kind, std::ostream* out) {
    printName(kind,
              std::array<std::string_view, 3>{"conversion failure", "overflow", "division by zero"},
              out);
}

void PrintTo(Prompt prompt, std::ostream* out) {
    printName(prompt,
              std::array<std::string_view, 4>{"kilometres", "metres", "clock time empty",
                                              "minutes/seconds range"},
              out);
}

// Builds, for example, "failure: overflow of the clock time, at hours". Each subject name carries
// its own leading space, and the field part is left out when the failure names no field.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << "failure: ";
    PrintTo(failure.kind, out);
    printName(failure.subject,
              std::array<std::string_view, 4>{" of field", " of the clock time", " of the speed",
                                              " of a result"},
              out);
    if (failure.field) {
        *out << ", at ";
        PrintTo(*failure.field, out);
    }
}

void PrintTo(const InputError& error, std::ostream* out) {
    *out << "prompt ";
    PrintTo(error.prompt, out);
    *out << " at ";
    PrintTo(error.field, out);
}

void PrintTo(const SpeedResult& result, std::ostream* out) {
    *out << "speed";
    printTexts({result.whole, result.hundredths}, out);
}

void PrintTo(const ClockTimeResult& result, std::ostream* out) {
    *out << "clock time";
    printTexts({result.hours, result.minutes, result.seconds}, out);
}

void PrintTo(const SpeedInput& input, std::ostream* out) {
    printTexts({input.km, input.metres, input.hours, input.minutes, input.seconds}, out);
}

void PrintTo(const ClockTimeInput& input, std::ostream* out) {
    printTexts({input.km, input.metres, input.wholeKmh, input.hundredths}, out);
}

}  // namespace kadenzo
