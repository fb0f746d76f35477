#include "TemporaryFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string_view>
#include <vector>

#include "FileSystem.h"

namespace flightplans {

namespace {

constexpr std::string_view TemporaryMark = ".fpbatch-";
constexpr std::size_t SuffixDigits = 8;

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsTemporaryOf(std::string_view name, std::string_view target) {
    if (name.size() != target.size() + TemporaryMark.size() + SuffixDigits) return false;
    if (name.substr(0, target.size()) != target) return false;
    if (name.substr(target.size(), TemporaryMark.size()) != TemporaryMark) return false;
    for (const char digit : name.substr(target.size() + TemporaryMark.size())) {
        if (!((digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'))) return false;
    }
    return true;
}

// Removes the file when its lock is free: a writer takes the lock as it
// creates the file and keeps it to the end, so only a dead writer's file is
// free. Opened without following a link and without blocking, so that a
// stranger's node under such a name is passed by, never waited on.
void RemoveIfAbandoned(platform::FileSystem& fileSystem, const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && fileSystem.TryLock(fd) == 0) {
        fileSystem.Unlink(path);
    }
    ::close(fd);
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string TemporaryNameBeside(const std::string& target) {
    static std::random_device entropy;
    char suffix[SuffixDigits + 1];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(entropy()));
    return target + std::string(TemporaryMark) + suffix;
}

int HoldTemporary(platform::FileSystem& fileSystem, int fd) {
    // The lock belongs to the open file, so a second descriptor keeps it
    // after the writing one is closed; not inherited by a started program.
    if (fileSystem.TryLock(fd) != 0) return -1;
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

void RemoveAbandonedTemporaries(platform::FileSystem& fileSystem, const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return;
    // Listed whole before any is removed: the listing is not disturbed.
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(listing)) {
        if (IsTemporaryOf(entry->d_name, name)) found.push_back(folder + "/" + entry->d_name);
    }
    ::closedir(listing);
    for (const std::string& path : found) RemoveIfAbandoned(fileSystem, path);
}

}  // namespace flightplans
