#pragma once

#include <string>

namespace testing_support {

// Another program writing the file: a child process appends the text and
// exits, and the call returns once it has. True when the child wrote it all.
bool AppendInChildProcess(const std::string& path, const std::string& text);

}  // namespace testing_support
