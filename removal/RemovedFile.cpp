#include "RemovedFile.h"

#include <sys/stat.h>

namespace removal {

namespace {

constexpr std::size_t DroppedCharacters = 4;

// Compares as the file system does: one spelling, or one file under two
// spellings (a case-folding file system, a link).
bool NameSameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

std::string RemovedFilePath(const std::string& planFilePath) {
    const std::string appended = planFilePath + ".rem";
    // Characters, not bytes: a UTF-8 name must not be cut inside a character.
    std::size_t kept = planFilePath.size();
    for (std::size_t dropped = 0; dropped < DroppedCharacters; ++dropped) {
        if (kept == 0) return appended;
        --kept;
        while (kept > 0 && (static_cast<unsigned char>(planFilePath[kept]) & 0xC0) == 0x80) --kept;
    }
    if (planFilePath.find('/', kept) != std::string::npos) return appended;
    const std::string replaced = planFilePath.substr(0, kept) + ".rem";
    return NameSameFile(replaced, planFilePath) ? appended : replaced;
}

}  // namespace removal
