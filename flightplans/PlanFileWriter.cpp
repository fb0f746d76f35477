#include "flightplans/PlanFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "flightplans/PlanError.h"

namespace flightplans {

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

[[noreturn]] void FailSaving(const std::string& path, const std::string& reason) {
    throw PlanError("Cannot save " + path + ": " + reason + "; the old content is kept");
}

// Many pieces to one call: a system call per block costs more than the
// copying of the block. Returns 0 or the system's error.
int WriteAll(int fd, std::span<const std::string> pieces) {
    std::vector<iovec> batch;
    std::size_t next = 0;  // first piece not yet in a batch
    std::size_t skip = 0;  // bytes of that piece already written
    while (next < pieces.size()) {
        batch.clear();
        for (std::size_t i = next; i < pieces.size() && batch.size() < IOV_MAX; ++i) {
            const std::size_t from = i == next ? skip : 0;
            if (pieces[i].size() == from) continue;
            batch.push_back({const_cast<char*>(pieces[i].data() + from), pieces[i].size() - from});
        }
        if (batch.empty()) return 0;
        const ssize_t put = ::writev(fd, batch.data(), static_cast<int>(batch.size()));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return put == 0 ? EIO : errno;
        // Step over what was taken, whole pieces and part of the last one.
        auto left = static_cast<std::size_t>(put);
        while (next < pieces.size() && left >= pieces[next].size() - skip) {
            left -= pieces[next].size() - skip;
            skip = 0;
            ++next;
        }
        skip += left;
    }
    return 0;
}

}  // namespace

StagedFile::StagedFile(const std::string& targetPath, std::span<const std::string> pieces)
    : targetPath_(targetPath) {
    mode_t mode = 0644;
    struct stat info {};
    if (::stat(targetPath.c_str(), &info) == 0) {
        if ((info.st_mode & S_IWUSR) == 0 || ::access(targetPath.c_str(), W_OK) != 0) {
            FailSaving(targetPath, "the file is read-only");
        }
        mode = info.st_mode & 07777;
    }
    tempPath_ = targetPath + ".fpbatch-XXXXXX";
    const int fd = ::mkstemp(tempPath_.data());
    if (fd < 0) FailSaving(targetPath, std::strerror(errno));
    pending_ = true;
    auto fail = [&](int error) {
        ::close(fd);
        FailSaving(targetPath, std::strerror(error));
    };
    if (::fchmod(fd, mode) != 0) fail(errno);
    const int error = WriteAll(fd, pieces);
    if (error != 0) fail(error);
    if (::fdatasync(fd) != 0) fail(errno);
    if (::close(fd) != 0) FailSaving(targetPath, std::strerror(errno));
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : targetPath_(std::move(other.targetPath_)),
      tempPath_(std::move(other.tempPath_)),
      pending_(other.pending_) {
    other.pending_ = false;
}

StagedFile::~StagedFile() {
    if (pending_) ::unlink(tempPath_.c_str());
}

void StagedFile::Commit() {
    if (::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) {
        FailSaving(targetPath_, std::strerror(errno));
    }
    pending_ = false;
    const int folder = ::open(FolderOf(targetPath_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && ::fsync(folder) == 0;
    const int error = errno;
    if (folder >= 0) ::close(folder);
    if (!synced) {
        throw PlanError(targetPath_ +
                        " was saved, but not confirmed on disk: " + std::strerror(error));
    }
}

void WritePlanFile(const BlockList& blocks, const std::string& path) {
    StagedFile staged(path, blocks);
    staged.Commit();
}

}  // namespace flightplans
