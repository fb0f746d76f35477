#pragma once

#include <string>

#include "FileSystem.h"

namespace flightplans {

// The folder that holds the path: "." for a bare name.
std::string FolderOf(const std::string& path);

// The name a save gives its new content until the rename: beside the
// target, so that the rename stays in one folder.
std::string TemporaryNameBeside(const std::string& target);

// Takes the lock that marks a temporary file as its writer's for as long
// as the returned descriptor stays open; -1 where no lock can be had (a file
// system without locks), which only leaves the file to its writer's own
// clean-up.
int HoldTemporary(platform::FileSystem& fileSystem, int fd);

// Removes the temporary files of the target that no live writer holds,
// the leftovers of a killed save. Best effort: what cannot be listed,
// opened, locked or removed stays, and nothing here fails the save.
void RemoveAbandonedTemporaries(platform::FileSystem& fileSystem, const std::string& target);

}  // namespace flightplans
