/*
 * Hands each request straight to the matching system call, so that results and errno reach the
 * caller unchanged and nothing is retried; only StartWriteback drops its result. It also resolves
 * links in paths and supplies the default file system.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "FileSystem.h"

namespace platform {

int PosixFileSystem::Stat(const std::string& path, struct stat& info) {
    return ::stat(path.c_str(), &info);
}

int PosixFileSystem::StatLink(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info);
}

int PosixFileSystem::Access(const std::string& path, int mode) {
    return ::access(path.c_str(), mode);
}

int PosixFileSystem::CreateNew(const std::string& path, mode_t mode) {
    // O_EXCL makes the call fail when the name exists, even as a dangling link, so no existing
    // file is opened or cut short.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

int PosixFileSystem::ChangeMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }

ssize_t PosixFileSystem::Write(int fd, const iovec* pieces, int count) {
    // May write fewer bytes than the pieces hold; the caller has to compare the result and
    // continue from there.
    return ::writev(fd, pieces, count);
}

int PosixFileSystem::SyncData(int fd) { return ::fdatasync(fd); }

void PosixFileSystem::StartWriteback(int fd) {
    // Whole file, no waiting; its outcome is the sync's to tell.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

int PosixFileSystem::Close(int fd) { return ::close(fd); }

int PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

int PosixFileSystem::OpenFolder(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int PosixFileSystem::Sync(int fd) { return ::fsync(fd); }

int PosixFileSystem::Unlink(const std::string& path) { return ::unlink(path.c_str()); }

// The lock belongs to the open file, not to the path, and goes when its last descriptor is closed.
int PosixFileSystem::TryLock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB); }

std::string ResolvedPath(const std::string& path) {
    char resolved[PATH_MAX];
    // A path that does not exist yet cannot be resolved and comes back as given.
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

template <>
FileSystem& ProgramSeam<FileSystem>::Default() {
    static PosixFileSystem posix;
    return posix;
}

}  // namespace platform
