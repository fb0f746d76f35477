#pragma once

#include <span>
#include <string>

#include "flightplans/BlockList.h"

namespace flightplans {

// New content written in full into a temporary file beside its target and
// synced to disk, not yet in place. Destroying it uncommitted removes the
// temporary file, so the target keeps its old content.
class StagedFile {
  public:
    // Throws PlanError; a target that exists and is read-only is refused.
    StagedFile(const std::string& targetPath, std::span<const std::string> pieces);
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&&) = delete;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // Renames the temporary file over the target, the commit point, then
    // syncs the folder. Throws PlanError.
    void Commit();

    const std::string& TargetPath() const { return targetPath_; }

  private:
    std::string targetPath_;
    std::string tempPath_;
    bool pending_ = false;
};

// Puts the blocks, joined in order, in the place of the file's content.
// On a failure before the rename the file keeps its old content complete.
// Throws PlanError.
void WritePlanFile(const BlockList& blocks, const std::string& path);

}  // namespace flightplans
