#include "flightplans/PlanFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "flightplans/PlanError.h"

namespace flightplans {

namespace {

[[noreturn]] void FailReading(const std::string& path, const std::string& reason) {
    throw PlanError("Cannot read the flight plans file " + path + ": " + reason);
}

std::string ReadWhole(const std::string& path, std::size_t length) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) FailReading(path, std::strerror(errno));
    std::string text;
    try {
        text.resize(length);
    } catch (const std::bad_alloc&) {
        ::close(fd);
        FailReading(path, "not enough memory");
    }
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got = ::read(fd, text.data() + done, length - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            const int error = errno;
            ::close(fd);
            FailReading(path, got == 0 ? "the file became shorter while it was read"
                                       : std::strerror(error));
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return text;
}

}  // namespace

BlockList ReadPlanFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) FailReading(path, std::strerror(errno));
    if (S_ISDIR(info.st_mode)) FailReading(path, std::strerror(EISDIR));
    const auto length = static_cast<std::size_t>(info.st_size);
    if (length >= MaxPlanFileBytes) FailReading(path, "it has 327,670,000 bytes or more");
    try {
        return CutIntoBlocks(ReadWhole(path, length));
    } catch (const std::bad_alloc&) {
        FailReading(path, "not enough memory");
    }
}

void RequireCrLfLineEnds(const BlockList& blocks, const std::string& path) {
    // The cutting keeps every CR with the character after it, so no CR LF
    // pair is split between two blocks.
    bool anyLineBreak = false;
    for (const auto& block : blocks) {
        if (block.find("\r\n") != std::string::npos) return;
        anyLineBreak = anyLineBreak || block.find_first_of("\r\n") != std::string::npos;
    }
    if (anyLineBreak) {
        throw PlanError("Cannot use the flight plans file " + path +
                        ": the lines of the file do not end with CR LF");
    }
}

}  // namespace flightplans
