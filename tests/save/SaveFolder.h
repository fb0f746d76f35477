#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace save_tests {

// A fresh folder for one test, reachable by an unprivileged user; removed
// with all it holds at the end, whatever modes the test left on it.
class SaveFolder {
  public:
    SaveFolder();
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::string Path(std::string_view name) const { return (root_ / name).string(); }

  private:
    std::filesystem::path root_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);
mode_t PermissionsOf(const std::string& path);

// Temporary files a save left in the folder.
std::vector<std::string> StrayTemporaries(const std::filesystem::path& folder);

}  // namespace save_tests
