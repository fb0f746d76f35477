#include "NewPercentage.h"

#include <cmath>

#include "LeadingNumber.h"
#include "RandomPercent.h"

namespace removal {

namespace {
// Halves go to the even neighbour; for an accepted text this changes
// nothing, and -0 becomes plain 0.
int CentreOf(std::string_view proba) {
    return static_cast<int>(std::nearbyint(flightplans::LeadingNumber(proba)));
}
}  // namespace

NewPercentage NewPercentage::Fixed(std::string_view proba) { return {CentreOf(proba), nullptr}; }

NewPercentage NewPercentage::Around(std::string_view proba, platform::RandomSource& random) {
    return {CentreOf(proba), &random};
}

std::string NewPercentage::Next() {
    return random_ == nullptr ? std::to_string(centre_) : RandomPercent(centre_, *random_);
}

}  // namespace removal
