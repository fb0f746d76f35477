#pragma once

#include <string>
#include <vector>

namespace removal {

enum class RemovalAction { Remove, Percent, Fix };

// What the removal screen holds when Start is pressed, taken once: a click
// on the screen while the run pauses changes nothing of a run under way.
struct RemovalRequest {
    RemovalAction action = RemovalAction::Fix;
    bool checkAircraft = false;     // a greyed box counts as not checked
    bool checkRegion = false;       // nor does one checked over an empty region
    std::string proba;              // the percentage as typed
    std::vector<std::string> keys;  // aircraft keys, "AC#30,"
    std::string planFilePath;
};

}  // namespace removal
