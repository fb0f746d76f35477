#pragma once

#include <string>
#include <vector>

namespace bench {

// An entry as the screens take it from its box: every letter upper-cased.
// Only ASCII letters change: aircraft numbers and ICAO codes are ASCII, and
// the command line brings bytes, not the screens' Latin-1 characters.
std::string UpperCased(std::string entry);

// "30,31" -> the keys "AC#30," and "AC#31,", from the upper-cased entries.
std::vector<std::string> AircraftKeys(const std::string& entries);

}  // namespace bench
