/*
 * Assembles a plan line from left to right, taking each part from the test's fields where set and
 * otherwise from the layout, then expands the leg pattern once for each airport.
 */
#include "PlanLines.h"

namespace testing_support {

std::string PlanLines::operator()(std::string_view key,
                                  std::initializer_list<std::string_view> airports,
                                  const PlanFields& fields) const {
    std::string line(key);
    line += ",N";
    if (fields.registration) {
        line += *fields.registration;
    } else if (layout_.registration.empty()) {
        // Drops the "AC#", so the key "AC#101" gives "N101".
        line += key.substr(3);
    } else {
        line += layout_.registration;
    }
    line.append(",").append(fields.percent.value_or(layout_.percent)).append("%,");
    line += layout_.head;
    int number = 0;
    // With the leg "0#:00,@", airports A and B give ",00:00,A,01:00,B".
    for (const auto airport : airports) {
        line += ",";
        for (const char c : layout_.leg) {
            if (c == '@') {
                line += airport;
            } else if (c == '#') {
                line += std::to_string(number);
            } else {
                line += c;
            }
        }
        ++number;
    }
    return line + fields.end;
}

std::string Key(std::string_view aircraft) {
    std::string key = "AC#";
    return key.append(aircraft).append(",");
}

}  // namespace testing_support
