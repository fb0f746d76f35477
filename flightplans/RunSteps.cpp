#include "RunSteps.h"

namespace flightplans {

std::string ProgressText(std::size_t block, std::size_t blocks, std::size_t pass,
                         std::size_t passes) {
    // 100 b / (B P) + 100 (p - 1) / P over one denominator, so that the
    // integer division rounds down the exact sum.
    const std::size_t percent = (100 * block + 100 * (pass - 1) * blocks) / (blocks * passes);
    return std::to_string(percent) + "%";
}

}  // namespace flightplans
