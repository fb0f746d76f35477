#pragma once

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "FileSystem.h"

namespace testing_support {

enum class Call {
    Stat,
    StatLink,
    Access,
    CreateNew,
    ChangeMode,
    Write,
    SyncData,
    Close,
    Rename,
    OpenFolder,
    SyncFolder,
    Unlink,
    TryLock
};

enum class Effect {
    Fail,         // the call fails with the fault's error (a close still closes)
    CutShort,     // a write takes half of its bytes, at least one
    TakeNothing,  // a write returns 0
};

// Hits the nth call of its kind, counted from 1; 0 hits every call.
struct Fault {
    Call call;
    int nth;
    Effect effect = Effect::Fail;
    int error = EIO;
};

// The real file system with faults at chosen calls; installed as the
// program's file system while it lives.
class FaultyFileSystem final : public platform::FileSystem {
  public:
    explicit FaultyFileSystem(std::vector<Fault> faults);

    int Count(Call call) const;
    const std::vector<std::string>& CreatedPaths() const { return created_; }

    int Stat(const std::string& path, struct stat& info) override;
    int StatLink(const std::string& path, struct stat& info) override;
    int Access(const std::string& path, int mode) override;
    int CreateNew(const std::string& path, mode_t mode) override;
    int ChangeMode(int fd, mode_t mode) override;
    ssize_t Write(int fd, const iovec* pieces, int count) override;
    int SyncData(int fd) override;
    int Close(int fd) override;
    int Rename(const std::string& from, const std::string& to) override;
    int OpenFolder(const std::string& path) override;
    int Sync(int fd) override;
    int Unlink(const std::string& path) override;
    int TryLock(int fd) override;

  private:
    // Counts the call; returns the fault that hits it, or nullptr.
    const Fault* Hit(Call call);
    static int Failed(const Fault& fault);

    platform::PosixFileSystem real_;
    std::vector<Fault> faults_;
    std::map<Call, int> counts_;
    std::vector<std::string> created_;
    platform::Installed<platform::FileSystem> installed_{*this};
};

}  // namespace testing_support
