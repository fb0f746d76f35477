#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "LineScan.h"
#include "PlanLines.h"

namespace testing_support {
namespace {

using flightplans::CommaStep;
using flightplans::CommaSteps;
using flightplans::FindKey;
using flightplans::LineExtent;
using flightplans::LineMatches;
using flightplans::LocateLine;
using flightplans::NotFound;
using flightplans::RegionPasses;
using flightplans::ScanBlock;

TEST(CommaStepTest, StepsPastTheNextCommaOrBackToTheBlockStart) {
    const std::string block = "a,b,c";
    EXPECT_EQ(CommaStep(block, 0), 2u);
    EXPECT_EQ(CommaStep(block, 2), 4u);
    EXPECT_EQ(CommaStep(block, 4), 0u);   // no comma left
    EXPECT_EQ(CommaStep(block, 99), 0u);  // past the end
    EXPECT_EQ(CommaSteps(block, 0, 3), 0u);
    EXPECT_EQ(CommaSteps(block, 0, 4), 2u);
    EXPECT_EQ(CommaStep("x\r\n,y", 0), 4u);  // a CR does not stop it
}

TEST(CommaStepTest, ManyStepsAtOnceGiveWhatSingleStepsGive) {
    // Counted sixteen places at a time: commas on both sides of each
    // boundary, runs of them and long stretches without.
    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round) {
        std::string block;
        const int length = static_cast<int>(random() % 90);
        const unsigned density = 1 + random() % 8;
        for (int i = 0; i < length; ++i) block += random() % density == 0 ? ',' : 'x';
        for (std::size_t from = 0; from <= block.size() + 1; ++from) {
            for (int count = 0; count <= 12; ++count) {
                std::size_t single = from;
                for (int i = 0; i < count; ++i) single = CommaStep(block, single);
                ASSERT_EQ(CommaSteps(block, from, count), single)
                    << block << " from " << from << " count " << count;
            }
        }
    }
}

TEST(FindKeyTest, FindsTheKeyWithoutRegardToCase) {
    const std::string block = "xx ac#30,1\r\nAc#30,2\r\nAC#300,3\r\n";
    EXPECT_EQ(FindKey(block, "AC#30,", 0), 3u);
    EXPECT_EQ(FindKey(block, "AC#30,", 4), 12u);
    EXPECT_EQ(FindKey(block, "AC#30,", 13), NotFound);
    EXPECT_EQ(FindKey("AC#123,", "AC#12,", 0), NotFound);
    EXPECT_EQ(FindKey("AC#30", "AC#30,", 0), NotFound);
    EXPECT_EQ(FindKey("", "AC#30,", 0), NotFound);
    EXPECT_EQ(FindKey("AC#30,", "AC#30,", 1), NotFound);
    // Letters typed into an entry are compared without regard to case too.
    EXPECT_EQ(FindKey("ac#30b,", "AC#30B,", 0), 0u);
}

// Every start position and every block length around the widths that the
// search tries at once, against a plain position-by-position comparison.
TEST(FindKeyTest, AgreesWithAPlainSearchAtEveryPlaceAndBlockLength) {
    const auto plain = [](std::string_view block, std::string_view key, std::size_t from) {
        const auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; };
        for (std::size_t p = from; p + key.size() <= block.size(); ++p) {
            bool same = true;
            for (std::size_t i = 0; i < key.size() && same; ++i) {
                same = fold(block[p + i]) == fold(key[i]);
            }
            if (same) return p;
        }
        return NotFound;
    };
    const std::string keys[] = {"AC#30,", "AC#3,", "AC#1A,", "ab", "#"};
    const std::string fills[] = {"AC#3#30AC#31,", "ac#30,xx#30", "....,.."};
    for (const auto& key : keys) {
        for (const auto& fill : fills) {
            for (std::size_t length = 0; length < 90; ++length) {
                std::string block;
                while (block.size() < length) block += fill;
                block.resize(length);
                for (std::size_t at : {length / 3, length - std::min<std::size_t>(length, 6)}) {
                    std::string withKey = block;
                    withKey.replace(at, std::min(key.size(), withKey.size() - at), key);
                    withKey.resize(length);
                    for (std::size_t from = 0; from <= length; ++from) {
                        ASSERT_EQ(FindKey(withKey, key, from), plain(withKey, key, from))
                            << key << " in " << withKey << " from " << from;
                    }
                }
            }
        }
    }
}

TEST(RegionTest, ComparesAsManyCharactersAsTheRegionHasExactlyAsToCase) {
    const std::string block = "LPPT,LP,lppt,LPP,L";
    EXPECT_TRUE(RegionPasses(block, 0, "LP"));
    EXPECT_TRUE(RegionPasses(block, 5, "LP"));
    EXPECT_FALSE(RegionPasses(block, 8, "LP"));
    EXPECT_FALSE(RegionPasses(block, 13, "LPPT"));  // L, P, P and the comma
    EXPECT_FALSE(RegionPasses(block, 17, "LP"));    // fewer characters remain
    EXPECT_TRUE(RegionPasses(block, 17, ""));
    EXPECT_TRUE(RegionPasses(block, 0, "L"));
}

struct WalkCase {
    const char* name;
    std::string block;
    std::string key;
    std::string region;
    bool complete;
    std::vector<std::size_t> matches;  // line starts the action is called for
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class BlockScanTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(BlockScanTest, ActsOnEveryOccurrenceWhoseLinePassesTheRegion) {
    const WalkCase& c = GetParam();
    std::string block = c.block;
    std::vector<std::size_t> seen;
    ScanBlock(block, c.key, c.region, c.complete, [&](std::size_t p) { seen.push_back(p); });
    EXPECT_EQ(seen, c.matches);
    EXPECT_EQ(block, c.block);
}

const std::string TwoLines =
    ScanLine("AC#30", {"EGLL", "LPPT"}) + ScanLine("AC#30", {"LPFR", "KJFK"});
const std::size_t Second = ScanLine("AC#30", {"EGLL", "LPPT"}).size();
const std::string EightCommas = "AC#30,a,b,c,d,e,f,g,h\r\n";
const std::string AfterShort = "AC#99,N1,LPPT,x,y,z,w,v,KJFK,u,EGLL\r\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, BlockScanTest,
    ::testing::Values(
        WalkCase{"CompleteFindsTheSecondAirport", TwoLines, "AC#30,", "LP", true, {0, Second}},
        WalkCase{"PartialTestsOnlyTheFirst", TwoLines, "AC#30,", "LP", false, {Second}},
        WalkCase{"LpOutsideTheAirportFields",
                 ScanLine("AC#30", {"EGLL"}) + "LPPT",
                 "AC#30,",
                 "LP",
                 true,
                 {}},
        WalkCase{"FieldTwelveIsNoAirport",
                 "AC#30,N1,50%,W,IFR,0,0,300,F,100,EGLL,LP00,0,300,F,101,KJFK\r\n",
                 "AC#30,",
                 "LP",
                 true,
                 {}},
        WalkCase{"LowerCaseAirportFails", ScanLine("AC#30", {"lppt"}), "AC#30,", "LP", true, {}},
        WalkCase{"LowerCaseKeyIsFound", ScanLine("ac#30", {"LPPT"}), "AC#30,", "LP", false, {0}},
        WalkCase{"EmptyRegionPassesTheFirstField", TwoLines, "AC#30,", "", false, {0, Second}},
        WalkCase{
            "LongerNumberIsNoOccurrence", ScanLine("AC#123", {"LPPT"}), "AC#12,", "", true, {}},
        // Each occurrence counts its own commas: the first reaches LPPT, the second LPPR.
        WalkCase{"KeyTwiceInOneLine",
                 "AC#30,AC#30,a,b,c,d,e,f,g,h,LPPT,LPPR\r\n",
                 "AC#30,",
                 "LP",
                 true,
                 {0, 6}},
        WalkCase{"KeyTwiceSecondFails",
                 "AC#30,AC#30,a,b,c,d,e,f,g,h,LPPT,EGLL\r\n",
                 "AC#30,",
                 "LP",
                 true,
                 {0}},
        WalkCase{"LastLineWithoutCrLf",
                 ScanLine("AC#30", {"EGLL", "LPPT"}, {.end = ""}),
                 "AC#30,",
                 "LP",
                 true,
                 {0}},
        WalkCase{"LastLineWithoutCrLfAfterOthers",
                 ScanLine("AC#31", {"KJFK"}) + ScanLine("AC#30", {"EGLL", "LPPT"}, {.end = ""}),
                 "AC#30,",
                 "LP",
                 true,
                 {ScanLine("AC#31", {"KJFK"}).size()}},
        // Ten comma steps end on field 3 of the next line; fields 3, 9, 15 are tested.
        WalkCase{"ShortLineRunsIntoTheNext", EightCommas + AfterShort, "AC#30,", "LP", true, {0}},
        WalkCase{
            "ShortLineNextFieldNineTested", EightCommas + AfterShort, "AC#30,", "KJ", true, {0}},
        WalkCase{"ShortLineFieldElevenOfNextNotTested",
                 EightCommas + AfterShort,
                 "AC#30,",
                 "EG",
                 true,
                 {}},
        WalkCase{"ShortLinePartialTestsOnlyFieldThree",
                 EightCommas + AfterShort,
                 "AC#30,",
                 "KJ",
                 false,
                 {}},
        // One comma in all: the walk tests position 0 once and ends.
        WalkCase{"KeyAndOneComma", "AC#30,LPPT\r\n", "AC#30,", "LP", true, {}},
        WalkCase{"KeyAndOneCommaEmptyRegion", "AC#30,LPPT\r\n", "AC#30,", "", true, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocateLineTest, EndsOnePastTheCrOrAtTheBlocksLastCharacter) {
    const std::string line = ScanLine("AC#30", {"LPPT"});
    const LineExtent wellFormed = LocateLine(line, 0);
    EXPECT_EQ(line.substr(wellFormed.firstField, 4), "LPPT");
    EXPECT_EQ(wellFormed.lineEnd, line.size() - 1);  // the LF
    EXPECT_FALSE(wellFormed.reachesBlockEnd);

    const std::string noCrLf = ScanLine("AC#30", {"LPPT"}, {.end = ""});
    const LineExtent last = LocateLine(noCrLf, 0);
    EXPECT_EQ(last.lineEnd, noCrLf.size() - 1);
    EXPECT_TRUE(last.reachesBlockEnd);

    // Too few commas after the line start: the steps begin again at the block's start and the
    // CR found lies before the line start.
    const std::string block = ScanLine("AC#31", {"EGLL"}) + "AC#30,x,y";
    const LineExtent wrapped = LocateLine(block, ScanLine("AC#31", {"EGLL"}).size());
    EXPECT_TRUE(wrapped.reachesBlockEnd);
    EXPECT_EQ(wrapped.lineEnd, block.size() - 1);
}

TEST(WalkTest, CompleteScopeWalksFromAnEarlierPositionAfterWrapping) {
    // The key's line has too few commas, so the walk starts in the earlier line and runs to
    // the end of the block.
    // Ten steps from the key: two reach its own commas, the third finds none and wraps, and
    // seven more lead to field 8 of the earlier line; Complete then tests its field 14.
    const std::string earlier = "AC#31,2,3,4,5,6,7,8,9,10,11,12,13,Z14,15\r\n";
    const std::string block = earlier + "AC#30,x,y";
    EXPECT_TRUE(LineMatches(block, earlier.size(), "Z1", true));
    EXPECT_FALSE(LineMatches(block, earlier.size(), "Z1", false));
    EXPECT_TRUE(LineMatches(block, earlier.size(), "8", false));
}

}  // namespace
}  // namespace testing_support
