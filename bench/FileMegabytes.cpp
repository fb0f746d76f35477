/*
 * Asks stat for the size, without opening the file, and scales it.
 */
#include "FileMegabytes.h"

#include <sys/stat.h>

namespace bench {

double FileMegabytes(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return static_cast<double>(info.st_size) / 1e6;
}

}  // namespace bench
