#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// Saves the lines as a removal run saves its removed flight plans file.
void SaveRemovedLines(const std::string& path, const std::string& lines);

mode_t PermissionsOf(const std::string& path);
// A test row's name for a mode, "Mode0644" for 0644.
std::string ModeName(mode_t mode);

// Temporary files a save left in the folder.
std::vector<std::string> StrayTemporaries(const std::filesystem::path& folder);

}  // namespace testing_support
