#pragma once

#include <stdexcept>
#include <string>

namespace flightplans {

// Every failure of a run: what failed, the path, and the system's words or
// the reason, ready to be shown to the user as it stands.
class PlanError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace flightplans
