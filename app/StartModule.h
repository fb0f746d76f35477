#pragma once

#include <array>
#include <string>

// The state the three screens share for the whole run of the program. It
// starts empty, is never saved, and only its writers change it.
struct SharedState {
    // Slots 1 to 8 hold the upper-cased entry boxes; slot 0 stays empty.
    std::array<std::string, 9> AciList;
    std::array<std::string, 9> AcoList;
    int AciCount = 0;
    int AcoCount = 0;
    bool DirectMode = false;
    bool CompleteMode = false;
    std::string Region;
    std::string PlanFilePath;
};

SharedState& StartModule();
