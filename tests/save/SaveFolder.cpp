/*
 * Creates and deletes a test's own folder, and reads, writes and inspects the files that save
 * tests compare.
 */
#include "tests/save/SaveFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace save_tests {

namespace fs = std::filesystem;

SaveFolder::SaveFolder() {
    std::string pattern = (fs::temp_directory_path() / "fpsave-XXXXXX").string();
    // mkdtemp fills in the X's in place and makes the folder with mode 0700, so the mode is
    // widened afterwards to let other users in.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::system_category());
    root_ = pattern;
    ::chmod(root_.c_str(), 0755);
}

SaveFolder::~SaveFolder() {
    std::error_code ignored;
    ::chmod(root_.c_str(), 0755);
    // Each directory gets its mode back before the iterator steps into it; an ordinary user could
    // not list or empty a locked one.
    for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
        if (entry.is_directory(ignored)) ::chmod(entry.path().c_str(), 0755);
    }
    fs::remove_all(root_, ignored);
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so the check below also catches a late write error. ASSERT_TRUE leaves only
    // this function, not the calling test.
    out.close();
    ASSERT_TRUE(out) << "cannot write the fixture " << path;
}

mode_t PermissionsOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

std::vector<std::string> StrayTemporaries(const fs::path& folder) {
    std::vector<std::string> strays;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".fpbatch-") != std::string::npos) strays.push_back(entry.path().string());
    }
    return strays;
}

}  // namespace save_tests
