/*
 * Passes file calls on to the real file system, except those picked out by a list of faults. Each
 * override asks Hit, which counts the call and looks for a matching fault; on a hit, Failed sets
 * errno and gives -1 in place of the real call. Write can also fall short or take nothing, and
 * Close closes either way.
 */
#include "FaultyFileSystem.h"

#include <algorithm>

namespace testing_support {

FaultyFileSystem::FaultyFileSystem(std::vector<Fault> faults) : faults_(std::move(faults)) {}

int FaultyFileSystem::Count(Call call) const {
    const auto found = counts_.find(call);
    return found == counts_.end() ? 0 : found->second;
}

const Fault* FaultyFileSystem::Hit(Call call) {
    // Counting comes before the search, so a kind's first call is number 1, and calls that no
    // fault hits count too.
    const int nth = ++counts_[call];
    // The first match in list order wins: with nth 0 listed before nth 2 for the same call, the
    // second call still gets the former.
    for (const Fault& fault : faults_) {
        if (fault.call == call && (fault.nth == 0 || fault.nth == nth)) return &fault;
    }
    return nullptr;
}

int FaultyFileSystem::Failed(const Fault& fault) {
    errno = fault.error;
    return -1;
}

int FaultyFileSystem::Stat(const std::string& path, struct stat& info) {
    if (const Fault* fault = Hit(Call::Stat)) return Failed(*fault);
    return real_.Stat(path, info);
}

int FaultyFileSystem::StatLink(const std::string& path, struct stat& info) {
    if (const Fault* fault = Hit(Call::StatLink)) return Failed(*fault);
    return real_.StatLink(path, info);
}

int FaultyFileSystem::Access(const std::string& path, int mode) {
    if (const Fault* fault = Hit(Call::Access)) return Failed(*fault);
    return real_.Access(path, mode);
}

int FaultyFileSystem::CreateNew(const std::string& path, mode_t mode) {
    // Recorded before the fault is looked up, so paths whose creation fails are listed too.
    created_.push_back(path);
    if (const Fault* fault = Hit(Call::CreateNew)) return Failed(*fault);
    return real_.CreateNew(path, mode);
}

int FaultyFileSystem::ChangeMode(int fd, mode_t mode) {
    if (const Fault* fault = Hit(Call::ChangeMode)) return Failed(*fault);
    return real_.ChangeMode(fd, mode);
}

ssize_t FaultyFileSystem::Write(int fd, const iovec* pieces, int count) {
    const Fault* fault = Hit(Call::Write);
    if (fault == nullptr) return real_.Write(fd, pieces, count);
    if (fault->effect == Effect::Fail) return Failed(*fault);
    if (fault->effect == Effect::TakeNothing) return 0;
    std::size_t total = 0;
    for (int i = 0; i < count; ++i) total += pieces[i].iov_len;
    // Half is rounded down: pieces of 4 and 6 bytes give 5, passed on as 4 and 1.
    std::size_t left = std::max<std::size_t>(1, total / 2);
    std::vector<iovec> front;
    for (int i = 0; i < count && left > 0; ++i) {
        const std::size_t take = std::min(left, pieces[i].iov_len);
        front.push_back({pieces[i].iov_base, take});
        left -= take;
    }
    return real_.Write(fd, front.data(), static_cast<int>(front.size()));
}

int FaultyFileSystem::SyncData(int fd) {
    if (const Fault* fault = Hit(Call::SyncData)) return Failed(*fault);
    return real_.SyncData(fd);
}

int FaultyFileSystem::Close(int fd) {
    const Fault* fault = Hit(Call::Close);
    // The real close runs first, so an injected failure doesn't leave the descriptor open, and
    // errno is set after it, so the fault's error is what the caller sees.
    const int closed = real_.Close(fd);
    return fault != nullptr ? Failed(*fault) : closed;
}

int FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    if (const Fault* fault = Hit(Call::Rename)) return Failed(*fault);
    return real_.Rename(from, to);
}

int FaultyFileSystem::OpenFolder(const std::string& path) {
    if (const Fault* fault = Hit(Call::OpenFolder)) return Failed(*fault);
    return real_.OpenFolder(path);
}

int FaultyFileSystem::Sync(int fd) {
    if (const Fault* fault = Hit(Call::SyncFolder)) return Failed(*fault);
    return real_.Sync(fd);
}

int FaultyFileSystem::Unlink(const std::string& path) {
    if (const Fault* fault = Hit(Call::Unlink)) return Failed(*fault);
    return real_.Unlink(path);
}

int FaultyFileSystem::TryLock(int fd) {
    if (const Fault* fault = Hit(Call::TryLock)) return Failed(*fault);
    return real_.TryLock(fd);
}

}  // namespace testing_support
