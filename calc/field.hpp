#pragma once

namespace kadenzo {

// The input fields as the calculations know them. The speed calculation reads the first five, the
// clock-time calculation kilometres, metres, whole km/h and hundredths.
enum class Field {
    Kilometres,
    Metres,
    Hours,
    Minutes,
    Seconds,
    WholeKmh,
    Hundredths,
};

}  // namespace kadenzo
