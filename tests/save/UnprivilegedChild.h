#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace testing_support {

// The user and group "nobody": a root test drops to them so that permission
// bits bind the save.
inline constexpr uid_t UnprivilegedId = 65534;

bool RunningAsRoot();

// Runs the save in a child process that, when the test runs as root, first
// drops to the unprivileged user. Returns what the child saw: "saved", or the
// reason of the PlanError it caught.
std::string SaveInUnprivilegedChild(const std::function<void()>& save);

}  // namespace testing_support
