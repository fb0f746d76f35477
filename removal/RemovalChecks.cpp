#include "RemovalChecks.h"

#include <cmath>

#include "LeadingNumber.h"

namespace removal {

using platform::RefusedEntry;

namespace {
// A text that begins with no number is refused rather than read as 0.
bool IsAcceptedPercentage(const std::string& proba) {
    if (!flightplans::BeginsWithNumber(proba)) return false;
    const double value = flightplans::LeadingNumber(proba);
    // Both ends of the range pass; 12.5 is refused because its floor is 12.
    return value >= 0 && value <= 100 && value == std::floor(value);
}
}  // namespace

std::optional<RefusedEntry> CheckRemovalEntries(const RemovalRequest& request) {
    // Percent and Fix both need the percentage; a removal ignores whatever was typed there.
    if (request.action != RemovalAction::Remove) {
        if (request.proba.empty()) {
            return RefusedEntry{"Flightplan percentage required", "Missing Percentage"};
        }
        if (!IsAcceptedPercentage(request.proba)) {
            return RefusedEntry{"Percentage must be an integer (0 - 100)", "Invalid Percentage"};
        }
    } else if (!request.checkRegion && !request.checkAircraft) {
        // With neither box checked, Dispatch would go on to RemoveByRegion without a chosen
        // region.
        return RefusedEntry{"At least one aircraft or one region must be selected",
                            "Cannot Remove All FP"};
    }
    return std::nullopt;
}

}  // namespace removal
