#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string>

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

std::string KeptMessage(const std::string& path, const std::string& reason) {
    return "Cannot save the flight plans file " + path + ": " + reason +
           "; the old content is kept";
}

// The folder takes new files, so only the refusal keeps a rename from
// replacing the file; when the test runs as root, root is refused too.
class ReadOnlyFileTest : public ::testing::TestWithParam<mode_t> {};

TEST_P(ReadOnlyFileTest, FileWithoutOwnerWriteIsRefusedEvenForRoot) {
    TempFolder folder;
    const std::string path = folder.Path("plans.txt");
    WriteBytes(path, "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), GetParam()), 0);
    EXPECT_THAT([&] { WritePlanFile({"new\r\n"}, path); },
                ThrowsMessage<PlanError>(KeptMessage(path, "the file is read-only")));
    EXPECT_EQ(PermissionsOf(path), GetParam());
    ::chmod(path.c_str(), 0644);  // so that a user other than root may read it back
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyFileTest,
                         ::testing::Values(0444, 0400, 0000, 0464, 0466, 0555),
                         [](const auto& info) { return ModeName(info.param); });

TEST(ReadOnlyFileTest, FileTheUserMayNotWriteIsRefused) {
    if (!RunningAsRoot()) {
        std::cerr << "WARNING: FileTheUserMayNotWriteIsRefused needs root to give the file "
                     "another owner; NOT RUN\n";
        GTEST_SKIP() << "needs root to give the file another owner";
    }
    // Root's file with its owner write bit on, in a folder anyone may write:
    // the unprivileged user could rename over it, but may not write it.
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.Root().c_str(), 0777), 0);
    const std::string path = folder.Path("plans.txt");
    WriteBytes(path, "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    const std::string outcome = SaveInUnprivilegedChild([&] { WritePlanFile({"new\r\n"}, path); });
    EXPECT_EQ(outcome, KeptMessage(path, "the file is read-only"));
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});
}

TEST(UnwritableFolderTest, FolderThatTakesNoNewFileKeepsTheOldOne) {
    // The file itself may be written by anyone; only the folder refuses.
    TempFolder folder;
    const std::string locked = folder.Path("locked");
    ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
    const std::string path = locked + "/plans.txt";
    const std::string removed = locked + "/plans.rem";
    WriteBytes(path, "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);

    const std::string outcome = SaveInUnprivilegedChild([&] { WritePlanFile({"new\r\n"}, path); });
    EXPECT_EQ(outcome, KeptMessage(path, "Permission denied"));
    EXPECT_EQ(ReadBytes(path), "old\r\n");

    const std::string newFile =
        SaveInUnprivilegedChild([&] { SaveRemovedLines(removed, "AC#1\r\n"); });
    EXPECT_EQ(newFile, "Cannot save the removed flight plans file " + removed +
                           ": Permission denied; the flight plans file is unchanged");
    EXPECT_FALSE(std::filesystem::exists(removed));
    EXPECT_EQ(StrayTemporaries(locked), std::vector<std::string>{});
}

}  // namespace
}  // namespace testing_support
