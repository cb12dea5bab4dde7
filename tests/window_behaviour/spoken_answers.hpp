#pragma once

#include <array>
#include <string_view>

// What a screen reader hears after a press that gives a result: the button, which keeps the
// focus, is described by the answer in words. Each row names a press case of presses.hpp; the
// minutes and seconds in the singular and plural, no hours and four digits of them, and a speed
// whose hundredths the field shows as one digit, and as two with a leading zero.

namespace kadenzo::testing {

struct SpokenAnswer {
    std::string_view press;
    std::string_view answer;
};

inline constexpr std::array<SpokenAnswer, 8> spokenAnswers{{
    {"speed 12 km 700 m in an hour", "Snelheid: 12,69 km per uur"},
    {"speed half marathon in 1:45", "Snelheid: 12,05 km per uur"},
    {"speed 12.00", "Snelheid: 12,0 km per uur"},
    {"clock time marathon at 10.5", "Kloktijd: 4 uur, 1 minuut, 6 seconden"},
    {"clock time half marathon at 12.5", "Kloktijd: 1 uur, 41 minuten, 16 seconden"},
    {"clock time 50 minutes", "Kloktijd: 0 uur, 50 minuten, 0 seconden"},
    {"clock time 010 kept", "Kloktijd: 0 uur, 49 minuten, 35 seconden"},
    {"clock time the most hours", "Kloktijd: 9999 uur, 54 minuten, 0 seconden"},
}};

}  // namespace kadenzo::testing
