/*
 * Turns option text into upper-case entries and, one for each list entry and in the same order,
 * into the aircraft keys of a request.
 */
#include "ScreenEntries.h"

#include "BenchOptions.h"
#include "LineScan.h"

namespace bench {

std::string UpperCased(std::string entry) {
    for (char& c : entry) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return entry;
}

std::vector<std::string> AircraftKeys(const std::string& entries) {
    std::vector<std::string> keys;
    for (const auto& entry : SplitList(entries)) {
        keys.push_back(flightplans::AircraftKey(UpperCased(entry)));
    }
    return keys;
}

}  // namespace bench
