#pragma once

#include <cstddef>
#include <string>

#include "NewPercentage.h"

namespace removal {

// Writes the next new percentage between the second comma from lineStart
// and the first '%' after it. The line is left alone, and no percentage is
// taken, unless both stand before the line's own end (its first CR, or the
// end of the block): text of another line is never replaced. Tells whether
// the line was changed.
bool ReplacePercentField(std::string& block, std::size_t lineStart, NewPercentage& percentage);

}  // namespace removal
