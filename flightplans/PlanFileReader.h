#pragma once

#include <string>

#include "BlockList.h"
#include "FileIdentity.h"
#include "TextBuffer.h"

namespace flightplans {

// Reads the whole flight plans file, a regular file only, and cuts it into
// blocks; the text itself is not kept. What the file was when it was opened
// goes into seen, for the save to compare. Throws PlanError.
BlockList ReadPlanFile(const std::string& path, FileIdentity* seen = nullptr);

// The whole text of the flight plans file in one allocation, after room of
// about a thirtieth of its length: a run that edits the text as it goes may
// write the edited text from the front, so long as it has not grown by more.
struct PlanText {
    TextBuffer buffer;
    std::size_t textBegin = 0;  // where in the buffer the text begins

    std::string_view Text() const { return buffer.Text().substr(textBegin); }
};

// Reads the whole flight plans file, with the same checks, for a run that
// cuts it itself. Throws PlanError.
PlanText ReadPlanText(const std::string& path, FileIdentity* seen = nullptr);

}  // namespace flightplans
