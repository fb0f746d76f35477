#include "PlanFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "PlanError.h"

namespace flightplans {

namespace {

// The size of the reads and of the buffer they go through.
constexpr std::size_t ChunkSize = std::size_t{1} << 20;

[[noreturn]] void FailReading(const std::string& path, const std::string& reason) {
    throw PlanError("Cannot read the flight plans file " + path + ": " + reason);
}

[[noreturn]] void FailNotRegular(const std::string& path) {
    FailReading(path, "it is not a regular file");
}

// The flight plans file open for one reading, closed at once when the
// reading ends, also when it fails. Only the length the file had when it
// was opened is read: bytes appended from then on are not, and the save
// will see the file changed.
class PlanFileSource {
  public:
    PlanFileSource(const std::string& path, FileIdentity* seen) : path_(path) {
        // Opened without waiting, so that a FIFO with no writer cannot hold
        // the run, and so that a terminal never becomes ours. What the
        // descriptor shows is what is read, whatever the path names by then.
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            // A socket, or a device without its driver, cannot be opened at all.
            const int error = errno;
            struct stat named {};
            if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
                FailNotRegular(path);
            }
            FailReading(path, std::strerror(error));
        }
        try {
            struct stat info {};
            if (::fstat(fd_, &info) != 0) Fail(std::strerror(errno));
            // A device would read as an empty or endless file, and the save
            // would put a regular file in its place.
            if (!S_ISREG(info.st_mode)) FailNotRegular(path);
            length_ = static_cast<std::size_t>(info.st_size);
            if (length_ >= MaxPlanFileBytes) Fail("it has 327,670,000 bytes or more");
            if (seen != nullptr) *seen = FileIdentity::Of(info);
        } catch (...) {
            ::close(fd_);
            throw;
        }
    }
    PlanFileSource(const PlanFileSource&) = delete;
    PlanFileSource& operator=(const PlanFileSource&) = delete;
    ~PlanFileSource() { ::close(fd_); }

    std::size_t Length() const { return length_; }

    // Reads on from where the last read ended: at least one byte, at most count.
    std::size_t ReadSome(char* into, std::size_t count) {
        return Retried([&] { return ::read(fd_, into, count); });
    }
    // Reads from the offset, leaving where the reads go on alone.
    std::size_t ReadSomeAt(char* into, std::size_t count, std::size_t offset) {
        return Retried([&] { return ::pread(fd_, into, count, static_cast<off_t>(offset)); });
    }
    void ReadExactly(char* into, std::size_t count) {
        for (std::size_t done = 0; done < count;) done += ReadSome(into + done, count - done);
    }

    [[noreturn]] void Fail(const std::string& reason) const { FailReading(path_, reason); }

  private:
    template <typename Read>
    std::size_t Retried(Read read) {
        for (;;) {
            const ssize_t got = read();
            if (got > 0) return static_cast<std::size_t>(got);
            if (got < 0 && errno == EINTR) continue;
            Fail(got == 0 ? "the file became shorter while it was read" : std::strerror(errno));
        }
    }

    std::string path_;
    int fd_ = -1;
    std::size_t length_ = 0;
};

// The length of the block that begins at offset begin of the file, found by
// reading on through scratch, without keeping what was read.
std::size_t LongBlockLength(PlanFileSource& source, std::size_t begin, std::string& scratch) {
    scratch.resize(std::min(ChunkSize, source.Length() - begin));
    // Each look starts at the character before the ones not yet looked at,
    // so that a CR at the end of one look is seen with the character after it.
    std::size_t lookFrom = BlockSize - 1;
    for (;;) {
        const std::size_t rest = source.Length() - begin - lookFrom;
        const std::size_t got =
            source.ReadSomeAt(scratch.data(), std::min(scratch.size(), rest), begin + lookFrom);
        const std::string_view look(scratch.data(), got);
        const std::size_t cr = look.find('\r');
        if (cr != std::string_view::npos && cr + 1 < look.size()) return lookFrom + cr + 2;
        if (cr != std::string_view::npos && got == rest) return lookFrom + cr + 1;
        if (cr == std::string_view::npos && got == rest) return RestIsLastBlock;
        lookFrom += cr != std::string_view::npos ? cr : got;
    }
}

// Reads through a buffer that is reused from block to block, so that only
// the blocks themselves take new memory. A block longer than the buffer is
// measured first, then read straight into its own text at its exact size.
BlockList ReadBlocks(PlanFileSource& source) {
    const std::size_t length = source.Length();
    BlockList blocks;
    blocks.reserve(length / BlockSize + 1);
    std::string buffer(std::min(length, ChunkSize), '\0');
    std::string scratch;
    std::size_t begin = 0;     // the rest of the text starts here in the buffer
    std::size_t end = 0;       // and what was read of it ends here
    std::size_t consumed = 0;  // the file's bytes already cut into blocks
    for (;;) {
        const std::string_view available(buffer.data() + begin, end - begin);
        const std::size_t rest = length - consumed;
        std::size_t block = BlockLengthAt(available, rest);
        if (block == RestIsLastBlock && available.size() == rest) {
            blocks.emplace_back(available);
            return blocks;
        }
        if (block == NeedMoreText && available.size() == buffer.size()) {
            block = LongBlockLength(source, consumed, scratch);
            const bool last = block == RestIsLastBlock;
            if (last) block = rest;
            std::string& text = blocks.emplace_back(block, '\0');
            available.copy(text.data(), available.size());
            source.ReadExactly(text.data() + available.size(), block - available.size());
            if (last) return blocks;
            begin = end = 0;
            consumed += block;
            continue;
        }
        if (block != RestIsLastBlock && block != NeedMoreText) {
            blocks.emplace_back(available.substr(0, block));
            begin += block;
            consumed += block;
            continue;
        }
        // Read on, with the rest kept at the front.
        std::memmove(buffer.data(), buffer.data() + begin, end - begin);
        end -= begin;
        begin = 0;
        end += source.ReadSome(buffer.data() + end, std::min(buffer.size(), rest) - end);
    }
}

}  // namespace

BlockList ReadPlanFile(const std::string& path, FileIdentity* seen) {
    PlanFileSource source(path, seen);
    try {
        return ReadBlocks(source);
    } catch (const std::bad_alloc&) {
        source.Fail("not enough memory");
    }
}

PlanText ReadPlanText(const std::string& path, FileIdentity* seen) {
    PlanFileSource source(path, seen);
    try {
        const std::size_t room = source.Length() / 32 + ChunkSize;
        PlanText text{TextBuffer(room + source.Length()), room};
        source.ReadExactly(text.buffer.Data() + room, source.Length());
        return text;
    } catch (const std::bad_alloc&) {
        source.Fail("not enough memory");
    }
}

}  // namespace flightplans
