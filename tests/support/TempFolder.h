#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A fresh folder for one test, reachable by an unprivileged user; removed
// with all it holds at the end, whatever modes the test left on it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::string Path(std::string_view name) const { return (root_ / name).string(); }
    // Writes the file of that name and gives its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    // The names of what the folder holds, hidden ones too, in order.
    std::vector<std::string> Names() const;

  private:
    std::filesystem::path root_;
};

std::string ReadBytes(const std::string& path);
// Throws when the fixture cannot be written whole.
void WriteBytes(const std::string& path, std::string_view bytes);

// A file written an hour in the past, so that a rewrite shows in its
// modification time.
class AgedFile {
  public:
    explicit AgedFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    void Write(std::string_view bytes);
    std::string Read() const { return ReadBytes(path_); }
    bool Rewritten() const;

  private:
    std::string path_;
    std::filesystem::file_time_type writtenAt_;
};

}  // namespace testing_support
