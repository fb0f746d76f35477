/*
 * Gives tests a scratch folder on disk and whole-file reads and writes in binary, so line ends
 * stay as given. AgedFile builds on WriteBytes and compares modification times, so its Write must
 * come before Rewritten means anything.
 */
#include "TempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace testing_support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "fpbatch-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::system_category());
    // mkdtemp has put the real name over the X's in place. It creates the folder with mode 0700,
    // which the chmod then widens.
    root_ = pattern;
    ::chmod(root_.c_str(), 0755);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    ::chmod(root_.c_str(), 0755);
    for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
        // The iterator enters a subfolder only after this step, so one that a test made unreadable
        // can be listed and emptied.
        if (entry.is_directory(ignored)) ::chmod(entry.path().c_str(), 0755);
    }
    fs::remove_all(root_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::string path = Path(name);
    WriteBytes(path, bytes);
    return path;
}

std::vector<std::string> TempFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late failure such as a full disk shows in the check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write the fixture " + path);
}

void AgedFile::Write(std::string_view bytes) {
    WriteBytes(path_, bytes);
    writtenAt_ = fs::last_write_time(path_) - std::chrono::hours(1);
    fs::last_write_time(path_, writtenAt_);
}

bool AgedFile::Rewritten() const { return fs::last_write_time(path_) != writtenAt_; }

}  // namespace testing_support
