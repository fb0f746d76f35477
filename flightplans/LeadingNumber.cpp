#include "LeadingNumber.h"

#include <charconv>
#include <limits>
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
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Beyond double precision: too large is infinite, too small is zero,
        // as strtod gives them; never a plain 0 for a huge number.
        const std::string_view digits(first, static_cast<std::size_t>(end - first));
        const std::string_view whole = digits.substr(0, digits.find('.'));
        const bool huge = whole.find_first_of("123456789") != std::string_view::npos;
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
        if (*first == '-') value = -value;
    }
    return value;
}

bool BeginsWithNumber(std::string_view text) {
    bool sawDigit = false;
    NumberCharacters(text, sawDigit);
    return sawDigit;
}

}  // namespace flightplans
