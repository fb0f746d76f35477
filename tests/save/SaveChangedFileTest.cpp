/*
 * Checks that a save refuses to overwrite a plans file that is no longer the one that was read.
 * ReadPlanFile records a FileIdentity, the test then changes what the path holds, and
 * WritePlanFile or StagedFile::Commit must throw and leave the change in place. The parameterized
 * test runs the listed changes both before and after the new content is staged. The tests at the
 * end cover symbolic links and a change of mode, which is no reason to refuse.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ConcurrentWriter.h"
#include "FileIdentity.h"
#include "PlanError.h"
#include "PlanFileReader.h"
#include "PlanFileWriter.h"
#include "SaveChecks.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

using flightplans::BlockList;
using flightplans::FileIdentity;
using flightplans::PlanError;
using ::testing::ThrowsMessage;

// The tests rely on this text being long enough to cut to five bytes and on its fourth character
// being a digit they can swap.
const std::string Old = "AC#30,N1,20%,WEEK\r\nAC#31,N2,20%,WEEK\r\n";
// Two blocks, which the save must join in order without adding anything between them.
const BlockList Edited{"AC#1102,N1,20%,WEEK\r\n", "AC#31,N2,20%,WEEK\r\n"};

// Moves the time forward by less than a second and keeps the access time. One carry is enough for
// that: 999,999,999 ns plus 1 becomes the next second with 0 ns. Without the carry, utimensat
// would reject the nanoseconds as out of range.
void MoveModificationTime(const std::string& path, long nanoseconds) {
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    timespec times[2] = {info.st_atim, info.st_mtim};
    times[1].tv_nsec += nanoseconds;
    if (times[1].tv_nsec >= 1000000000L) {
        times[1].tv_nsec -= 1000000000L;
        ++times[1].tv_sec;
    }
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct ChangeCase {
    const char* name;
    // Changes the file at the path; returns what the path then holds.
    std::function<std::string(const TempFolder&, const std::string&)> change;
};

// GoogleTest finds this by argument type and uses it to show the parameter by its name.
void PrintTo(const ChangeCase& change, std::ostream* out) { *out << change.name; }

const ChangeCase ChangeCases[] = {
    {"LineAppendedByAnotherProcess",
     [](const TempFolder&, const std::string& path) {
         EXPECT_TRUE(AppendInChildProcess(path, "AC#32,N3,20%,WEEK\r\n"));
         return Old + "AC#32,N3,20%,WEEK\r\n";
     }},
    {"SameSizeOneNanosecondLater",
     [](const TempFolder&, const std::string& path) {
         // AC#30 becomes AC#40, so the content differs while the size stays the same.
         std::string same = Old;
         same[3] = '4';
         struct stat before {};
         ::stat(path.c_str(), &before);
         WriteBytes(path, same);
         // The old time is put back first, so that the step below leaves a difference of exactly
         // one nanosecond. A comparison in whole seconds would miss it.
         const timespec times[2] = {before.st_atim, before.st_mtim};
         ::utimensat(AT_FDCWD, path.c_str(), times, 0);
         MoveModificationTime(path, 1);
         return same;
     }},
    {"ShortenedWithTheOldModificationTime",
     [](const TempFolder&, const std::string& path) {
         struct stat before {};
         ::stat(path.c_str(), &before);
         ::truncate(path.c_str(), 5);
         // With the time restored, the size is what gives this change away.
         const timespec times[2] = {before.st_atim, before.st_mtim};
         ::utimensat(AT_FDCWD, path.c_str(), times, 0);
         return Old.substr(0, 5);
     }},
    {"ReplacedByAnotherFileOfTheSameSizeAndTime",
     [](const TempFolder& folder, const std::string& path) {
         struct stat before {};
         ::stat(path.c_str(), &before);
         // Size, time and content all match the old file, which leaves the file's own identity,
         // its inode, as the difference. Both files exist together until the rename, so they
         // cannot share an inode number.
         const std::string other = folder.Write("other.txt", Old);
         const timespec times[2] = {before.st_atim, before.st_mtim};
         ::utimensat(AT_FDCWD, other.c_str(), times, 0);
         std::filesystem::rename(other, path);
         return Old;
     }},
    {"Deleted",
     [](const TempFolder&, const std::string& path) {
         std::filesystem::remove(path);
         return std::string();
     }},
    {"ReplacedByANamedPipe",
     [](const TempFolder&, const std::string& path) {
         // Opening a pipe for reading normally blocks until a writer comes, so a save that simply
         // opened the path again could hang here.
         std::filesystem::remove(path);
         EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
         return std::string();
     }},
};

enum class Moment { BeforeStaging, AfterStaging };

class SaveChangedFileTest : public ::testing::TestWithParam<std::tuple<ChangeCase, Moment>> {};

// The look at the path right before the rename is what keeps another
// program's lines; the earlier one spares the writing of the new content.
TEST_P(SaveChangedFileTest, FileChangedSinceTheReadingIsLeftAsTheOtherProgramWroteIt) {
    const auto& [change, moment] = GetParam();
    TempFolder folder;
    const std::string path = folder.Write("plans.txt", Old);
    FileIdentity seen;
    // Fills seen with the identity of the file as read; it has to happen before the change, or
    // there would be nothing to compare with.
    flightplans::ReadPlanFile(path, &seen);
    std::string left;
    const auto save = [&] {
        if (moment == Moment::BeforeStaging) {
            left = change.change(folder, path);
            flightplans::WritePlanFile(Edited, path, &seen);
        } else {
            // The constructor gets past its own look at the path, as nothing has changed yet, so
            // Commit has to notice the change. When it throws, staged is destroyed, and the check
            // for stray files below relies on its temporary file going with it.
            flightplans::StagedFile staged(path, Edited, flightplans::SaveTarget::FlightPlans,
                                           &seen);
            left = change.change(folder, path);
            staged.Commit();
        }
    };
    EXPECT_THAT(save, ThrowsMessage<PlanError>(
                          "Cannot save the flight plans file " + path +
                          ": another program changed it during the run; it is left as that "
                          "program wrote it"));
    // Does not follow a link and reports a missing path as a status instead of throwing, so the
    // deleted file needs no branch of its own. Only a regular file is read, since reading the pipe
    // could block.
    const auto status = std::filesystem::symlink_status(path);
    if (std::filesystem::is_regular_file(status)) {
        EXPECT_EQ(ReadBytes(path), left);
    } else {
        EXPECT_TRUE(left.empty());
    }
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});
}

// Six changes at two moments give twelve tests. The names are joined without a separator because
// GoogleTest takes only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(EachChange, SaveChangedFileTest,
                         ::testing::Combine(::testing::ValuesIn(ChangeCases),
                                            ::testing::Values(Moment::BeforeStaging,
                                                              Moment::AfterStaging)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Moment::BeforeStaging
                                         ? "BeforeStaging"
                                         : "AfterStaging");
                         });

TEST(SaveUnchangedFileTest, FileAsItWasReadIsSavedAlsoThroughALink) {
    // A change of mode alone is no new content: the save goes on.
    TempFolder folder;
    const std::string real = folder.Write("plans.txt", Old);
    const std::string link = folder.Path("linked.txt");
    std::filesystem::create_symlink(real, link);
    FileIdentity seen;
    flightplans::ReadPlanFile(link, &seen);
    // This updates the inode's change time but neither size, modification time nor inode number.
    // An identity that compared the change time would refuse this save.
    ASSERT_EQ(::chmod(real.c_str(), 0664), 0);
    flightplans::WritePlanFile(Edited, link, &seen);
    EXPECT_EQ(ReadBytes(real), Edited[0] + Edited[1]);
    // The new content has to replace the file behind the link. A rename onto the link's own path
    // would turn the link into a regular file and leave the real one old.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// Both files hold the same text, so what counts is which file the path leads to. Neither may be
// written: the first is no longer the one named, and the second was not the one read.
TEST(SaveUnchangedFileTest, LinkTurnedToAnotherFileIsAChange) {
    TempFolder folder;
    const std::string first = folder.Write("first.txt", Old);
    const std::string second = folder.Write("second.txt", Old);
    const std::string link = folder.Path("plans.txt");
    std::filesystem::create_symlink(first, link);
    FileIdentity seen;
    flightplans::ReadPlanFile(link, &seen);
    std::filesystem::remove(link);
    std::filesystem::create_symlink(second, link);
    EXPECT_THROW(flightplans::WritePlanFile(Edited, link, &seen), PlanError);
    EXPECT_EQ(ReadBytes(first), Old);
    EXPECT_EQ(ReadBytes(second), Old);
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});
}

}  // namespace
}  // namespace testing_support
