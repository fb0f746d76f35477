#include "removal/ScanSteps.h"

#include <algorithm>

namespace removal {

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
