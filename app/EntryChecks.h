#pragma once

#include <variant>

#include "RefusedEntry.h"
#include "StartModule.h"

// The checks of a click on Proceed or Removal of Entries, on the entries
// the click has stored in the shared state: the lists as typed and upper-cased
// in slots 1 to 8, and the region.
namespace entries {

// The valid aircraft entries, which the job screen takes from slot 1 on.
struct EntryCounts {
    int aciCount = 0;
    int acoCount = 0;
};

// The warning that refuses the click, or the counts it moves on with.
using EntryVerdict = std::variant<platform::RefusedEntry, EntryCounts>;

// In their order: both columns consecutive, the region of at most 4
// characters, every filled entry an aircraft from 1 to 9999, the replacements
// digits only, then, the counts paired in Direct mode, at least one aircraft
// on each side.
EntryVerdict CheckProceed(const SharedState& state);

// The same first checks on the aircraft to be replaced alone; the count may
// be 0. The replacements are not looked at and their count stays 0.
EntryVerdict CheckFlightRemoval(const SharedState& state);

}  // namespace entries
