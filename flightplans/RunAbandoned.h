#pragma once

namespace flightplans {

// Thrown out of a run's pause when the user has left its screen meanwhile:
// the run stops there and writes nothing more.
struct RunAbandoned {};

}  // namespace flightplans
