#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace flightplans {

// What a run saw of the flight plans file when it read it. A save commits
// only while the path still shows the same file, size and modification
// time: anything else means another program changed it during the run.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    static FileIdentity Of(const struct stat& info) {
        return {info.st_dev, info.st_ino, info.st_size, info.st_mtim};
    }
    friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
        return a.device == b.device && a.inode == b.inode && a.size == b.size &&
               a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
    }
};

}  // namespace flightplans
