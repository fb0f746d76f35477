#pragma once

#include <span>
#include <string>
#include <string_view>

#include "BlockList.h"

namespace flightplans {

// Refuses a text in which some line ends with LF alone, or whose lines end
// with CR alone throughout: the cutting looks only for CR, so in such a text
// the rest of a block reads as one line. A CR alone among CR LF lines is
// kept. Throws PlanError.
void RequireCrLfLineEnds(const BlockList& blocks, const std::string& path);
void RequireCrLfLineEnds(std::span<const std::string_view> blocks, const std::string& path);

}  // namespace flightplans
