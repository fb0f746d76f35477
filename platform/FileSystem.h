#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>

#include <string>

#include "ProgramSeam.h"

namespace platform {

// The file-system calls a safe save makes, one method per call, so that a
// test can fail any one of them. Each behaves as its POSIX namesake: -1 with
// errno set on failure.
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    virtual int Stat(const std::string& path, struct stat& info) = 0;
    // Stat of the path itself: a link is not followed.
    virtual int StatLink(const std::string& path, struct stat& info) = 0;
    virtual int Access(const std::string& path, int mode) = 0;
    // Opens a file that must not exist yet for writing; the umask applies to
    // the mode. Returns the descriptor.
    virtual int CreateNew(const std::string& path, mode_t mode) = 0;
    virtual int ChangeMode(int fd, mode_t mode) = 0;
    virtual ssize_t Write(int fd, const iovec* pieces, int count) = 0;
    virtual int SyncData(int fd) = 0;
    // Asks the system to start writing what was written so far to disk, so
    // that a later SyncData has less to wait for. Only a hint: it cannot
    // fail, and a file system may ignore it.
    virtual void StartWriteback(int /*fd*/) {}
    virtual int Close(int fd) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    // Opens a folder only so that it can be synced. Returns the descriptor.
    virtual int OpenFolder(const std::string& path) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Unlink(const std::string& path) = 0;
    // flock(fd, LOCK_EX | LOCK_NB): an exclusive lock, refused at once when
    // another open file holds one.
    virtual int TryLock(int fd) = 0;
};

class PosixFileSystem final : public FileSystem {
  public:
    int Stat(const std::string& path, struct stat& info) override;
    int StatLink(const std::string& path, struct stat& info) override;
    int Access(const std::string& path, int mode) override;
    int CreateNew(const std::string& path, mode_t mode) override;
    int ChangeMode(int fd, mode_t mode) override;
    ssize_t Write(int fd, const iovec* pieces, int count) override;
    int SyncData(int fd) override;
    void StartWriteback(int fd) override;
    int Close(int fd) override;
    int Rename(const std::string& from, const std::string& to) override;
    int OpenFolder(const std::string& path) override;
    int Sync(int fd) override;
    int Unlink(const std::string& path) override;
    int TryLock(int fd) override;
};

// The file a path names, through any links; the path itself when it cannot
// be resolved. Saving there keeps a link to the flight plans file a link.
std::string ResolvedPath(const std::string& path);

// The program's file system: the POSIX one unless a test installs another.
template <>
FileSystem& ProgramSeam<FileSystem>::Default();
inline FileSystem& ProgramFileSystem() { return ProgramSeam<FileSystem>::Program(); }

}  // namespace platform
