#include "removal/ScanSteps.h"

#include <algorithm>

namespace removal {

std::string ProgressText(std::size_t block, std::size_t blocks, std::size_t pass,
                         std::size_t passes) {
    // 100 b / (B P) + 100 (p - 1) / P over one denominator, so that the
    // integer division rounds down the exact sum.
    const std::size_t percent = (100 * block + 100 * (pass - 1) * blocks) / (blocks * passes);
    return std::to_string(percent) + "%";
}

void ShowCount(std::int64_t count, ScanDisplay& display) {
    display.SetReplaced(std::to_string(count));
}

void RemoveLine(std::string& block, std::size_t lineStart, std::size_t lineEnd,
                RemovalResult& result, ScanDisplay& display) {
    // A line end one past a CR that ends the block lies past the block.
    const std::size_t length = std::min(lineEnd + 1, block.size()) - lineStart;
    result.removed.append(block, lineStart, length);
    block.erase(lineStart, length);
    ShowCount(++result.count, display);
    display.Pause(StepPause);
}

}  // namespace removal
