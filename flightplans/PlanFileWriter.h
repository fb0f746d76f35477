#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "flightplans/BlockList.h"
#include "platform/FileSystem.h"

namespace flightplans {

// How a save names the file in its messages unless told otherwise.
inline constexpr std::string_view PlanFileLabel = "the flight plans file";

// New content written in full into a temporary file beside its target and
// synced to disk, not yet in place. Destroying it uncommitted removes the
// temporary file, so the target keeps its old content. The pieces are
// written one after the other, never joined in memory.
class StagedFile {
  public:
    // Throws PlanError; a target that exists and is read-only is refused.
    // The label names the file in the messages.
    StagedFile(const std::string& targetPath, std::span<const std::string> pieces,
               std::string_view label = PlanFileLabel);
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&&) = delete;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // Renames the temporary file over the target, the commit point, then
    // syncs the folder. Throws PlanError: before the rename the old content
    // is kept; after it the new content is in place but maybe not yet on disk.
    void Commit();

    // Whether the new content has taken the target's place (the rename was made).
    bool InPlace() const { return inPlace_; }

  private:
    int CreateTemporary(mode_t mode);
    std::string FillAndSync(int fd, std::span<const std::string> pieces, std::vector<iovec>& batch,
                            const mode_t* keptMode);
    std::string WriteAll(int fd, std::span<const std::string> pieces, std::vector<iovec>& batch);
    [[noreturn]] void Fail(const std::string& reason) const;
    [[noreturn]] void Abandon(const std::string& reason);

    platform::FileSystem* fileSystem_;
    std::string targetPath_;
    std::string placePath_;  // the file itself, when the target is a link to it
    std::string label_;
    std::string tempPath_;
    bool targetAbsent_ = false;
    bool pending_ = false;
    bool inPlace_ = false;
};

// Puts the blocks, joined in order, in the place of the file's content.
// On a failure before the rename the file keeps its old content complete.
// Throws PlanError.
void WritePlanFile(const BlockList& blocks, const std::string& path,
                   std::string_view label = PlanFileLabel);

}  // namespace flightplans
