/*
 * Small helpers for the save tests: saving removed lines, reading and naming file modes, and
 * finding leftover temporary files.
 */
#include "SaveChecks.h"

#include <cstdio>
#include <span>

#include "PlanFileWriter.h"

namespace testing_support {

namespace fs = std::filesystem;

void SaveRemovedLines(const std::string& path, const std::string& lines) {
    // The span refers to the caller's string as a single block without copying it, which holds
    // because the save is complete before this call returns.
    flightplans::StagedFile(path, std::span<const std::string>(&lines, 1),
                            flightplans::SaveTarget::RemovedFlightPlans)
        .Commit();
}

mode_t PermissionsOf(const std::string& path) {
    struct stat info {};
    // A failed stat gives 0, the same as a file with no permissions.
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

std::string ModeName(mode_t mode) {
    char name[16];
    std::snprintf(name, sizeof name, "Mode%04o", static_cast<unsigned>(mode));
    return name;
}

std::vector<std::string> StrayTemporaries(const fs::path& folder) {
    std::vector<std::string> strays;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".fpbatch-") != std::string::npos) strays.push_back(entry.path().string());
    }
    return strays;
}

}  // namespace testing_support
