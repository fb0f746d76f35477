#pragma once

#include <string>

namespace bench {

// The size of the file before a run, in millions of bytes; 0 when it cannot
// be had, as the run itself then fails and tells why.
double FileMegabytes(const std::string& path);

}  // namespace bench
