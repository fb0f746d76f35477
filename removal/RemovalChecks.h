#pragma once

#include <optional>

#include "RefusedEntry.h"
#include "RemovalRequest.h"

namespace removal {

// The entry checks, made before anything is read, in their order: a
// percentage action needs a percentage, one that is a whole number from 0 to
// 100; a removal needs an aircraft or a region to select by.
std::optional<platform::RefusedEntry> CheckRemovalEntries(const RemovalRequest& request);

}  // namespace removal
