#pragma once

#include <string>

#include "flightplans/BlockList.h"

namespace flightplans {

// Reads the whole flight plans file and cuts it into blocks; the text
// itself is not kept. Throws PlanError.
BlockList ReadPlanFile(const std::string& path);

// Refuses a text whose lines end with LF alone or CR alone throughout: in
// such a file the rest of a block reads as one line. Throws PlanError.
void RequireCrLfLineEnds(const BlockList& blocks, const std::string& path);

}  // namespace flightplans
