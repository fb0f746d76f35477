#include "flightplans/LeadingNumber.h"

#include <charconv>
#include <string>

namespace flightplans {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The characters of the number with the blanks taken out; sawDigit tells whether any digit belongs
// to it.
std::string NumberCharacters(std::string_view text, bool& sawDigit) {
    std::string number;
    bool sawPeriod = false;
    sawDigit = false;
    for (const char c : text) {
        if (c == ' ') continue;
        if (IsDigit(c)) {
            sawDigit = true;
        } else if ((c == '-' || c == '+') && number.empty()) {
        } else if (c == '.' && !sawPeriod) {
            sawPeriod = true;
        } else {
            break;
        }
        number.push_back(c);
    }
    return number;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    bool sawDigit = false;
    const std::string number = NumberCharacters(text, sawDigit);
    if (!sawDigit) return 0.0;
    // from_chars, unlike strtod, ignores the locale that Qt sets at start-up.
    const char* first = number.data();
    if (*first == '+') ++first;
    double value = 0.0;
    std::from_chars(first, number.data() + number.size(), value);
    return value;
}

bool BeginsWithNumber(std::string_view text) {
    bool sawDigit = false;
    NumberCharacters(text, sawDigit);
    return sawDigit;
}

}  // namespace flightplans
