#pragma once

#include <cstddef>
#include <string>

// What both runs show of themselves and how they pace it.
namespace flightplans {

// After most steps, so that the screen repaints and answers clicks.
inline constexpr double StepPause = 0.01;

inline constexpr const char* PreparingStatus = "   Preparing FlightPlan File";
inline constexpr const char* SavingStatus = "       Saving FlightPlans...";
inline constexpr const char* SavedStatus = "           FlightPlans Saved";

// "N%" after block `block` (from 1) of pass `pass` (from 1) out of `passes`,
// the exact value rounded down: one rise to 100 over all passes together.
std::string ProgressText(std::size_t block, std::size_t blocks, std::size_t pass,
                         std::size_t passes);

}  // namespace flightplans
