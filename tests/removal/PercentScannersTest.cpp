/*
 * Checks how the percentage field of flight plan lines is rewritten, from the typed number up to
 * whole block lists. NewPercentage supplies the digits for each line, either fixed or drawn around
 * a centre; ReplacePercentField puts them into one line; the two scanners pick the lines by
 * aircraft and region, or by region alone, and report to a recording display. The blocks are
 * changed in place, so the tests compare the whole list afterwards, untouched neighbours included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlockList.h"
#include "NewPercentage.h"
#include "PercentField.h"
#include "PlanLines.h"
#include "RecordingDisplay.h"
#include "RemovalScanners.h"
#include "ScriptedRandom.h"

namespace testing_support {
namespace {

using flightplans::BlockList;
using removal::NewPercentage;
using removal::SetPercentAllAircraft;
using removal::SetPercentByAircraft;
using Strings = std::vector<std::string>;

// The digits are made from the number read, not copied from the input: "035" gives 35 and "-0"
// gives 0. Spaces are skipped even between digits, so "3 5" gives 35, while a letter ends the
// number, so "35abc" gives 35 too.
TEST(NewPercentage, FixWritesTheAcceptedNumberInPlainDigits) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"35", "35"}, {" 35", "35"},  {"35abc", "35"}, {"035", "35"},
        {"-0", "0"},  {"100", "100"}, {"50.0", "50"},  {"3 5", "35"},
    };
    for (const auto& [typed, written] : cases) {
        EXPECT_EQ(NewPercentage::Fixed(typed).Next(), written) << typed;
    }
}

// Each call of Next reseeds the source and draws anew, so one object gives 59 for the first line
// and 42 for the second.
TEST(NewPercentage, AroundDrawsAroundTheCentreForEachLine) {
    ScriptedRandom random({0.5f, 0.8f, 0.5f, 0.25f});
    auto percentage = NewPercentage::Around("50", random);
    EXPECT_EQ(percentage.Next(), "59");
    EXPECT_EQ(percentage.Next(), "42");
    EXPECT_EQ(random.reseeds, 2);
}

struct FieldCase {
    const char* line;
    const char* after;  // nullptr: the line is left as it is
};

// What lies between the line's second comma and the next '%' is replaced, and the '%' itself
// stays. A comma in between does not stop the search, so "a,b%" becomes "35%". The search ends at
// a CR or at the end of the block; without it, a line lacking the field would overwrite that of
// the next line.
TEST(ReplacePercentField, WritesOnlyIntoTheLinesOwnField) {
    const std::vector<FieldCase> cases = {
        {"AC#30,N,20%,X\r\nAC#31,N,50%,Y", "AC#30,N,35%,X\r\nAC#31,N,50%,Y"},
        {"AC#30,N,%,X\r\n", "AC#30,N,35%,X\r\n"},
        {"AC#30,N,a,b%,X", "AC#30,N,35%,X"},         // no CR: the block's end bounds the line
        {"AC#30,N,20,X\r\nAC#31,N,50%,Y", nullptr},  // its '%' is in the next line
        {"AC#30,N\r\nAC#31,N,50%,Y", nullptr},       // so is its second comma
        {"AC#30,5%,N,X\r\n", nullptr},               // '%' before the second comma
        {"AC#30,N,20\rAC#31,N,50%,Y", nullptr},      // a CR alone ends the line too
        {"AC#30,N,20", nullptr},
        {"AC#30", nullptr},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        auto percentage = NewPercentage::Fixed("35");
        std::string block = c.line;
        const bool changed = removal::ReplacePercentField(block, 0, percentage);
        EXPECT_EQ(changed, c.after != nullptr) << c.line;
        // A false result also promises that the block was left unchanged.
        EXPECT_EQ(block, c.after != nullptr ? c.after : c.line);
    }
}

// The inputs and results of one scanner run. A percentage made with Around keeps using the random
// source given to it, so that source lives here, beside the blocks, and outlasts the run.
struct PercentRun {
    BlockList blocks;
    std::string region;
    std::int64_t count = 0;
    RecordingDisplay display;
    ScriptedRandom random;
};

// Turns plain aircraft numbers such as "30" into the search keys the scanner expects, and keeps
// the returned count in the run.
void ByAircraft(PercentRun& run, const Strings& aircraft, NewPercentage percentage) {
    Strings keys;
    for (const auto& a : aircraft) keys.push_back(Key(a));
    run.count = SetPercentByAircraft(run.blocks, keys, run.region, percentage, run.display);
}

void AllAircraft(PercentRun& run, NewPercentage percentage) {
    run.count = SetPercentAllAircraft(run.blocks, run.region, percentage, run.display);
}

// A line is in the region when one of its airports starts with "LP", and it need not be the first
// one. Case matters for airports but not for the aircraft mark: "lppt" is passed over while
// "ac#30" is changed. An empty field before the '%' is filled like any other.
TEST(SetPercentByAircraft, FixesTheFieldOfMatchingLinesAndCountsThem) {
    PercentRun run;
    run.region = "LP";
    const std::string matching = RemovalLine("AC#30", {"KJFK", "LPPT"});
    const std::string outside = RemovalLine("AC#30", {"KJFK"});
    const std::string lowerAirport = RemovalLine("AC#30", {"lppt"});
    const std::string lowerKey = RemovalLine("ac#30", {"LPPT"}, {.percent = ""});
    run.blocks = {matching + outside + lowerAirport + lowerKey};
    ByAircraft(run, {"30"}, NewPercentage::Fixed("35"));
    EXPECT_EQ(run.blocks,
              BlockList{RemovalLine("AC#30", {"KJFK", "LPPT"}, {.percent = "35"}) + outside +
                        lowerAirport + RemovalLine("ac#30", {"LPPT"}, {.percent = "35"})});
    EXPECT_EQ(run.count, 2);
    EXPECT_EQ(run.region, "LP");
    // The count is shown and followed by a pause after each changed line; progress follows once
    // the block is done.
    EXPECT_EQ(run.display.log,
              (Strings{"count labels:shown", "ReplaceLabel:Flightplans modified:", "count:1",
                       "pause:0.01", "count:2", "pause:0.01", "progress:100%", "pause:0.01"}));
}

// The middle line is outside the region and must not use up a draw: the third line gets 42, the
// second value of the script.
TEST(SetPercentByAircraft, DrawsForEachChangedLineOnly) {
    PercentRun run;
    run.region = "LP";
    run.random.draws = {0.5f, 0.8f, 0.5f, 0.25f};
    run.blocks = {RemovalLine("AC#30", {"LPPT"}) + RemovalLine("AC#30", {"KJFK"}) +
                  RemovalLine("AC#30", {"LPFR"})};
    ByAircraft(run, {"30"}, NewPercentage::Around("50", run.random));
    EXPECT_EQ(run.blocks, BlockList{RemovalLine("AC#30", {"LPPT"}, {.percent = "59"}) +
                                    RemovalLine("AC#30", {"KJFK"}) +
                                    RemovalLine("AC#30", {"LPFR"}, {.percent = "42"})});
    EXPECT_EQ(run.random.reseeds, 2);
}

// Each listed aircraft gets its own pass over the blocks. The first pass writes 59 and the second
// overwrites it with 42, so the count is of changes made, not of different lines.
TEST(SetPercentByAircraft, AnAircraftListedTwiceChangesItsLinesTwice) {
    PercentRun run;
    run.random.draws = {0.5f, 0.8f, 0.5f, 0.25f};
    run.blocks = {RemovalLine("AC#30", {"KJFK"})};
    ByAircraft(run, {"30", "30"}, NewPercentage::Around("50", run.random));
    EXPECT_EQ(run.count, 2);
    EXPECT_EQ(run.blocks, BlockList{RemovalLine("AC#30", {"KJFK"}, {.percent = "42"})});
}

TEST(SetPercentByAircraft, AnEmptyRegionChangesEveryLineOfTheAircraft) {
    PercentRun run;
    run.blocks = {RemovalLine("AC#30", {"KJFK"}) + RemovalLine("AC#31", {"KJFK"})};
    ByAircraft(run, {"30"}, NewPercentage::Fixed("0"));
    EXPECT_EQ(run.blocks, BlockList{RemovalLine("AC#30", {"KJFK"}, {.percent = "0"}) +
                                    RemovalLine("AC#31", {"KJFK"})});
}

// The end of the block serves as the end of the line here, both after another line and when the
// line is alone in its block. SetPercentAllAircraft treats such a line differently.
TEST(SetPercentByAircraft, ChangesALastLineWithoutLineEnd) {
    PercentRun run;
    run.region = "LP";
    run.blocks = {RemovalLine("AC#31", {"KJFK"}) + RemovalLine("AC#30", {"LPPT"}, {.end = ""}),
                  RemovalLine("AC#30", {"LPPT"}, {.end = ""})};
    ByAircraft(run, {"30"}, NewPercentage::Fixed("35"));
    EXPECT_EQ(run.blocks,
              (BlockList{RemovalLine("AC#31", {"KJFK"}) +
                             RemovalLine("AC#30", {"LPPT"}, {.percent = "35", .end = ""}),
                         RemovalLine("AC#30", {"LPPT"}, {.percent = "35", .end = ""})}));
}

// The line matches the aircraft, but its third field has no '%'. The search must stop at the CR
// instead of reaching the 50% of the AC#40 line, and a line left alone costs neither a count nor a
// reseed.
TEST(SetPercentByAircraft, LeavesALineWithoutItsOwnFieldUncountedAndUndrawn) {
    PercentRun run;
    const std::string noPercent = "AC#30,N30,20,WEEK,12,F,00:10,01:00,240,IFR,KJFK\r\n";
    const std::string next = RemovalLine("AC#40", {"LPPT"}, {.percent = "50"});
    run.blocks = {noPercent + next};
    ByAircraft(run, {"30"}, NewPercentage::Around("50", run.random));
    EXPECT_EQ(run.blocks, BlockList{noPercent + next});
    EXPECT_EQ(run.count, 0);
    EXPECT_EQ(run.random.reseeds, 0);
}

TEST(SetPercentByAircraft, ProgressRisesOnceOverAllAircraft) {
    PercentRun run;
    run.blocks = {"a", "b", "c"};
    ByAircraft(run, {"30", "31"}, NewPercentage::Fixed("1"));
    // Two aircraft over three blocks make six steps. The share is cut down, not rounded: 1/6 is
    // 16.67 and shows as 16%, 5/6 shows as 83%.
    EXPECT_EQ(run.display.Values("progress"), (Strings{"16%", "33%", "50%", "66%", "83%", "100%"}));
}

// 33000 is above 32767, the largest signed 16-bit number, so both the returned count and the
// displayed one need a wider type. The count also has to run on across all the blocks the text is
// cut into.
TEST(SetPercentByAircraft, CountsPastTheSixteenBitLimit) {
    PercentRun run;
    std::string text;
    for (int i = 0; i < 33000; ++i) text += RemovalLine("AC#30", {"KJFK"});
    run.blocks = flightplans::CutIntoBlocks(text);
    ByAircraft(run, {"30"}, NewPercentage::Fixed("7"));
    EXPECT_EQ(run.count, 33000);
    EXPECT_EQ(run.display.Values("count").back(), "33000");
}

// The changes are counted in the result, yet the display gets only one progress step and one pause
// for each block.
TEST(SetPercentAllAircraft, ChangesEveryLineInTheRegionAndShowsNoCount) {
    PercentRun run;
    run.region = "LP";
    run.blocks = {RemovalLine("AC#30", {"KJFK", "LPPT"}) + RemovalLine("AC#31", {"KJFK"}),
                  RemovalLine("AC#45", {"LPFR"}, {.percent = ""}) + RemovalLine("AC#46", {"lppt"})};
    AllAircraft(run, NewPercentage::Fixed("35"));
    EXPECT_EQ(run.blocks, (BlockList{RemovalLine("AC#30", {"KJFK", "LPPT"}, {.percent = "35"}) +
                                         RemovalLine("AC#31", {"KJFK"}),
                                     RemovalLine("AC#45", {"LPFR"}, {.percent = "35"}) +
                                         RemovalLine("AC#46", {"lppt"})}));
    EXPECT_EQ(run.count, 2);
    EXPECT_EQ(run.display.log,
              (Strings{"progress:50%", "pause:0.01", "progress:100%", "pause:0.01"}));
}

TEST(SetPercentAllAircraft, AnEmptyRegionChangesEveryLine) {
    PercentRun run;
    run.blocks = {RemovalLine("AC#30", {"KJFK"}) + RemovalLine("AC#31", {"EGLL"})};
    AllAircraft(run, NewPercentage::Fixed("35"));
    EXPECT_EQ(run.blocks, BlockList{RemovalLine("AC#30", {"KJFK"}, {.percent = "35"}) +
                                    RemovalLine("AC#31", {"EGLL"}, {.percent = "35"})});
}

// Unlike the scan by aircraft, this one changes a line only if it has a line end. The empty second
// block still counts as a progress step, hence 50% and then 100%.
TEST(SetPercentAllAircraft, LeavesALastLineWithoutLineEnd) {
    PercentRun run;
    const BlockList blocks = {RemovalLine("AC#30", {"KJFK"}, {.end = ""}), ""};
    run.blocks = blocks;
    AllAircraft(run, NewPercentage::Fixed("35"));
    EXPECT_EQ(run.blocks, blocks);
    EXPECT_EQ(run.display.Values("progress"), (Strings{"50%", "100%"}));
}

// An "AC#" in the middle of a line, in either case, is scanned as a line of its own. Counted from
// AC#30, LPFR is field 15 and no airport, so the 20% stays; counted from ac#77 it is field 11 and
// in the region, so the 15% becomes 35%.
TEST(SetPercentAllAircraft, StartsALineAtEachAcWhereverItStands) {
    // From AC#30 fields 11 and 17 are KJFK and EGLL; from AC#77 field 11 is LPFR.
    const std::string line =
        "AC#30,N30,20%,W,ac#77,a,15%,c,d,e,KJFK,f,g,h,LPFR,j,EGLL,k,l,m,n,o\r\n";
    PercentRun run;
    run.region = "LP";
    run.blocks = {line};
    AllAircraft(run, NewPercentage::Fixed("35"));
    EXPECT_EQ(run.blocks,
              BlockList{"AC#30,N30,20%,W,ac#77,a,35%,c,d,e,KJFK,f,g,h,LPFR,j,EGLL,k,l,m,n,o\r\n"});
}

// The header has one comma before its CR, so no field is found in it even though the empty region
// takes in every line. The single reseed belongs to the AC#40 line; its drawn value is not
// checked, only that the header is unchanged.
TEST(SetPercentAllAircraft, LeavesALineWithoutItsOwnFieldAlone) {
    // The block's first character starts a line, whatever it holds.
    const std::string head = "; header, no percent\r\n";
    const std::string next = RemovalLine("AC#40", {"LPPT"}, {.percent = "50"});
    PercentRun run;
    run.blocks = {head + next};
    AllAircraft(run, NewPercentage::Around("50", run.random));
    EXPECT_EQ(run.random.reseeds, 1);
    EXPECT_EQ(run.blocks.front().substr(0, head.size()), head);
}

}  // namespace
}  // namespace testing_support
