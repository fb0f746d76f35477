#pragma once

#include <string>

#include "RandomSource.h"

namespace removal {

// One draw of a flight percentage around a centre: a two-sided exponential
// deviation of mean 12.5, folded back into 0..100 at both ends.
struct PercentDraw {
    double deviation = 0;  // at most 12.5 x 8, the whole range
    bool plusSide = false;
    int value = 0;
};

// Reseeds the source from the clock, then draws the magnitude and the side,
// in that order. Centres are 0 to 100.
PercentDraw DrawPercent(int centre, platform::RandomSource& random);

// The drawn value as plain decimal digits, ready for a PercentField.
std::string RandomPercent(int centre, platform::RandomSource& random);

}  // namespace removal
