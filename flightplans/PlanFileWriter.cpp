#include "flightplans/PlanFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "flightplans/PlanError.h"

namespace flightplans {

namespace {

// Pieces handed to one writev; Linux takes at most this many.
constexpr std::size_t WriteBatch = 1024;

// Enough tries that only a folder full of our own names could exhaust them.
constexpr int TemporaryNameTries = 100;

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string TemporaryNameBeside(const std::string& target) {
    static std::random_device entropy;
    char suffix[9];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(entropy()));
    return target + ".fpbatch-" + suffix;
}

std::string Capitalised(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Writes the batch whole, moving its front on as the writes take bytes.
// Returns the reason of a failure, or nothing.
std::string WriteWhole(platform::FileSystem& fileSystem, int fd, std::vector<iovec>& batch) {
    std::size_t first = 0;
    while (first < batch.size()) {
        const ssize_t put =
            fileSystem.Write(fd, &batch[first], static_cast<int>(batch.size() - first));
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return std::strerror(errno);
        if (put == 0) return "the system took none of the bytes written";
        auto taken = static_cast<std::size_t>(put);
        while (taken > 0 && first < batch.size()) {
            iovec& piece = batch[first];
            if (taken >= piece.iov_len) {
                taken -= piece.iov_len;
                ++first;
            } else {
                piece.iov_base = static_cast<char*>(piece.iov_base) + taken;
                piece.iov_len -= taken;
                taken = 0;
            }
        }
    }
    return {};
}

}  // namespace

StagedFile::StagedFile(const std::string& targetPath, std::span<const std::string> pieces,
                       std::string_view label)
    : fileSystem_(&platform::ProgramFileSystem()), targetPath_(targetPath), label_(label) {
    // Root may write any file and a rename could replace one without write
    // permission, so the owner's write bit is asked as well.
    struct stat info {};
    mode_t keptMode = 0;
    placePath_ = targetPath_;
    if (fileSystem_->Stat(targetPath_, info) == 0) {
        if ((info.st_mode & S_IWUSR) == 0 || fileSystem_->Access(targetPath_, W_OK) != 0) {
            Fail("the file is read-only");
        }
        keptMode = info.st_mode & 07777;
        placePath_ = platform::ResolvedPath(targetPath_);
    } else if (errno == ENOENT) {
        targetAbsent_ = true;
    } else {
        Fail(std::strerror(errno));
    }
    std::vector<iovec> batch;  // reserved now, so that writing allocates nothing
    batch.reserve(WriteBatch);
    // A new file gets the mode the umask gives; an old one's mode carries over.
    const int fd = CreateTemporary(targetAbsent_ ? 0666 : 0600);
    const std::string failure = FillAndSync(fd, pieces, batch, targetAbsent_ ? nullptr : &keptMode);
    if (!failure.empty()) Abandon(failure);
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : fileSystem_(other.fileSystem_),
      targetPath_(std::move(other.targetPath_)),
      placePath_(std::move(other.placePath_)),
      label_(std::move(other.label_)),
      tempPath_(std::move(other.tempPath_)),
      targetAbsent_(other.targetAbsent_),
      pending_(other.pending_),
      inPlace_(other.inPlace_) {
    other.pending_ = false;
}

StagedFile::~StagedFile() {
    if (pending_) fileSystem_->Unlink(tempPath_);
}

int StagedFile::CreateTemporary(mode_t mode) {
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        tempPath_ = TemporaryNameBeside(placePath_);
        const int fd = fileSystem_->CreateNew(tempPath_, mode);
        if (fd >= 0) {
            pending_ = true;
            return fd;
        }
        if (errno != EEXIST) Fail(std::strerror(errno));
    }
    Fail(std::strerror(EEXIST));
}

// Closes the descriptor whatever happens. Returns the reason of the first
// failure, or nothing. A failed sync is final: the data it covered may be
// lost, and a second sync could report success without bringing it back.
std::string StagedFile::FillAndSync(int fd, std::span<const std::string> pieces,
                                    std::vector<iovec>& batch, const mode_t* keptMode) {
    std::string failure;
    if (keptMode != nullptr && fileSystem_->ChangeMode(fd, *keptMode) != 0) {
        failure = std::strerror(errno);
    }
    if (failure.empty()) failure = WriteAll(fd, pieces, batch);
    if (failure.empty() && fileSystem_->SyncData(fd) != 0) failure = std::strerror(errno);
    if (fileSystem_->Close(fd) != 0 && failure.empty()) failure = std::strerror(errno);
    return failure;
}

std::string StagedFile::WriteAll(int fd, std::span<const std::string> pieces,
                                 std::vector<iovec>& batch) {
    auto next = pieces.begin();
    while (next != pieces.end()) {
        batch.clear();
        for (; next != pieces.end() && batch.size() < WriteBatch; ++next) {
            if (!next->empty()) batch.push_back({const_cast<char*>(next->data()), next->size()});
        }
        if (std::string failure = WriteWhole(*fileSystem_, fd, batch); !failure.empty()) {
            return failure;
        }
    }
    return {};
}

void StagedFile::Fail(const std::string& reason) const {
    throw PlanError("Cannot save " + label_ + " " + targetPath_ + ": " + reason +
                    (targetAbsent_ ? "" : "; the old content is kept"));
}

void StagedFile::Abandon(const std::string& reason) {
    pending_ = false;
    if (fileSystem_->Unlink(tempPath_) != 0 && errno != ENOENT) {
        Fail(reason + "; the temporary file " + tempPath_ + " could not be removed");
    }
    Fail(reason);
}

void StagedFile::Commit() {
    if (fileSystem_->Rename(tempPath_, placePath_) != 0) Abandon(std::strerror(errno));
    pending_ = false;
    inPlace_ = true;
    // From here on the new content is the file's; only its durability is open.
    int error = 0;
    const int folder = fileSystem_->OpenFolder(FolderOf(placePath_));
    if (folder < 0) {
        error = errno;
    } else {
        if (fileSystem_->Sync(folder) != 0) error = errno;
        fileSystem_->Close(folder);
    }
    if (error != 0) {
        throw PlanError(Capitalised(label_) + " " + targetPath_ +
                        " was saved, but not confirmed on disk: " + std::strerror(error));
    }
}

void WritePlanFile(const BlockList& blocks, const std::string& path, std::string_view label) {
    StagedFile staged(path, blocks, label);
    staged.Commit();
}

}  // namespace flightplans
