/*
 * Hands a count to the display as decimal text.
 */
#include "removal/ScanSteps.h"

#include <string>

namespace removal {

void ShowCount(std::int64_t count, ScanDisplay& display) {
    display.SetReplaced(std::to_string(count));
}

}  // namespace removal
