#pragma once

#include <string>
#include <vector>

namespace replacement_testing {

// A well-formed flight plan line flying the given airports.
inline std::string Plan(const std::string& aircraft, const std::vector<std::string>& airports,
                        int registration = 1) {
    std::string line = aircraft + ",N" + std::to_string(registration) + ",50%,WEEK,IFR";
    for (const auto& airport : airports) line += ",09:00:00,10:35:00,250,F,1234," + airport;
    return line + "\r\n";
}

}  // namespace replacement_testing
