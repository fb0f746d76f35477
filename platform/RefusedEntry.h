#pragma once

#include <string>

namespace platform {

// The warning box that refuses what the user entered, for Warn.
struct RefusedEntry {
    std::string prompt;
    std::string title;
};

}  // namespace platform
