/*
 * Holds OnePassReplacer to the result of running KeyReplacer once for each aircraft in turn.
 * Random blocks go through both, and the text and the count for each aircraft must agree.
 * Combinations of keys and region that Applies refuses are skipped, so the tests also demand a
 * minimum number of real comparisons. The last test fixes which combinations are accepted and
 * which refused.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "KeyReplacer.h"
#include "LongStretchBlock.h"
#include "OnePassReplacer.h"

namespace testing_support {
namespace {

using replacement::KeyReplacer;
using replacement::OnePassReplacer;

// Blocks of well-formed lines, cut-short lines, lines run together, keys
// in odd places and in lower case, so that walks also wrap to the start.
std::string RandomBlock(std::mt19937& random) {
    // Old keys in both cases stand among near misses: AC#300, and AC#3, differ by a digit, Ac#30,,
    // has a comma too many, and #30, and C#31, lack their beginning.
    const char* pieces[] = {"AC#30,", "ac#31,", "AC#300,",  "AC#3,",  ",",     ",,,,,",
                            "LPPT",   "EGLL",   "LP",       "\r\n",   "\r",    "x,y",
                            "AC#",    "#30,",   "AC#1102,", "AC#31,", "AC#7,", "Ac#30,,",
                            "C#31,",  "ac#3b,", "AC#3B,"};
    std::string block;
    const int parts = static_cast<int>(random() % 80);
    for (int i = 0; i < parts; ++i) {
        if (random() % 4 == 0) {
            block += std::string(random() % 2 ? "AC#30" : "ac#31") +
                     ",N1,5%,WEEK,IFR,09:00,10:00,250,F,12,LPPT,09:00,10:00,250,F,12,EGLL\r\n";
        } else {
            block += pieces[random() % std::size(pieces)];
        }
    }
    return block;
}

struct PassOutcome {
    std::string text;
    std::vector<int> counts;
};

// The passes aircraft after aircraft, each over the block as the one
// before left it.
PassOutcome AircraftAfterAircraft(std::string block, const std::vector<std::string>& oldKeys,
                                  const std::vector<std::string>& newKeys,
                                  const std::string& region, bool complete) {
    // The text starts empty and each old key gets a count of zero.
    PassOutcome outcome{{}, std::vector<int>(oldKeys.size())};
    for (std::size_t j = 0; j < oldKeys.size(); ++j) {
        const std::vector<std::string> written = {newKeys[j]};
        // Each aircraft has a replacer of its own that knows one new key, so the choice of key
        // cannot slip from one aircraft to another.
        KeyReplacer replacer(oldKeys[j], written, region, complete);
        replacer.Pass(
            block, [&]() -> const std::string& { return newKeys[j]; },
            [&] { ++outcome.counts[j]; });
    }
    outcome.text = block;
    return outcome;
}

// One pass over blocks from makeBlock, each compared with the passes
// aircraft after aircraft; how many were compared.
template <typename MakeBlock>
int CompareWithPassesAircraftAfterAircraft(std::mt19937& random, int rounds, MakeBlock makeBlock) {
    const std::vector<std::vector<std::string>> oldKeySets = {{"AC#30,", "AC#31,"},
                                                              {"AC#31,", "AC#30,", "AC#300,"},
                                                              {"AC#30,", "AC#30,"},
                                                              {"AC#3,"},
                                                              {"AC#3B,", "AC#30,"}};
    // The second set can feed one aircraft's result to the next: with the old keys AC#30, and
    // AC#31, the first pass writes AC#31, for 30 and the second turns that into AC#32, as well.
    // One pass over the original text would not meet the written key.
    const std::vector<std::vector<std::string>> newKeySets = {{"AC#1102,", "AC#7,", "AC#99999,"},
                                                              {"AC#31,", "AC#32,", "AC#1,"},
                                                              {"ac#5,", "AC#30,", "AC#2,"}};
    const std::string regions[] = {"", "LP", "L", "LPPT", "EG", "AC", "A"};
    int compared = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto& oldKeys = oldKeySets[random() % oldKeySets.size()];
        std::vector<std::string> newKeys = newKeySets[random() % newKeySets.size()];
        // Applies refuses lists of unequal length. No old set has more than three keys and each
        // new set has three, so this only trims and never adds an empty key.
        newKeys.resize(oldKeys.size());
        const std::string& region = regions[random() % std::size(regions)];
        const bool complete = random() % 2 == 0;
        // Refused combinations are left before a block is made, so they use up a round without
        // being counted.
        if (!OnePassReplacer::Applies(oldKeys, newKeys, region)) continue;
        ++compared;
        const std::string block = makeBlock();
        const PassOutcome expected =
            AircraftAfterAircraft(block, oldKeys, newKeys, region, complete);
        OnePassReplacer onePass(oldKeys, newKeys, region, complete);
        std::string edited;
        std::vector<int> counts(oldKeys.size());
        const bool changed = onePass.Pass(block, edited, [&](std::size_t j) { ++counts[j]; });
        // When Pass reports no change, the result is the block itself, and edited is not looked
        // at.
        EXPECT_EQ(changed ? edited : block, expected.text)
            << "block: " << block << " region " << region << " complete " << complete;
        EXPECT_EQ(counts, expected.counts);
        // The function returns a number, so it cannot use ASSERT; this stops at the first
        // difference instead.
        if (testing::Test::HasFailure()) break;
    }
    return compared;
}

TEST(OnePassReplacerTest, GivesWhatThePassesAircraftAfterAircraftGive) {
    std::mt19937 random(11);
    // If Applies began to refuse nearly everything, the comparison would pass with little
    // compared; more than 2000 of the 6000 rounds must get through.
    EXPECT_GT(
        CompareWithPassesAircraftAfterAircraft(random, 6000, [&] { return RandomBlock(random); }),
        2000);
}

TEST(OnePassReplacerTest, GivesWhatThePassesAircraftAfterAircraftGiveOnLongStretchesWithoutCr) {
    std::mt19937 random(12);
    const std::vector<std::string> keys = {"AC#30,", "ac#31,", "AC#300,", "AC#3,", "Ac#30,,"};
    EXPECT_GT(CompareWithPassesAircraftAfterAircraft(
                  random, 4000, [&] { return LongStretchBlock(random, keys); }),
              1500);
}

TEST(OnePassReplacerTest, AppliesOnlyWhereTheKeysCannotMeet) {
    const std::vector<std::string> plain = {"AC#30,", "AC#31,"};
    EXPECT_TRUE(OnePassReplacer::Applies(plain, {"AC#1102,", "AC#1103,"}, ""));
    EXPECT_TRUE(OnePassReplacer::Applies(plain, {"AC#1102,", "AC#1103,"}, "LP"));
    // A later aircraft's key written by an earlier one is found again.
    EXPECT_FALSE(OnePassReplacer::Applies(plain, {"AC#31,", "AC#1103,"}, ""));
    // A region that a key field can begin with.
    EXPECT_FALSE(OnePassReplacer::Applies(plain, {"AC#1102,", "AC#1103,"}, "AC"));
    // Refused in lower case too, since case does not count when a region is matched against a key.
    EXPECT_FALSE(OnePassReplacer::Applies(plain, {"AC#1102,", "AC#1103,"}, "a"));
    // Keys that could overlap, or that hold a comma before their end.
    EXPECT_FALSE(OnePassReplacer::Applies({"AC#3A,"}, {"AC#1,"}, ""));
    EXPECT_FALSE(OnePassReplacer::Applies({"AC#30,"}, {"AC#1,2,"}, ""));
    // Refused although it ends in its only comma, because it does not begin with AC#.
    EXPECT_FALSE(OnePassReplacer::Applies({"AC#30,"}, {"XY#1,"}, ""));
    // Two old keys with one new key: the second aircraft would have nothing to be replaced by.
    EXPECT_FALSE(OnePassReplacer::Applies(plain, {"AC#1102,"}, ""));
}

}  // namespace
}  // namespace testing_support
