#include "EntryChecks.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "LeadingNumber.h"

namespace entries {

namespace {

using platform::RefusedEntry;
using EntryList = std::array<std::string, 9>;

constexpr int LastSlot = 8;

bool IsValidAircraft(const std::string& entry) {
    const double number = flightplans::LeadingNumber(entry);
    return number > 0 && number <= 9999;
}

// Replacement entries are written into the file as part of a key.
bool IsDigitsOnly(const std::string& entry) {
    return entry.find_first_not_of("0123456789") == std::string::npos;
}

// A filled entry after an empty one: the filled entries of a column must be
// one run from its first box.
bool BreaksSequence(const EntryList& list) {
    for (int slot = 2; slot <= LastSlot; ++slot) {
        if (!list[slot].empty() && list[slot - 1].empty()) return true;
    }
    return false;
}

template <class Rule>
bool SomeFilledEntryBreaks(const EntryList& list, Rule holds) {
    for (int slot = 1; slot <= LastSlot; ++slot) {
        if (!list[slot].empty() && !holds(list[slot])) return true;
    }
    return false;
}

int ValidCount(const EntryList& list) {
    return static_cast<int>(std::count_if(list.begin() + 1, list.end(), IsValidAircraft));
}

// The checks both buttons make, Proceed's on the replacements too.
std::optional<RefusedEntry> FirstRefusal(const SharedState& state, bool withReplacements) {
    if (BreaksSequence(state.AciList) || (withReplacements && BreaksSequence(state.AcoList))) {
        return RefusedEntry{"Entries must be consecutive", "Wrong Sequence"};
    }
    if (state.Region.size() > 4) {
        return RefusedEntry{"Region should be 1 to 4 letter of the ICAO code", "Invalid Region"};
    }
    // A filled entry that is no aircraft number would otherwise take a slot
    // that the later steps read as an aircraft.
    if (SomeFilledEntryBreaks(state.AciList, IsValidAircraft) ||
        (withReplacements && SomeFilledEntryBreaks(state.AcoList, IsValidAircraft))) {
        return RefusedEntry{"Aircraft numbers must be from 1 to 9999", "Invalid AC#"};
    }
    if (withReplacements && SomeFilledEntryBreaks(state.AcoList, IsDigitsOnly)) {
        return RefusedEntry{"Replacement aircraft must be typed as digits only", "Invalid AC#"};
    }
    return std::nullopt;
}

}  // namespace

EntryVerdict CheckProceed(const SharedState& state) {
    if (auto refused = FirstRefusal(state, true)) return *refused;
    EntryCounts counts{ValidCount(state.AciList), ValidCount(state.AcoList)};
    // Direct pairs box with box: only as many pairs as the shorter side holds.
    if (state.DirectMode) {
        counts.aciCount = counts.acoCount = std::min(counts.aciCount, counts.acoCount);
    }
    if (counts.aciCount == 0 || counts.acoCount == 0) {
        return RefusedEntry{"At least one valid aircraft is needed on both sides!", "Invalid AC#"};
    }
    return counts;
}

EntryVerdict CheckFlightRemoval(const SharedState& state) {
    if (auto refused = FirstRefusal(state, false)) return *refused;
    return EntryCounts{ValidCount(state.AciList), 0};
}

}  // namespace entries
