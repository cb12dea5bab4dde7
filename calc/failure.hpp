#pragma once

#include <optional>
#include <variant>

#include "calc/field.hpp"

namespace kadenzo {

// The three ways a step of a calculation can fail. A failure ends the calculation at that step.
enum class FailureKind {
    ConversionFailure,  // a text that is empty or not a number
    Overflow,           // a value outside the range of the type that must hold it
    DivisionByZero,     // a division whose divisor is zero
};

// What the failing value stood for, so that the window can say it in the user's terms.
enum class Subject {
    Field,      // the text or value of one input field (`Failure::field`)
    ClockTime,  // the clock time of the speed calculation: hours x 60, minutes + hour minutes, zero
    Speed,      // the speed of the clock-time calculation: zero
    Result,     // a value formed from the inputs: a quotient, product or narrowing beyond range
};

struct Failure {
    FailureKind kind;
    Subject subject;
    // The input field the user should correct, where one field is at fault. For a clock time too
    // large this is the hours field; for a division by zero there is none.
    std::optional<Field> field;

    friend constexpr bool operator==(const Failure&, const Failure&) = default;
};

// A value, or the kind of failure that kept it from being formed. The caller knows which field
// the value came from and turns the kind into a `Failure`.
template <typename T>
using Checked = std::variant<T, FailureKind>;

}  // namespace kadenzo
