/*
 * Checks what successful saves leave behind: the exact bytes, the permissions, and no temporary
 * file. Texts are cut into blocks, written over a longer old file, then compared both as raw bytes
 * and through the reader. Other tests take a save apart into staging and commit, and follow a
 * symbolic link to the file it names. Each test works in a folder of its own, while the umask test
 * also changes state shared by the whole process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "BlockList.h"
#include "PlanFileReader.h"
#include "PlanFileWriter.h"
#include "SaveChecks.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

using flightplans::BlockList;
using flightplans::CutIntoBlocks;
using flightplans::WritePlanFile;

std::string WithZeroBytes() {
    std::string text = "AC#1,\xE9\xFF\x80,5%\r\n";
    // Built with a count because a plain literal would end at its first zero byte when turned into
    // a string. The text comes to 13 + 3 + 13 = 29 bytes.
    text += std::string(3, '\0') + "after zeros\r\n";
    return text;
}

std::string SeveralBlocks() {
    std::string text;
    // Lines are 96 to 98 bytes long, 29,290 bytes in all, which stays below the 40,000 of the old
    // file they replace. The fill bytes run from 0xA0 to 0xF9, all above 127, and start over after
    // 90 lines.
    for (int line = 0; line < 300; ++line) {
        text += "AC#" + std::to_string(line) + std::string(90, static_cast<char>(0xA0 + line % 90));
        text += "\r\n";
    }
    return text;
}

struct TextCase {
    const char* name;
    std::string text;
};

class SaveRoundTripTest : public ::testing::TestWithParam<TextCase> {};

// The old file is longer than every text: nothing of it may remain.
TEST_P(SaveRoundTripTest, FileHoldsExactlyTheJoinedBlocks) {
    TempFolder folder;
    const std::string path = folder.Path("plans.txt");
    WriteBytes(path, std::string(40000, 'o'));
    const BlockList blocks = CutIntoBlocks(GetParam().text);
    WritePlanFile(blocks, path);
    EXPECT_EQ(ReadBytes(path), GetParam().text);
    // The reader must also find the same block boundaries, not merely the same bytes.
    EXPECT_EQ(flightplans::ReadPlanFile(path), blocks);
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SaveRoundTripTest,
    ::testing::Values(TextCase{"Empty", ""}, TextCase{"BytesAbove127AndZeroBytes", WithZeroBytes()},
                      TextCase{"NoFinalLineEnd", "AC#1,x\r\nAC#2,tail without end"},
                      TextCase{"CrAloneAtTheEnd", "AC#1,x\r"},
                      TextCase{"SeveralBlocks", SeveralBlocks()}),
    [](const auto& info) { return std::string(info.param.name); });

class SavePermissionsTest : public ::testing::TestWithParam<mode_t> {};

TEST_P(SavePermissionsTest, OldPermissionsCarryOver) {
    TempFolder folder;
    const std::string path = folder.Path("plans.txt");
    WriteBytes(path, "old\r\n");
    // chmod is not cut by the umask, so the file has exactly the mode under test.
    ASSERT_EQ(::chmod(path.c_str(), GetParam()), 0);
    WritePlanFile({"new\r\n"}, path);
    EXPECT_EQ(PermissionsOf(path), GetParam());
    EXPECT_EQ(ReadBytes(path), "new\r\n");
}

// Each mode keeps the owner's write bit, because a file without it is refused as read-only and
// could not test a successful save.
INSTANTIATE_TEST_SUITE_P(Modes, SavePermissionsTest,
                         ::testing::Values(0600, 0640, 0644, 0664, 0666, 0604, 0700, 0755),
                         [](const auto& info) { return ModeName(info.param); });

TEST(SaveNewFileTest, NewFileGetsTheModeTheUmaskGives) {
    for (const mode_t umask : {022, 077, 002}) {
        TempFolder folder;
        const std::string path = folder.Path("plans.rem");
        // The umask belongs to the whole process, so it is changed just around the save. The loop
        // variable hides the function's name, hence the leading colons. Expected modes are 0644
        // for 022, 0600 for 077 and 0664 for 002.
        const mode_t before = ::umask(umask);
        SaveRemovedLines(path, "AC#1,removed\r\n");
        ::umask(before);
        EXPECT_EQ(PermissionsOf(path), 0666 & ~umask) << "umask " << std::oct << umask;
        EXPECT_EQ(ReadBytes(path), "AC#1,removed\r\n");
    }
}

TEST(StagedFileTest, NothingChangesUntilCommitAndDestroyingDiscards) {
    TempFolder folder;
    const std::string plans = folder.Path("plans.txt");
    const std::string removed = folder.Path("plans.rem");
    WriteBytes(plans, "old plans\r\n");
    const BlockList newPlans{"new ", "plans\r\n"};
    const BlockList newRemoved{"removed\r\n"};
    {
        flightplans::StagedFile staged(plans, newPlans);
        EXPECT_EQ(ReadBytes(plans), "old plans\r\n");
        // The new content already lies in a temporary file in the target's folder, while the
        // target is untouched.
        EXPECT_EQ(StrayTemporaries(folder.Root()).size(), 1u);
    }
    EXPECT_EQ(ReadBytes(plans), "old plans\r\n");
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});

    // Both staged before either is committed, as the removal run does.
    flightplans::StagedFile stagedPlans(plans, newPlans);
    flightplans::StagedFile stagedRemoved(removed, newRemoved,
                                          flightplans::SaveTarget::RemovedFlightPlans);
    // The pending save moves along with the object: Commit on the new owner must still replace
    // plans.txt.
    flightplans::StagedFile moved(std::move(stagedPlans));
    moved.Commit();
    stagedRemoved.Commit();
    EXPECT_EQ(ReadBytes(plans), "new plans\r\n");
    EXPECT_EQ(ReadBytes(removed), "removed\r\n");
    // The staged objects are still alive here, so it is Commit and not a destructor that has used
    // up the temporaries.
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});
}

TEST(SaveThroughLinkTest, TheFileALinkNamesTakesTheNewContentAndTheLinkStays) {
    // Traffic folders are often linked into the simulator's own tree: the
    // file the simulator reads must be the one that changes.
    TempFolder folder;
    std::filesystem::create_directory(folder.Root() / "real");
    std::filesystem::create_directory(folder.Root() / "linked");
    const std::string real = folder.Path("real/plans.txt");
    const std::string link = folder.Path("linked/plans.txt");
    WriteBytes(real, "AC#30,old\r\n");
    std::filesystem::create_symlink("../real/plans.txt", link);
    WritePlanFile({"AC#31,new\r\n"}, link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "AC#31,new\r\n");
    EXPECT_TRUE(StrayTemporaries(folder.Root() / "real").empty());
    EXPECT_TRUE(StrayTemporaries(folder.Root() / "linked").empty());
}

}  // namespace
}  // namespace testing_support
