/*
 * Checks the reading of flight plans files, as blocks and as one text, against real files in a
 * temporary folder. CutIntoBlocks serves as the reference: however the reads fall, ReadPlanFile
 * must give the blocks that cutting the whole text gives. Other tests cover the exact error
 * messages, the size limit, the identity reported for the file, and refusal of anything that is
 * not a regular file. Those last readings run in a child process, whose outcome comes back through
 * a pipe.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include "PlanError.h"
#include "PlanFileReader.h"
#include "PlanFileWriter.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

using flightplans::BlockList;
using flightplans::BlockSize;
using flightplans::CutIntoBlocks;
using flightplans::FileIdentity;
using flightplans::MaxPlanFileBytes;
using flightplans::PlanError;
using flightplans::ReadPlanFile;
using flightplans::ReadPlanText;
using flightplans::WritePlanFile;
using ::testing::ThrowsMessage;

class PlanFileReaderTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so tests do not share files even where they
    // use the same names.
    TempFolder folder_;
};

// The bytes that this thread's read calls brought while work ran, as the
// kernel counts them; nothing when the count cannot be had.
std::optional<long long> BytesReadDuring(const std::function<void()>& work) {
    // Runs once before and once after the work, and also reports the length of the text it read,
    // because that read is itself counted by the kernel.
    const auto readCount = [](long long& count, ssize_t& textLength) {
        const int fd = ::open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        char text[1024];
        // One byte of the buffer is kept for the terminating zero that strstr and atoll need.
        textLength = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        if (textLength <= 0) return false;
        text[textLength] = '\0';
        const char* field = std::strstr(text, "rchar:");
        if (field == nullptr) return false;
        count = std::atoll(field + std::strlen("rchar:"));
        return true;
    };
    long long before = 0;
    long long after = 0;
    ssize_t countText = 0;
    ssize_t ignored = 0;
    if (!readCount(before, countText)) return std::nullopt;
    work();
    if (!readCount(after, ignored)) return std::nullopt;
    // The count read first is taken before its own text was read.
    return after - before - countText;
}

TEST_F(PlanFileReaderTest, ReadsBytesAsTheyStandAndWritesThemBack) {
    // Bytes that are not valid UTF-8 and a zero byte must pass through unchanged; a reader that
    // treated the text as a C string would stop at the zero.
    std::string bytes = "AC#30,\xE9\xFF,5%\r\n";
    bytes += std::string(1, '\0') + "zero\r\n";
    bytes += std::string(12000, '\x80') + "\r\ntail without line end";
    const std::string path = folder_.Write("plans.txt", bytes);
    const BlockList blocks = ReadPlanFile(path);
    // The first CR from the 10,000th character on follows the 12,000 bytes of \x80, so the first
    // block ends with its LF and the tail is the second.
    EXPECT_EQ(blocks.size(), 2u);
    WritePlanFile(blocks, path);
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(PlanFileReaderTest, ReadingCutsAsTheTextIsCutWhateverTheReadsBring) {
    // The file is read a megabyte at a time: blocks and long stretches
    // without a CR fall across those reads.
    const std::size_t mebibyte = std::size_t{1} << 20;
    std::string lines;
    while (lines.size() < 3 * mebibyte) lines += std::string(98, 'x') + "\r\n";
    // The CR is the last byte of the first mebibyte and its LF the first byte of the next, so a
    // block's end falls across two reads.
    std::string crAtChunkEnd(mebibyte - 1, 'y');
    crAtChunkEnd += "\r\n" + lines;
    // The second text has 1.5 MiB without a CR between ordinary lines, the third has no CR at all,
    // and the last ends in a block without a line end.
    const std::string texts[] = {
        lines,
        lines.substr(0, mebibyte) + std::string(mebibyte + mebibyte / 2, 'z') + lines,
        std::string(mebibyte * 5 / 2, 'q') + "\n",
        crAtChunkEnd,
        lines.substr(0, mebibyte + 20000) + "tail without CR",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(ReadPlanFile(folder_.Write("big.txt", text)), CutIntoBlocks(text));
    }
}

TEST_F(PlanFileReaderTest, BlockLongerThanTheReadsIsReadAtItsExactSize) {
    // The search for the end of such a block reads on a megabyte at a time
    // from its 10,000th character: CRs at the ends of those reads, at the end
    // of the text, and no CR at all.
    const std::size_t mebibyte = std::size_t{1} << 20;
    const std::size_t lookEnd = BlockSize - 1 + mebibyte;  // where the first look ends
    const std::string lines = "AC#30,N1,5%\r\nAC#31,N2,7%\r\n";
    // With lookEnd - 1 characters before it, the CR is the last character of the first look and
    // its LF lies beyond. In the second text nothing follows that CR; in the third the CR is the
    // first character after the look.
    const std::string texts[] = {
        std::string(lookEnd - 1, 'a') + "\r\n" + lines,
        std::string(lookEnd - 1, 'b') + "\r",
        std::string(lookEnd, 'c') + "\r\n" + lines,
        std::string(3 * mebibyte, 'd') + "\r",
        std::string(3 * mebibyte, 'e') + "\r\n" + std::string(2 * mebibyte, 'f') + "\r\n" + lines,
        std::string(3 * mebibyte, 'g'),
        lines + std::string(2 * mebibyte, 'h') + "\r\n",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.size());
        const BlockList blocks = ReadPlanFile(folder_.Write("long.txt", text));
        EXPECT_EQ(blocks, CutIntoBlocks(text));
        for (const auto& block : blocks) {
            if (block.size() > mebibyte) {
                // A string grown by appending usually keeps spare capacity, which for blocks of
                // this length could be megabytes. Blocks up to a mebibyte are not held to this.
                EXPECT_EQ(block.capacity(), block.size());
            }
        }
    }
}

TEST_F(PlanFileReaderTest, ReadsTheWholeTextInOneBuffer) {
    std::string bytes = "AC#30,\xE9\xFF,5%\r\n";
    bytes += std::string(1, '\0') + "zero\r\n" + std::string(3 << 20, 'x') + "tail";
    const std::string path = folder_.Write("plans.txt", bytes);
    FileIdentity seen;
    EXPECT_EQ(ReadPlanText(path, &seen).Text(), bytes);
    // The identity is filled in by the same call that returns the text, so its size must match the
    // bytes read.
    EXPECT_EQ(seen.size, static_cast<off_t>(bytes.size()));
    EXPECT_EQ(ReadPlanText(folder_.Write("empty.txt", "")).Text(), "");
}

TEST_F(PlanFileReaderTest, TheWholeTextIsRefusedAsTheBlocksAre) {
    // One path does not exist and the other is a folder, so both a failed opening and a wrong kind
    // of file are compared.
    const std::string paths[] = {folder_.Path("gone.txt"), folder_.Root().string()};
    for (const auto& path : paths) {
        std::string blocksRefused;
        std::string textRefused;
        try {
            ReadPlanFile(path);
        } catch (const PlanError& error) {
            blocksRefused = error.what();
        }
        try {
            ReadPlanText(path);
        } catch (const PlanError& error) {
            textRefused = error.what();
        }
        // Without this check, two readings that both failed to throw would leave two equal empty
        // strings and pass.
        EXPECT_FALSE(textRefused.empty());
        EXPECT_EQ(textRefused, blocksRefused);
    }
}

TEST_F(PlanFileReaderTest, EmptyFileIsOneEmptyBlock) {
    // The list holds one block of length 0; it is not an empty list.
    EXPECT_EQ(ReadPlanFile(folder_.Write("empty.txt", "")), BlockList{""});
}

TEST_F(PlanFileReaderTest, MissingFileFailsWithThePathAndTheSystemsWords) {
    const std::string path = folder_.Path("gone.txt");
    EXPECT_THAT([&] { ReadPlanFile(path); },
                ThrowsMessage<PlanError>("Cannot read the flight plans file " + path +
                                         ": No such file or directory"));
    // A failed reading must not create the file.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PlanFileReaderTest, TooLongFileFailsBeforeAnyByteIsRead) {
    // A sparse file of the limit's size: its size alone refuses it.
    const std::string path = folder_.Write("huge.txt", "");
    // The limit itself is already too long: 327,670,000 bytes are refused, and one byte less is
    // accepted below.
    std::filesystem::resize_file(path, MaxPlanFileBytes);
    // The count belongs to the calling thread, so it covers ReadPlanFile only as long as that
    // reads on the thread that called it.
    const auto bytesRead = BytesReadDuring([&] {
        EXPECT_THAT([&] { ReadPlanFile(path); },
                    ThrowsMessage<PlanError>("Cannot read the flight plans file " + path +
                                             ": it has 327,670,000 bytes or more"));
    });
    if (bytesRead) {
        EXPECT_EQ(*bytesRead, 0);
    } else {
        std::cerr << "WARNING: /proc/thread-self/io cannot be read: NOT CHECKED that the too "
                     "long file is refused before a byte of it is read\n";
    }
    // The hole reads as zero bytes, so this accepted file has no CR and is one block of
    // 327,669,999 bytes. The test needs the memory for it.
    std::filesystem::resize_file(path, MaxPlanFileBytes - 1);
    EXPECT_NO_THROW(ReadPlanFile(path));
}

TEST_F(PlanFileReaderTest, TellsWhatFileItRead) {
    const std::string path = folder_.Write("plans.txt", "AC#30,N1,5%\r\n");
    FileIdentity seen;
    ReadPlanFile(path, &seen);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The file must stay untouched between the reading and the stat call, or the two identities
    // could differ.
    EXPECT_EQ(seen, FileIdentity::Of(info));
    // AC#30, has 6 characters, N1, has 3, 5% has 2 and CR LF 2.
    EXPECT_EQ(seen.size, 13);
}

// Makes a file of one kind under the path, or says why it cannot.
using NodeMaker = std::function<std::optional<std::string>(const std::string& path)>;

// Making device nodes usually needs privileges, so a failure is returned as a reason to skip the
// test and not as an error.
std::optional<std::string> MakeDevice(const std::string& path, mode_t kind, dev_t device) {
    if (::mknod(path.c_str(), kind | 0600, device) != 0) {
        return "mknod " + path + ": " + std::strerror(errno);
    }
    return std::nullopt;
}

struct NotRegularCase {
    const char* name;
    // Gives nothing when the node was made, otherwise the reason, which the test prints when it
    // skips.
    NodeMaker make;
};

void PrintTo(const NotRegularCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

// What the reading of the path ends with, told by a child process that an
// alarm ends if the reading blocks: the test cannot hang.
std::string OutcomeOfReadingInAChild(const std::string& path) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    // The alarm is set in the child alone, so its signal ends the child and leaves the test
    // program running.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::alarm(20);
        // Stays as it is if the reading succeeds, so a file wrongly accepted shows up as a
        // differing outcome.
        std::string outcome = "no error";
        try {
            ReadPlanFile(path);
        } catch (const PlanError& error) {
            outcome = error.what();
        }
        const ssize_t ignored = ::write(pipeEnds[1], outcome.data(), outcome.size());
        static_cast<void>(ignored);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    // Reading ends when no process holds the pipe's writing end any more. The parent therefore
    // closes its own copy first; otherwise the loop below would wait forever.
    std::string outcome;
    char piece[256];
    ssize_t got;
    while ((got = ::read(pipeEnds[0], piece, sizeof piece)) > 0) outcome.append(piece, got);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Opening a FIFO that has no writer normally blocks. The alarm would then end the child after
    // 20 seconds, and the test would fail with the signal's number.
    if (WIFSIGNALED(status))
        return "the reading was ended by signal " + std::to_string(WTERMSIG(status));
    return outcome;
}

// Takes the temporary folder from the fixture and adds the parameter, since TestWithParam would
// bring a second Test base.
class NotRegularFileTest : public PlanFileReaderTest,
                           public ::testing::WithParamInterface<NotRegularCase> {};

TEST_P(NotRegularFileTest, IsRefusedAtOnce) {
    const std::string path = folder_.Path("plans.txt");
    // The node is made in the parent, before the fork, so the child does nothing but read.
    if (const auto whyNot = GetParam().make(path)) {
        std::cerr << "WARNING: NOT RUN, cannot make the " << GetParam().name << ": " << *whyNot
                  << "\n";
        // Ends the test here as skipped; the warning above makes a kind that was not checked stand
        // out in the output.
        GTEST_SKIP() << *whyNot;
    }
    EXPECT_EQ(OutcomeOfReadingInAChild(path),
              "Cannot read the flight plans file " + path + ": it is not a regular file");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotRegularFileTest,
    ::testing::Values(NotRegularCase{"Fifo",
                                     [](const std::string& path) -> std::optional<std::string> {
                                         // The lambda names its return type because its two
                                         // returns, a C string and nullopt, have no common type to
                                         // deduce.
                                         if (::mkfifo(path.c_str(), 0600) != 0)
                                             return std::strerror(errno);
                                         return std::nullopt;
                                     }},
                      // As /dev/null: reads as an empty file.
                      NotRegularCase{"CharacterDevice",
                                     [](const std::string& path) {
                                         return MakeDevice(path, S_IFCHR, ::makedev(1, 3));
                                     }},
                      // As the first loop device, whether or not its driver is there.
                      NotRegularCase{"BlockDevice",
                                     [](const std::string& path) {
                                         return MakeDevice(path, S_IFBLK, ::makedev(7, 0));
                                     }},
                      NotRegularCase{"Socket",
                                     [](const std::string& path) -> std::optional<std::string> {
                                         sockaddr_un address{};
                                         address.sun_family = AF_UNIX;
                                         // The path needs room for its terminating zero too, so a
                                         // path of exactly the array's size is already too long
                                         // for strcpy.
                                         if (path.size() >= sizeof address.sun_path)
                                             return "path too long";
                                         std::strcpy(address.sun_path, path.c_str());
                                         // The socket file stays when its descriptor is closed.
                                         const int fd =
                                             ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                                         // It is bind that creates the socket file; a failed
                                         // socket call skips it and keeps its own errno.
                                         const bool bound =
                                             fd >= 0 &&
                                             ::bind(fd, reinterpret_cast<sockaddr*>(&address),
                                                    sizeof address) == 0;
                                         // Saved at once, because the close that follows may
                                         // change errno.
                                         const int error = errno;
                                         if (fd >= 0) ::close(fd);
                                         if (!bound) return std::string(std::strerror(error));
                                         return std::nullopt;
                                     }},
                      NotRegularCase{"Folder",
                                     [](const std::string& path) -> std::optional<std::string> {
                                         // A folder can be opened for reading like a file, so a
                                         // successful open does not show that the path is a
                                         // regular file.
                                         std::filesystem::create_directory(path);
                                         return std::nullopt;
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
