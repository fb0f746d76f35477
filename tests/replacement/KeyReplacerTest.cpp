#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "KeyReplacer.h"
#include "LineScan.h"
#include "LongStretchBlock.h"

namespace testing_support {
namespace {

using replacement::KeyReplacer;

// The edit made in place, in the block as it stands: what the pass must
// give, however it builds the block.
std::string EditedInPlace(std::string block, const std::string& oldKey,
                          const std::vector<std::string>& written, const std::string& region,
                          bool complete, int& count) {
    flightplans::ScanBlock(block, oldKey, region, complete, [&](std::size_t lineStart) {
        block.replace(lineStart, oldKey.size(), written[count++ % written.size()]);
    });
    return block;
}

// Blocks of well-formed lines, cut-short lines, lines run together and
// keys in odd places, so that walks also wrap to the block's start.
std::string RandomBlock(std::mt19937& random) {
    const char* pieces[] = {"AC#30,", "ac#30,", "AC#300,", "AC#3,", ",",       ",,,,,",   "LPPT",
                            "EGLL",   "LP",     "\r\n",    "\r",    "x,y,z,w", "AC#1102,"};
    const int line = static_cast<int>(random() % 4);
    std::string block;
    const int parts = static_cast<int>(random() % 60);
    for (int i = 0; i < parts; ++i) {
        if (line == 0 && random() % 3 == 0) {
            block += "AC#30,N1,5%,WEEK,IFR,09:00,10:00,250,F,12,LPPT,09:00,10:00,250,F,12,EGLL\r\n";
        } else {
            block += pieces[random() % std::size(pieces)];
        }
    }
    return block;
}

// Passes over blocks from makeBlock, each compared with the edit in place.
template <typename MakeBlock>
void CompareWithEditInPlace(std::mt19937& random, int rounds, MakeBlock makeBlock) {
    const std::vector<std::vector<std::string>> newKeySets = {
        {"AC#1102,"}, {"AC#3,"}, {"AC#30,"}, {"AC#1102,", "AC#9,", "AC#77777,"}};
    const std::string regions[] = {"", "LP", "L", "LPPT"};
    for (int round = 0; round < rounds; ++round) {
        const std::string block = makeBlock();
        const auto& newKeys = newKeySets[random() % newKeySets.size()];
        const std::string& region = regions[random() % std::size(regions)];
        const bool complete = random() % 2 == 0;
        int expectedCount = 0;
        const std::string expected =
            EditedInPlace(block, "AC#30,", newKeys, region, complete, expectedCount);
        KeyReplacer replacer("AC#30,", newKeys, region, complete);
        std::string edited = block;
        int chosen = 0;
        int replaced = 0;
        replacer.Pass(
            edited, [&]() -> const std::string& { return newKeys[chosen++ % newKeys.size()]; },
            [&] { ++replaced; });
        ASSERT_EQ(edited, expected)
            << "block: " << block << " region " << region << " complete " << complete;
        ASSERT_EQ(replaced, expectedCount);
        ASSERT_EQ(chosen, expectedCount);
    }
}

TEST(KeyReplacerTest, GivesWhatTheEditInPlaceGives) {
    std::mt19937 random(7);
    CompareWithEditInPlace(random, 4000, [&] { return RandomBlock(random); });
}

TEST(KeyReplacerTest, GivesWhatTheEditInPlaceGivesOnLongStretchesWithoutCr) {
    std::mt19937 random(8);
    const std::vector<std::string> keys = {"AC#30,", "ac#30,", "AC#300,", "AC#3,", "AC#31,"};
    CompareWithEditInPlace(random, 3000, [&] { return LongStretchBlock(random, keys); });
}

TEST(KeyReplacerTest, NewKeyThatCanBeginTheOldOneIsSearchedFromItsSecondCharacter) {
    // After AC#x30, is written for AC#30, the search resumes inside it and
    // finds nothing before the next line; a pass that skipped the whole new
    // key would give the same here, so the key A5 (a letter A further in)
    // is written where that matters: AC#A5, then holds no key AC#30, either,
    // and the second line is still replaced.
    std::string block = "AC#30,\r\nAC#30,\r\n";
    const std::vector<std::string> newKeys = {"AC#A5,"};
    KeyReplacer replacer("AC#30,", newKeys, "", true);
    int replaced = 0;
    replacer.Pass(
        block, [&]() -> const std::string& { return newKeys.front(); }, [&] { ++replaced; });
    EXPECT_EQ(block, "AC#A5,\r\nAC#A5,\r\n");
    EXPECT_EQ(replaced, 2);
}

}  // namespace
}  // namespace testing_support
