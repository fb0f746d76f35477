/*
 * Checks the two scanners that cut flight plan lines out of a list of text blocks, one by aircraft
 * and region, the other by region alone. A helper for each takes the blocks by value, runs the
 * scanner on them with a recording display, and returns the changed blocks, the result and the
 * display together. The tests compare what stays in the blocks with what was removed, and some
 * also check the count or the display calls. Several pin down unusual cuts around line ends and
 * missing commas, so a change that tidies these would fail here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlockList.h"
#include "PlanLines.h"
#include "RecordingDisplay.h"
#include "RemovalScanners.h"

namespace testing_support {
namespace {

using flightplans::BlockList;
using removal::RemoveByAircraft;
using removal::RemoveByRegion;
using Strings = std::vector<std::string>;

// RemoveAircraft fills the members by position, so their order matters. The scanner is handed this
// very region member, which lets a test check that it comes back unchanged.
struct AircraftRun {
    BlockList blocks;
    removal::RemovalResult result;
    std::string region;
    RecordingDisplay display;
};

AircraftRun RemoveAircraft(BlockList blocks, const Strings& aircraft, std::string region) {
    AircraftRun run{std::move(blocks), {}, std::move(region), {}};
    Strings keys;
    for (const auto& a : aircraft) keys.push_back(Key(a));
    run.result = RemoveByAircraft(run.blocks, keys, run.region, run.display);
    return run;
}

TEST(RemoveByAircraft, RemovesTheKeysLinesInTheRegion) {
    const std::string third = RemovalLine("AC#30", {"KJFK", "EGLL", "LPPT"});
    const std::string none = RemovalLine("AC#30", {"KJFK", "EGLL"});
    const std::string other = RemovalLine("AC#31", {"LPPT"});
    const std::string lowerAirport = RemovalLine("AC#30", {"lppt"});
    const std::string lowerKey = RemovalLine("ac#30", {"LPFR"});
    // The lines to go are third and lowerKey. The region may match at a later airport, here the
    // third; the key matches in either case, the airport by exact case.
    auto run = RemoveAircraft({third + none + other + lowerAirport + lowerKey}, {"30"}, "LP");
    EXPECT_EQ(run.blocks, BlockList{none + other + lowerAirport});
    EXPECT_EQ(run.result.removed, third + lowerKey);
    EXPECT_EQ(run.result.count, 2);
    EXPECT_EQ(run.region, "LP");
    // A removed line gives its count and a pause at once; the progress follows when the block is
    // done.
    EXPECT_EQ(run.display.log, (Strings{"count:1", "pause:0.01", "count:2", "pause:0.01",
                                        "progress:100%", "pause:0.01"}));
}

TEST(RemoveByAircraft, AnEmptyRegionRemovesEveryLineOfTheKeys) {
    const std::string a = RemovalLine("AC#30", {"KJFK"});
    const std::string b = RemovalLine("AC#30", {"LPPT"});
    const std::string c = RemovalLine("AC#32", {"LPPT"});
    auto run = RemoveAircraft({a + b + c}, {"30"}, "");
    EXPECT_EQ(run.blocks, BlockList{c});
    EXPECT_EQ(run.result.removed, a + b);
}

TEST(RemoveByAircraft, LeavesTheTextBeforeTheKey) {
    const std::string line = RemovalLine("AC#30", {"LPPT"});
    const std::string next = RemovalLine("AC#31", {"LPPT"});
    auto run = RemoveAircraft({"  " + line + next}, {"30"}, "LP");
    // The cut starts at the key, not at the start of the line, so the two spaces end up before the
    // next line.
    EXPECT_EQ(run.blocks, BlockList{"  " + next});
    EXPECT_EQ(run.result.removed, line);
}

TEST(RemoveByAircraft, WalksFromTheFirstKeyOfALineOnly) {
    // From its second key the ten commas would reach LPPT.
    const std::string twice = "AC#30,a,b,c,d,e,f,g,h,i,KJFK,AC#30,1,2,3,4,5,6,7,8,9,LPPT\r\n";
    // From the first key the tenth comma leads to KJFK, which is outside LP, so the line stays.
    auto run = RemoveAircraft({twice}, {"30"}, "LP");
    EXPECT_EQ(run.result.count, 0);
    EXPECT_EQ(run.blocks, BlockList{twice});
}

TEST(RemoveByAircraft, RemovesALastLineWithoutLineEndThroughItsLastCharacter) {
    const std::string other = RemovalLine("AC#31", {"LPPT"});
    const std::string last = RemovalLine("AC#30", {"LPPT"}, {.end = ""});
    auto run = RemoveAircraft({other + last}, {"30", "31"}, "LP");
    // The emptied block stays in the list as an empty string. Aircraft 30 comes first among the
    // keys, so its line leads the removed text although it stood last.
    EXPECT_EQ(run.blocks, BlockList{""});
    EXPECT_EQ(run.result.removed, last + other);

    auto alone = RemoveAircraft({last}, {"30"}, "LP");
    EXPECT_EQ(alone.blocks, BlockList{""});
    EXPECT_EQ(alone.result.removed, last);
}

TEST(RemoveByAircraft, ALineShortOfCommasTakesTheNextLineAlong) {
    // This line has seven commas, so the tenth is the third comma of the next line, and the cut
    // runs to the end of that line.
    const std::string shortLine = "AC#30,a,b,c,d,e,f,g\r\n";
    const std::string next = RemovalLine("AC#40", {"KJFK"});
    const std::string after = RemovalLine("AC#41", {"KJFK"});
    auto run = RemoveAircraft({shortLine + next + after}, {"30"}, "");
    EXPECT_EQ(run.result.removed, shortLine + next);
    EXPECT_EQ(run.blocks, BlockList{after});
}

TEST(RemoveByAircraft, ACrOnlyLineEndTakesTheNextCharacterAlong) {
    const std::string line = RemovalLine("AC#30", {"LPPT"}, {.end = "\r"});
    const std::string next = RemovalLine("AC#31", {"LPPT"}, {.end = "\r"});
    auto run = RemoveAircraft({line + next}, {"30"}, "LP");
    // The cut takes two characters as the line end. With CR alone the second is the A of the next
    // line, which is left starting with C#31.
    EXPECT_EQ(run.result.removed, line + "A");
    EXPECT_EQ(run.blocks, BlockList{next.substr(1)});
}

TEST(RemoveByAircraft, GroupsRemovedLinesByAircraftInListOrder) {
    const std::string a1 = RemovalLine("AC#30", {"LPPT"}, {.percent = "1"});
    const std::string b1 = RemovalLine("AC#31", {"LPPT"}, {.percent = "2"});
    const std::string a2 = RemovalLine("AC#30", {"LPPT"}, {.percent = "3"});
    const std::string b2 = RemovalLine("AC#31", {"LPPT"}, {.percent = "4"});
    // The percentages 1 to 4 mark the file order. With 31 listed first the removed text reads 2,
    // 4, 1, 3, gathered across both blocks.
    auto run = RemoveAircraft({a1 + b1, a2 + b2}, {"31", "30"}, "LP");
    EXPECT_EQ(run.result.removed, b1 + b2 + a1 + a2);
    EXPECT_EQ(run.blocks, (BlockList{"", ""}));
}

TEST(RemoveByAircraft, ProgressRisesOnceOverAllAircraft) {
    auto run = RemoveAircraft({"x", "y", "z", "w"}, {"30", "31"}, "");
    // Two aircraft over four blocks make eight steps of 12.5 percent, with the fraction dropped:
    // the third step is 37.5 and shows as 37%.
    EXPECT_EQ(run.display.Values("progress"),
              (Strings{"12%", "25%", "37%", "50%", "62%", "75%", "87%", "100%"}));
    EXPECT_EQ(run.result.count, 0);
    EXPECT_EQ(run.result.removed, "");
}

struct RegionRun {
    BlockList blocks;
    removal::RemovalResult result;
    RecordingDisplay display;
};

RegionRun RemoveRegion(BlockList blocks, const std::string& region) {
    RegionRun run{std::move(blocks), {}, {}};
    run.result = RemoveByRegion(run.blocks, region, run.display);
    return run;
}

TEST(RemoveByRegion, RemovesEveryLineInTheRegionInFileOrder) {
    const std::string a = RemovalLine("AC#30", {"KJFK", "LPPT"});
    const std::string b = RemovalLine("AC#31", {"KJFK"});
    const std::string c = RemovalLine("AC#32", {"lppt"});
    const std::string d = RemovalLine("AC#33", {"LPFR"});
    const std::string e = RemovalLine("AC#34", {"LPPR"});
    auto run = RemoveRegion({a + b + c + d, e}, "LP");
    EXPECT_EQ(run.blocks, (BlockList{b + c, ""}));
    EXPECT_EQ(run.result.removed, a + d + e);
    // The count runs on across blocks: two lines go from the first, and the one in the second
    // makes it 3.
    EXPECT_EQ(run.result.count, 3);
    EXPECT_EQ(run.display.log,
              (Strings{"count:1", "pause:0.01", "count:2", "pause:0.01", "progress:50%",
                       "pause:0.01", "count:3", "pause:0.01", "progress:100%", "pause:0.01"}));
}

TEST(RemoveByRegion, NeverRemovesALineThatNoCrEnds) {
    const std::string last = RemovalLine("AC#30", {"LPPT"}, {.end = ""});
    // The same line stands at the end of a block and as a block of its own. The aircraft scan does
    // remove such a line; this scan needs the closing CR.
    auto run = RemoveRegion({RemovalLine("AC#31", {"KJFK"}) + last, last}, "LP");
    EXPECT_EQ(run.result.count, 0);
}

TEST(RemoveByRegion, TakesAnEmptyLineTogetherWithTheLineAfterIt) {
    const std::string line = RemovalLine("AC#30", {"LPPT"});
    auto run = RemoveRegion({"\r\n" + line}, "LP");
    // The empty line is not left behind: it joins the line after it, and both are cut together.
    EXPECT_EQ(run.result.removed, "\r\n" + line);
    EXPECT_EQ(run.blocks, BlockList{""});
}

TEST(RemoveByRegion, TestsNoLineInABlockOfNoneOrOneCharacter) {
    // Even with an empty region nothing is found in blocks this short, yet each of them still
    // moves the progress on by a third.
    auto run = RemoveRegion({"", "\r", "A"}, "");
    EXPECT_EQ(run.result.count, 0);
    EXPECT_EQ(run.display.Values("progress"), (Strings{"33%", "66%", "100%"}));
}

TEST(RemoveByRegion, CountsPastTheSixteenBitLimit) {
    std::string text;
    // 40000 is above 32767, the largest signed 16-bit value.
    for (int i = 0; i < 40000; ++i) text += RemovalLine("AC#30", {"LPPT"});
    auto run = RemoveRegion(flightplans::CutIntoBlocks(text), "LP");
    EXPECT_EQ(run.result.count, 40000);
    EXPECT_EQ(run.display.Values("count").back(), "40000");
    // The removed text equals the input, so no line was lost or split where CutIntoBlocks parted
    // it.
    EXPECT_EQ(run.result.removed, text);
}

}  // namespace
}  // namespace testing_support
