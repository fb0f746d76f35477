#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace removal_tests {

// A well-formed flight plan line: the key of the aircraft, its percentage in
// field 3, nine fields before the first airport and six for each airport.
inline std::string PlanLine(std::string_view aircraft, std::string_view percent,
                            std::initializer_list<std::string_view> airports,
                            std::string_view end = "\r\n") {
    std::string line = "AC#";
    line.append(aircraft).append(",N").append(aircraft).append(",").append(percent);
    line.append("%,WEEK,12,F,00:10,01:00,240,IFR");
    for (const auto airport : airports)
        line.append(",").append(airport).append(",10:00,11:00,240,F,101");
    return line.append(end);
}

inline std::string Key(std::string_view aircraft) {
    std::string key = "AC#";
    return key.append(aircraft).append(",");
}

}  // namespace removal_tests
