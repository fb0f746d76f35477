#pragma once

#include <string_view>

namespace flightplans {

// The number a text begins with. Blanks are skipped wherever they stand, a
// sign in front and a fraction after a period belong to the number, reading
// stops at the first character that cannot continue it; no number gives 0.
// Exponents and radix prefixes are not read.
double LeadingNumber(std::string_view text);

// Whether the text, blanks skipped, begins with a digit or with a sign or
// period that a digit follows: the texts whose value is a real reading.
bool BeginsWithNumber(std::string_view text);

}  // namespace flightplans
