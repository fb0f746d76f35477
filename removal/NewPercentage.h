#pragma once

#include <string>
#include <string_view>

#include "RandomSource.h"

namespace removal {

// What a percentage scanner writes into each PercentField it changes: the
// accepted percentage in plain digits, or a fresh draw around it per line.
// The typed text itself is never written: a comma or a letter in it would
// break the line's fields.
class NewPercentage {
  public:
    // The text must have passed the entry checks: a whole number, 0 to 100.
    static NewPercentage Fixed(std::string_view proba);
    static NewPercentage Around(std::string_view proba, platform::RandomSource& random);

    std::string Next();
    bool Draws() const { return random_ != nullptr; }

  private:
    NewPercentage(int centre, platform::RandomSource* random) : centre_(centre), random_(random) {}

    int centre_;
    platform::RandomSource* random_;  // none for a fixed percentage
};

}  // namespace removal
