/*
 * Checks on a tmpfs of 2 MiB that a save which runs out of room fails with the old plans intact.
 * The fixture mounts the disk and uses a filler file to leave an exact number of bytes free. It
 * needs root, and without it or without a working mount the test is skipped.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "BlockList.h"
#include "PlanError.h"
#include "PlanFileWriter.h"
#include "SaveChecks.h"
#include "TempFolder.h"
#include "UnprivilegedChild.h"

namespace testing_support {
namespace {

using flightplans::PlanError;
using flightplans::WritePlanFile;
using ::testing::ThrowsMessage;

constexpr std::size_t KiB = 1024;

std::string Plans(std::size_t bytes, char aircraft) {
    // Lines are 5 + 93 + 2 = 100 characters long; a remainder too short for a line is padded with
    // the letter, so the size is met exactly.
    std::string text;
    while (text.size() + 100 <= bytes) text += "AC#1," + std::string(93, aircraft) + "\r\n";
    return text + std::string(bytes - text.size(), aircraft);
}

// A small disk of its own, mounted for the test; filled to leave chosen room.
class DiskFullTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!RunningAsRoot()) return Skip("mounting a small disk needs root");
        disk_ = folder_.Path("disk");
        ASSERT_EQ(::mkdir(disk_.c_str(), 0755), 0);
        if (::mount("tmpfs", disk_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m,mode=0755") !=
            0) {
            return Skip(std::string("cannot mount a tmpfs: ") + std::strerror(errno));
        }
        mounted_ = true;
    }
    void TearDown() override {
        // A plain unmount fails while the disk is in use; the lazy one detaches it anyway, so that
        // the temporary folder is not left with a disk mounted in it.
        if (mounted_ && ::umount(disk_.c_str()) != 0) ::umount2(disk_.c_str(), MNT_DETACH);
    }

    void Skip(const std::string& reason) {
        std::cerr << "WARNING: the full-disk save test is NOT RUN: " << reason << "\n";
        GTEST_SKIP() << reason;
    }

    std::size_t Free() const {
        struct statvfs info {};
        ::statvfs(disk_.c_str(), &info);
        return static_cast<std::size_t>(info.f_bavail) * info.f_frsize;
    }

    // Fills the disk with a filler file until `room` bytes are left.
    void LeaveFree(std::size_t room) {
        // Needs at least room bytes free, as the subtraction is unsigned, and no filler from
        // before, whose space would not be counted as free.
        const std::size_t fill = Free() - room;
        const int fd = ::open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string chunk(64 * KiB, '\0');
        for (std::size_t done = 0; done < fill;) {
            const ssize_t put = ::write(fd, chunk.data(), std::min(chunk.size(), fill - done));
            ASSERT_GT(put, 0) << std::strerror(errno);
            done += static_cast<std::size_t>(put);
        }
        ::close(fd);
        // Holds just for multiples of the page size, since tmpfs hands out whole pages.
        ASSERT_EQ(Free(), room);
    }

    std::string Filler() const { return disk_ + "/filler"; }

    TempFolder folder_;
    std::string disk_;
    bool mounted_ = false;
};

TEST_F(DiskFullTest, SaveThatDoesNotFitKeepsTheOldContent) {
    const std::string path = disk_ + "/plans.txt";
    const std::string old = Plans(200 * KiB, 'A');
    const std::string larger = Plans(600 * KiB, 'B');
    WriteBytes(path, old);

    // The old file keeps its space during the save, so all 600 KiB must fit beside it. The last
    // value, 596 KiB, is 4 KiB short, so the failure comes near the end of the writing.
    for (const std::size_t room : {0 * KiB, 4 * KiB, 64 * KiB, 300 * KiB, 596 * KiB}) {
        SCOPED_TRACE("room left: " + std::to_string(room) + " bytes");
        LeaveFree(room);
        EXPECT_THAT([&] { WritePlanFile(flightplans::CutIntoBlocks(larger), path); },
                    ThrowsMessage<PlanError>("Cannot save the flight plans file " + path +
                                             ": No space left on device; the old content is kept"));
        EXPECT_EQ(ReadBytes(path), old);
        EXPECT_EQ(StrayTemporaries(disk_), std::vector<std::string>{});
        EXPECT_EQ(Free(), room) << "the failed save still holds room on the disk";
        // The next LeaveFree measures the free space before it opens the filler, so the old one
        // has to be gone.
        ASSERT_EQ(::unlink(Filler().c_str()), 0);
    }

    // With room enough the same save goes through.
    LeaveFree(604 * KiB);
    WritePlanFile(flightplans::CutIntoBlocks(larger), path);
    EXPECT_EQ(ReadBytes(path), larger);
    EXPECT_EQ(StrayTemporaries(disk_), std::vector<std::string>{});
}

}  // namespace
}  // namespace testing_support
