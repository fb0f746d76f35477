#include "RandomPercent.h"

#include <cmath>

namespace removal {

namespace {
// e^-8 to the nearest float: the deviation then stops just above 100.
constexpr float MagnitudeFloor = 3.35462627902512e-4f;
constexpr double Scale = 100.0 / 8.0;
}  // namespace

PercentDraw DrawPercent(int centre, platform::RandomSource& random) {
    random.ReseedFromClock();
    float magnitude = random.NextUniform();
    // Also keeps a draw of 0 away from the logarithm.
    if (MagnitudeFloor > magnitude) magnitude = MagnitudeFloor;
    const float twiceSide = 2.0f * random.NextUniform();

    PercentDraw draw;
    draw.deviation = Scale * -std::log(static_cast<double>(magnitude));
    draw.plusSide = twiceSide > 1.0f;
    const double x = draw.plusSide ? centre + draw.deviation : centre - draw.deviation;
    // Centre 90 with deviation 25.3 gives 115.3, then 116, folded to 84.
    int value = static_cast<int>(std::floor(x)) + 1;
    if (value > 100) value = 200 - value;
    // Not an else: centre 100 with the largest deviation gives 201, then -1, then 1.
    if (value < 0) value = -value;
    draw.value = value;
    return draw;
}

std::string RandomPercent(int centre, platform::RandomSource& random) {
    return std::to_string(DrawPercent(centre, random).value);
}

}  // namespace removal
