#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "BlockList.h"
#include "FileIdentity.h"
#include "FileSystem.h"

namespace flightplans {

// The two files a run saves. The flight plans file is saved into the file a
// link names, so that the link stays; the removed flight plans file takes
// the place of a link that stands under its path, and the file the link
// named is left alone.
enum class SaveTarget { FlightPlans, RemovedFlightPlans };

// New content written in full into a temporary file beside its target and
// synced to disk, not yet in place. Destroying it uncommitted removes the
// temporary file, so the target keeps its old content. The pieces are
// written one after the other, never joined in memory. While it lives its
// temporary file is locked: a save removes the temporaries of its target
// that no one holds, the leftovers of a killed save, and only those.
class StagedFile {
  public:
    // Throws PlanError; a target that exists and is read-only or not a
    // regular file is refused. Given what the run read (seen), a target
    // that no longer shows that file is refused as changed by another
    // program.
    StagedFile(const std::string& targetPath, std::span<const std::string> pieces,
               SaveTarget target = SaveTarget::FlightPlans, const FileIdentity* seen = nullptr);
    StagedFile(const std::string& targetPath, std::span<const std::string_view> pieces,
               SaveTarget target = SaveTarget::FlightPlans, const FileIdentity* seen = nullptr);
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&&) = delete;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // Looks at the target again, following links: when it no longer shows
    // the file the run read, discards the new content and throws PlanError.
    // Without what the run read there is nothing to compare.
    void RequireUnchanged();

    // Renames the temporary file over the target, the commit point, then
    // syncs the folder; the target is looked at again right before the
    // rename. Throws PlanError: before the rename the old content is kept;
    // after it the new content is in place but maybe not yet on disk.
    void Commit();

    // Whether the new content has taken the target's place (the rename was made).
    bool InPlace() const { return inPlace_; }

  private:
    int CreateTemporary(mode_t mode);
    std::string FillAndSync(int fd, std::span<const std::string_view> pieces,
                            std::vector<iovec>& batch, const mode_t* keptMode);
    std::string WriteAll(int fd, std::span<const std::string_view> pieces,
                         std::vector<iovec>& batch);
    bool ShowsWhatWasSeen(const struct stat& info) const;
    std::string_view Label() const;
    std::string_view KeptNote() const;
    std::string Message(const std::string& reason, std::string_view kept) const;
    [[noreturn]] void Fail(const std::string& reason) const;
    [[noreturn]] void Abandon(const std::string& reason, std::string_view kept);
    void ReleaseLock();

    platform::FileSystem* fileSystem_;
    SaveTarget target_;
    std::string targetPath_;
    std::string placePath_;  // the file itself, when the flight plans are a link to it
    std::string tempPath_;
    std::optional<FileIdentity> seen_;
    int lockFd_ = -1;
    bool oldFileKept_ = true;  // until the target is known to hold no old file of ours
    bool pending_ = false;
    bool inPlace_ = false;
};

// Puts the blocks, joined in order, in the place of the flight plans file's
// content; given what the run read (seen), only while the path still shows
// that file. On a failure before the rename the file keeps its old content
// complete. Throws PlanError.
void WritePlanFile(const BlockList& blocks, const std::string& path,
                   const FileIdentity* seen = nullptr);

}  // namespace flightplans
