/*
 * Checks the random source that is seeded from a clock: reseeding, the range and spread of its
 * draws, and its replacement as the program's source. Fake clocks fix the time, so a difference
 * between draws can be traced to its cause.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FakeTime.h"
#include "RandomSource.h"

namespace testing_support {
namespace {

using platform::ClockSeededRandom;
using platform::Installed;
using platform::ProgramRandom;
using platform::RandomSource;

std::vector<float> Draws(RandomSource& source, int count) {
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) draws.push_back(source.NextUniform());
    return draws;
}

TEST(RandomSourceTest, TwoReseedsAtOneClockReadingGiveDifferentDraws) {
    FakeClock clock(43200.5);
    ClockSeededRandom source(clock);
    source.ReseedFromClock();
    const auto first = Draws(source, 4);
    // The clock still reads 43200.5, so the seed cannot come from the reading alone.
    source.ReseedFromClock();
    const auto second = Draws(source, 4);
    EXPECT_NE(first, second);
}

TEST(RandomSourceTest, TheReseedTakesTheClockIntoTheState) {
    FakeClock early(1000.0), late(1000.5);
    ClockSeededRandom a(early), b(late);
    a.ReseedFromClock();
    b.ReseedFromClock();
    EXPECT_NE(Draws(a, 4), Draws(b, 4));
}

TEST(RandomSourceTest, DrawsAreUniformInTheHalfOpenUnitRange) {
    FakeClock clock;
    ClockSeededRandom source(clock);
    source.ReseedFromClock();
    const int count = 200000;
    std::vector<int> buckets(10);
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const float r = source.NextUniform();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        sum += r;
        // The assertions above leave the test on a value outside the range, which keeps this index
        // within 0 to 9.
        ++buckets[static_cast<int>(r * 10)];
    }
    EXPECT_NEAR(sum / count, 0.5, 0.005);
    // Each bucket expects 20000 draws, give or take 2000.
    for (const int bucket : buckets) EXPECT_NEAR(bucket, count / 10, count / 100);
}

TEST(RandomSourceTest, TheProgramSourceCanBeReplacedAndRestored) {
    FakeClock clock;
    ClockSeededRandom mine(clock);
    {
        const Installed<RandomSource> installed(mine);
        EXPECT_EQ(&ProgramRandom(), &mine);
    }
    // The guard's scope has ended, so the program no longer refers to the local source.
    EXPECT_NE(&ProgramRandom(), &mine);
}

}  // namespace
}  // namespace testing_support
