/*
 * Checks the path that RemovedFilePath derives from the path of the flight plans, from exact
 * results to names too short to cut and names that would lead back to the plans themselves.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "RemovedFile.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

using removal::RemovedFilePath;

TEST(RemovedFilePath, ReplacesTheLastFourCharacters) {
    // Characters are cut, not bytes: \xC3\xA9 is one character in two bytes, so plan\xC3\xA9 less
    // four characters leaves p, where four bytes would leave pl.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"/fs/plans.txt", "/fs/plans.rem"},
        {"/fs/plans.dat", "/fs/plans.rem"},
        {"/fs/plans", "/fs/p.rem"},
        {"/fs/plan\xC3\xA9", "/fs/p.rem"},
        {"/fs/abc\xE2\x82\xAC"
         "de",
         "/fs/ab.rem"},
        {"/fs/flights.TXT", "/fs/flights.rem"},
        {"plans.txt", "plans.rem"},
    };
    for (const auto& [plans, removed] : cases) EXPECT_EQ(RemovedFilePath(plans), removed);
}

TEST(RemovedFilePath, StaysInTheFolderOfTheFlightPlans) {
    // Cutting four characters from this path would leave /f and lose the folder, so the suffix is
    // added to the whole name.
    EXPECT_EQ(RemovedFilePath("/fs/ab"), "/fs/ab.rem");
    EXPECT_EQ(RemovedFilePath("/fs/abc"), "/fs/abc.rem");
    EXPECT_EQ(RemovedFilePath("/a/b"), "/a/b.rem");
    EXPECT_EQ(RemovedFilePath("abc"), "abc.rem");
}

TEST(RemovedFilePath, NeverNamesTheFlightPlansFile) {
    EXPECT_EQ(RemovedFilePath("/fs/plans.rem"), "/fs/plans.rem.rem");

    // One file under two names: the plans are a link to what the rule
    // would name.
    TempFolder folder;
    // The name flights less four characters gives fli.rem, which is the link's own target, so here
    // too the suffix goes on the whole name.
    const std::string target = folder.Write("fli.rem", "AC#1,\r\n");
    const std::string plans = folder.Path("flights");
    ASSERT_EQ(::symlink(target.c_str(), plans.c_str()), 0);
    EXPECT_EQ(RemovedFilePath(plans), plans + ".rem");
}

}  // namespace
}  // namespace testing_support
