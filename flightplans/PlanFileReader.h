#pragma once

#include <string>

#include "flightplans/BlockList.h"
#include "flightplans/FileIdentity.h"
#include "flightplans/TextBuffer.h"

namespace flightplans {

// Reads the whole flight plans file, a regular file only, and cuts it into
// blocks; the text itself is not kept. What the file was when it was opened
// goes into seen, for the save to compare. Throws PlanError.
BlockList ReadPlanFile(const std::string& path, FileIdentity* seen = nullptr);

// Reads the whole flight plans file, with the same checks, as one text in
// one allocation, for a run that cuts it itself. Throws PlanError.
TextBuffer ReadPlanText(const std::string& path, FileIdentity* seen = nullptr);

}  // namespace flightplans
