/*
 * Declares the PrintTo overloads in namespace kadenzo, next to the types they print, where
 * GoogleTest finds them by argument-dependent lookup. Outside that namespace they would not be
 * found, and GoogleTest would fall back to printing raw bytes.
 */
#pragma once

#include <ostream>

#include "calc/clock_time.hpp"
#include "calc/speed.hpp"

// How GoogleTest shows the calculations' outcomes when an expectation fails.

namespace kadenzo {

void PrintTo(Field field, std::ostream* out);
void PrintTo(FailureKind kind, std::ostream* out);
void PrintTo(Prompt prompt, std::ostream* out);
void PrintTo(const Failure& failure, std::ostream* out);
void PrintTo(const InputError& error, std::ostream* out);
void PrintTo(const SpeedResult& result, std::ostream* out);
void PrintTo(const ClockTimeResult& result, std::ostream* out);
void PrintTo(const SpeedInput& input, std::ostream* out);
void PrintTo(const ClockTimeInput& input, std::ostream* out);

}  // namespace kadenzo
