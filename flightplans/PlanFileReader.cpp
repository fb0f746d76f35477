#include "flightplans/PlanFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "flightplans/PlanError.h"

namespace flightplans {

namespace {

[[noreturn]] void FailReading(const std::string& path, const std::string& reason) {
    throw PlanError("Cannot read the flight plans file " + path + ": " + reason);
}

[[noreturn]] void FailNotRegular(const std::string& path) {
    FailReading(path, "it is not a regular file");
}

// Reads through a buffer that is reused from block to block, so that only the
// blocks themselves take new memory; the buffer grows only for a block longer
// than itself.
BlockList ReadBlocks(int fd, const std::string& path, std::size_t length) {
    constexpr std::size_t ChunkSize = std::size_t{1} << 20;
    BlockList blocks;
    blocks.reserve(length / BlockSize + 1);
    std::string buffer(std::min(length, ChunkSize), '\0');
    std::size_t begin = 0;     // the rest of the text starts here in the buffer
    std::size_t end = 0;       // and what was read of it ends here
    std::size_t consumed = 0;  // the file's bytes already cut into blocks
    for (;;) {
        const std::string_view available(buffer.data() + begin, end - begin);
        const std::size_t rest = length - consumed;
        const std::size_t block = BlockLengthAt(available, rest);
        if (block == RestIsLastBlock && available.size() == rest) {
            blocks.emplace_back(available);
            return blocks;
        }
        if (block != RestIsLastBlock && block != NeedMoreText) {
            blocks.emplace_back(available.substr(0, block));
            begin += block;
            consumed += block;
            continue;
        }
        // Read on: keep the rest at the front, and make room if it fills the buffer.
        std::memmove(buffer.data(), buffer.data() + begin, end - begin);
        end -= begin;
        begin = 0;
        if (end == buffer.size()) buffer.resize(std::min(rest, 2 * buffer.size()));
        const std::size_t wanted = std::min(buffer.size(), rest) - end;
        const ssize_t got = ::read(fd, buffer.data() + end, wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            FailReading(path, got == 0 ? "the file became shorter while it was read"
                                       : std::strerror(errno));
        }
        end += static_cast<std::size_t>(got);
    }
}

}  // namespace

BlockList ReadPlanFile(const std::string& path, FileIdentity* seen) {
    // Opened without waiting, so that a FIFO with no writer cannot hold the
    // run, and so that a terminal never becomes ours. What the descriptor
    // shows is what is read, whatever the path names by then.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A socket, or a device without its driver, cannot be opened at all.
        const int error = errno;
        struct stat named {};
        if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) FailNotRegular(path);
        FailReading(path, std::strerror(error));
    }
    // Closed at once, also when the reading fails.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) FailReading(path, std::strerror(errno));
    // A device would read as an empty or endless file, and the save would
    // put a regular file in its place.
    if (!S_ISREG(info.st_mode)) FailNotRegular(path);
    const auto length = static_cast<std::size_t>(info.st_size);
    if (length >= MaxPlanFileBytes) FailReading(path, "it has 327,670,000 bytes or more");
    if (seen != nullptr) *seen = FileIdentity::Of(info);
    try {
        // Bytes appended from now on are not read: the save will see the
        // file changed.
        return ReadBlocks(fd, path, length);
    } catch (const std::bad_alloc&) {
        FailReading(path, "not enough memory");
    }
}

}  // namespace flightplans
