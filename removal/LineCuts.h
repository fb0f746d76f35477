#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One removal pass over one block, given as it stood before the pass. The
// block reads as the cuts leave it, exactly as if each line were cut out in
// place, but the kept text is built once instead of being shifted at every
// cut. kept and removed are the caller's buffers, emptied first: removed gets
// the cut lines in order; kept, when a line was cut, the whole block as the
// pass leaves it. Both return the number of lines cut.
namespace removal {

// Every line found from the key whose walk (Complete scope) matches.
std::int64_t CutKeyLines(std::string_view block, std::string_view key, std::string_view region,
                         std::string& kept, std::string& removed);

// Every line, from the block's first character on, whose walk matches; a line
// that no CR ends is never cut.
std::int64_t CutRegionLines(std::string_view block, std::string_view region, std::string& kept,
                            std::string& removed);

}  // namespace removal
