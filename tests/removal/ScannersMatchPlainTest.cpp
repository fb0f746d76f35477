/*
 * Runs each removal scanner beside its plain counterpart on the same random input and demands the
 * same edited blocks, counts and display log, and for removals the same removed text. Both sides
 * edit in place, so each round hands them separate copies of the blocks and separate displays. For
 * percentages each side also has its own random source with the same script, and the logs of those
 * sources are compared as well.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "BlockList.h"
#include "NewPercentage.h"
#include "PlainScanners.h"
#include "RecordingDisplay.h"
#include "RemovalScanners.h"
#include "ScriptedRandom.h"

namespace testing_support {
namespace {

using flightplans::BlockList;
using Strings = std::vector<std::string>;

// Well-formed lines, cut-short lines, lines run together, keys and "AC#" in
// odd places and few commas, so that walks also wrap to the block's start.
std::string RandomBlock(std::mt19937& random) {
    const char* pieces[] = {"AC#30,", "ac#30,", "AC#300,",
                            "AC#3,",  "AC#",    ",",
                            ",,,,,",  "LPPT",   "EGLL",
                            "LP",     "\r\n",   "\r",
                            "5%",     "%",      "x,y,z",
                            ";",      "AC#31,", "N1,",
                            "20%,W",  "\r\nA",  "AC#30,N1,a,b,c,d,e,f,g,h,LPPT,a,b,c,d,e,EGLL,7%"};
    const char* line = "AC#30,N1,5%,WEEK,IFR,09:00,10:00,250,F,12,LPPT,09:00,10:00,250,F,12,EGLL";
    // Drawn once for a block: shape 0 mixes in whole lines, shape 1 mixes in lines cut short, and
    // shapes 2 and 3 are built from the loose pieces alone.
    const int shape = static_cast<int>(random() % 4);
    std::string block;
    // Zero parts is possible, so empty blocks are among the input.
    const int parts = static_cast<int>(random() % 50);
    for (int i = 0; i < parts; ++i) {
        if (shape == 0 && random() % 3 == 0) {
            block += line;
            // One whole line in four ends in a semicolon instead of CR LF, so it runs together
            // with whatever is added next.
            block += random() % 4 == 0 ? ";" : "\r\n";
        } else if (shape == 1 && random() % 4 == 0) {
            // The line has 72 characters and at most 69 are taken, so the last airport is always
            // cut: the longest prefix ends in 12,E. No line end is added either.
            block += std::string(line).substr(0, random() % 70);
        } else {
            block += pieces[random() % std::size(pieces)];
        }
    }
    return block;
}

BlockList RandomBlocks(std::mt19937& random) {
    BlockList blocks(1 + random() % 3);
    for (auto& block : blocks) block = RandomBlock(random);
    return blocks;
}

Strings RandomKeys(std::mt19937& random) {
    const char* keys[] = {"AC#30,", "AC#3,", "AC#31,", "AC#,", "AC#30,N1,"};
    // The keys are drawn independently, so one may come up twice, and AC#30, may stand beside
    // AC#30,N1, which begins with it.
    Strings chosen(1 + random() % 3);
    for (auto& key : chosen) key = keys[random() % std::size(keys)];
    return chosen;
}

std::string RandomRegion(std::mt19937& random) {
    // Whole airports, their beginnings and ZZ, which no piece holds. The region 1 begins no
    // airport here, but does begin other fields such as 10:00 and 12, so a scanner that looked at
    // the wrong field would show up.
    const char* regions[] = {"", "LP", "L", "LPPT", "ZZ", "1", "EG"};
    return regions[random() % std::size(regions)];
}

// Each test seeds its generator with a constant, so the round number in a failure message leads
// back to the same input on the next run.
constexpr int Rounds = 3000;

TEST(ScannersMatchPlain, RemoveByAircraft) {
    std::mt19937 random(11);
    for (int round = 0; round < Rounds; ++round) {
        const BlockList blocks = RandomBlocks(random);
        const Strings keys = RandomKeys(random);
        const std::string region = RandomRegion(random);
        BlockList expected = blocks;
        RecordingDisplay expectedDisplay;
        const auto plain = PlainRemoveByAircraft(expected, keys, region, expectedDisplay);
        BlockList edited = blocks;
        RecordingDisplay display;
        const auto result = removal::RemoveByAircraft(edited, keys, region, display);
        // An ASSERT ends the test at the first round that differs, so one fault does not repeat
        // itself over thousands of rounds.
        ASSERT_EQ(edited, expected) << "round " << round;
        ASSERT_EQ(result.removed.Joined(), plain.removed) << "round " << round;
        ASSERT_EQ(result.count, plain.count);
        ASSERT_EQ(display.log, expectedDisplay.log);
    }
}

TEST(ScannersMatchPlain, RemoveByRegion) {
    std::mt19937 random(12);
    for (int round = 0; round < Rounds; ++round) {
        const BlockList blocks = RandomBlocks(random);
        const std::string region = RandomRegion(random);
        BlockList expected = blocks;
        RecordingDisplay expectedDisplay;
        const auto plain = PlainRemoveByRegion(expected, region, expectedDisplay);
        BlockList edited = blocks;
        RecordingDisplay display;
        const auto result = removal::RemoveByRegion(edited, region, display);
        ASSERT_EQ(edited, expected) << "round " << round;
        ASSERT_EQ(result.removed.Joined(), plain.removed) << "round " << round;
        ASSERT_EQ(result.count, plain.count);
        ASSERT_EQ(display.log, expectedDisplay.log);
    }
}

// Fixed, or drawn from the same script on both sides; the reseeds and draws
// must come in the same order too.
struct Percentages {
    explicit Percentages(bool fixed)
        : plainRandom({0.1f, 0.9f, 0.7f, 0.2f}),
          random({0.1f, 0.9f, 0.7f, 0.2f}),
          plain(fixed ? removal::NewPercentage::Fixed("35")
                      : removal::NewPercentage::Around("50", plainRandom)),
          scanned(fixed ? removal::NewPercentage::Fixed("35")
                        : removal::NewPercentage::Around("50", random)) {}
    // Members are built in the order of their declaration, so both sources must stand before the
    // percentages that Around makes from them. There are two because a shared script would give
    // the second side the draws the first had left over.
    ScriptedRandom plainRandom;
    ScriptedRandom random;
    removal::NewPercentage plain;
    removal::NewPercentage scanned;
};

// An ASSERT can stand only in a function that returns void, so the helper reports through test
// failures and not through a result.
void ExpectPercentByAircraftAsPlain(const BlockList& blocks, const Strings& keys,
                                    const std::string& region, Percentages& percentages,
                                    int round) {
    BlockList expected = blocks;
    RecordingDisplay expectedDisplay;
    const auto plainCount =
        PlainSetPercentByAircraft(expected, keys, region, percentages.plain, expectedDisplay);
    BlockList edited = blocks;
    RecordingDisplay display;
    const auto count =
        removal::SetPercentByAircraft(edited, keys, region, percentages.scanned, display);
    ASSERT_EQ(edited, expected) << "round " << round;
    ASSERT_EQ(count, plainCount);
    ASSERT_EQ(display.log, expectedDisplay.log);
    // The logs hold R for a reseed and d for a draw. After its four scripted draws a source gives
    // 0.5 every time, so one draw too many could leave the blocks equal, but not the logs.
    ASSERT_EQ(percentages.random.log, percentages.plainRandom.log);
}

TEST(ScannersMatchPlain, SetPercentByAircraft) {
    std::mt19937 random(13);
    for (int round = 0; round < Rounds; ++round) {
        const BlockList blocks = RandomBlocks(random);
        const Strings keys = RandomKeys(random);
        const std::string region = RandomRegion(random);
        // Made anew each round, so both scripts start again from 0.1.
        Percentages percentages(random() % 2 == 0);
        // A failed ASSERT in the helper returns only from the helper; this wrapper makes it end
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(
            ExpectPercentByAircraftAsPlain(blocks, keys, region, percentages, round));
    }
}

// Blocks long enough that a pass which changed nothing serves the next
// aircraft too.
TEST(ScannersMatchPlain, SetPercentByAircraftOverLongBlocks) {
    std::mt19937 random(15);
    for (int round = 0; round < 40; ++round) {
        BlockList blocks(1 + random() % 2);
        for (auto& block : blocks) {
            while (block.size() < 100001) block += RandomBlock(random);
        }
        Strings keys = RandomKeys(random);
        // The first key comes again at the end, so at least one aircraft is looked for a second
        // time in blocks that the earlier passes have already gone through.
        keys.push_back(keys.front());
        const std::string region = RandomRegion(random);
        Percentages percentages(random() % 2 == 0);
        ASSERT_NO_FATAL_FAILURE(
            ExpectPercentByAircraftAsPlain(blocks, keys, region, percentages, round));
    }
}

TEST(ScannersMatchPlain, SetPercentAllAircraft) {
    std::mt19937 random(14);
    for (int round = 0; round < Rounds; ++round) {
        const BlockList blocks = RandomBlocks(random);
        const std::string region = RandomRegion(random);
        Percentages percentages(random() % 2 == 0);
        BlockList expected = blocks;
        RecordingDisplay expectedDisplay;
        const auto plainCount =
            PlainSetPercentAllAircraft(expected, region, percentages.plain, expectedDisplay);
        BlockList edited = blocks;
        RecordingDisplay display;
        const auto count =
            removal::SetPercentAllAircraft(edited, region, percentages.scanned, display);
        ASSERT_EQ(edited, expected) << "round " << round;
        ASSERT_EQ(count, plainCount);
        ASSERT_EQ(display.log, expectedDisplay.log);
        ASSERT_EQ(percentages.random.log, percentages.plainRandom.log);
    }
}

}  // namespace
}  // namespace testing_support
