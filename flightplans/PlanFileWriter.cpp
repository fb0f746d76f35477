#include "PlanFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "PlanError.h"
#include "TemporaryFiles.h"

namespace flightplans {

namespace {

// Pieces handed to one writev; Linux takes at most this many.
constexpr std::size_t WriteBatch = 1024;

// Enough tries that only a folder full of our own names could exhaust them.
constexpr int TemporaryNameTries = 100;

constexpr std::string_view ChangedReason = "another program changed it during the run";
constexpr std::string_view ChangedNote = "; it is left as that program wrote it";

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
                       SaveTarget target, const FileIdentity* seen)
    : StagedFile(targetPath, std::vector<std::string_view>(pieces.begin(), pieces.end()), target,
                 seen) {}

StagedFile::StagedFile(const std::string& targetPath, std::span<const std::string_view> pieces,
                       SaveTarget target, const FileIdentity* seen)
    : fileSystem_(&platform::ProgramFileSystem()),
      target_(target),
      targetPath_(targetPath),
      placePath_(targetPath) {
    if (seen != nullptr) seen_ = *seen;
    const bool followsLinks = target_ == SaveTarget::FlightPlans;
    struct stat info {};
    const int found = followsLinks ? fileSystem_->Stat(targetPath_, info)
                                   : fileSystem_->StatLink(targetPath_, info);
    if (found != 0 && errno != ENOENT) Fail(std::strerror(errno));
    if (seen_ && !(found == 0 && ShowsWhatWasSeen(info))) {
        throw PlanError(Message(std::string(ChangedReason), ChangedNote));
    }
    const bool isLink = found == 0 && S_ISLNK(info.st_mode);
    if (found != 0 || (!isLink && !S_ISREG(info.st_mode))) {
        oldFileKept_ = false;
        if (found == 0) Fail("it is not a regular file");
    }
    const bool replacesFile = found == 0 && !isLink;
    // Root may write any file and a rename could replace one without write
    // permission, so the owner's write bit is asked as well.
    if (replacesFile &&
        ((info.st_mode & S_IWUSR) == 0 || fileSystem_->Access(targetPath_, W_OK) != 0)) {
        Fail("the file is read-only");
    }
    const mode_t keptMode = info.st_mode & 07777;
    if (replacesFile && followsLinks) placePath_ = platform::ResolvedPath(targetPath_);
    RemoveAbandonedTemporaries(*fileSystem_, placePath_);
    std::vector<iovec> batch;  // reserved now, so that writing allocates nothing
    batch.reserve(WriteBatch);
    // A new file gets the mode the umask gives; an old one's mode carries over.
    const int fd = CreateTemporary(replacesFile ? 0600 : 0666);
    const std::string failure = FillAndSync(fd, pieces, batch, replacesFile ? &keptMode : nullptr);
    if (!failure.empty()) Abandon(failure, KeptNote());
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : fileSystem_(other.fileSystem_),
      target_(other.target_),
      targetPath_(std::move(other.targetPath_)),
      placePath_(std::move(other.placePath_)),
      tempPath_(std::move(other.tempPath_)),
      seen_(other.seen_),
      lockFd_(other.lockFd_),
      oldFileKept_(other.oldFileKept_),
      pending_(other.pending_),
      inPlace_(other.inPlace_) {
    other.pending_ = false;
    other.lockFd_ = -1;
}

StagedFile::~StagedFile() {
    if (pending_) fileSystem_->Unlink(tempPath_);
    ReleaseLock();
}

int StagedFile::CreateTemporary(mode_t mode) {
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        tempPath_ = TemporaryNameBeside(placePath_);
        const int fd = fileSystem_->CreateNew(tempPath_, mode);
        if (fd >= 0) {
            pending_ = true;
            lockFd_ = HoldTemporary(*fileSystem_, fd);
            return fd;
        }
        if (errno != EEXIST) Fail(std::strerror(errno));
    }
    Fail(std::strerror(EEXIST));
}

// Closes the descriptor whatever happens. Returns the reason of the first
// failure, or nothing. A failed sync is final: the data it covered may be
// lost, and a second sync could report success without bringing it back.
std::string StagedFile::FillAndSync(int fd, std::span<const std::string_view> pieces,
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

std::string StagedFile::WriteAll(int fd, std::span<const std::string_view> pieces,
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
        // The disk takes this batch while the next is written.
        fileSystem_->StartWriteback(fd);
    }
    return {};
}

bool StagedFile::ShowsWhatWasSeen(const struct stat& info) const {
    return S_ISREG(info.st_mode) && FileIdentity::Of(info) == *seen_;
}

std::string_view StagedFile::Label() const {
    return target_ == SaveTarget::FlightPlans ? "the flight plans file"
                                              : "the removed flight plans file";
}

// What a failure before the rename leaves. A removal puts its removed lines
// in place before the flight plans, so a removed file that fails finds the
// flight plans file as it was.
std::string_view StagedFile::KeptNote() const {
    if (target_ == SaveTarget::FlightPlans) return oldFileKept_ ? "; the old content is kept" : "";
    return oldFileKept_ ? "; the old removed flight plans file is kept; the flight plans file is "
                          "unchanged"
                        : "; the flight plans file is unchanged";
}

std::string StagedFile::Message(const std::string& reason, std::string_view kept) const {
    return "Cannot save " + std::string(Label()) + " " + targetPath_ + ": " + reason +
           std::string(kept);
}

void StagedFile::Fail(const std::string& reason) const {
    throw PlanError(Message(reason, KeptNote()));
}

void StagedFile::Abandon(const std::string& reason, std::string_view kept) {
    pending_ = false;
    const bool removed = fileSystem_->Unlink(tempPath_) == 0 || errno == ENOENT;
    ReleaseLock();
    if (!removed) {
        throw PlanError(
            Message(reason + "; the temporary file " + tempPath_ + " could not be removed", kept));
    }
    throw PlanError(Message(reason, kept));
}

// The lock's own descriptor has nothing to report when it is closed.
void StagedFile::ReleaseLock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

void StagedFile::RequireUnchanged() {
    if (!seen_) return;
    struct stat info {};
    if (fileSystem_->Stat(targetPath_, info) != 0 && errno != ENOENT) {
        Abandon(std::strerror(errno), KeptNote());
    }
    if (!ShowsWhatWasSeen(info)) Abandon(std::string(ChangedReason), ChangedNote);
}

void StagedFile::Commit() {
    RequireUnchanged();
    if (fileSystem_->Rename(tempPath_, placePath_) != 0) Abandon(std::strerror(errno), KeptNote());
    pending_ = false;
    inPlace_ = true;
    ReleaseLock();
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
        throw PlanError(Capitalised(std::string(Label())) + " " + targetPath_ +
                        " was saved, but not confirmed on disk: " + std::strerror(error));
    }
}

void WritePlanFile(const BlockList& blocks, const std::string& path, const FileIdentity* seen) {
    StagedFile staged(path, blocks, SaveTarget::FlightPlans, seen);
    staged.Commit();
}

}  // namespace flightplans
