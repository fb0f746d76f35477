/*
 * Checks how a percentage is drawn around a centre: DrawPercent gives the side, the deviation and
 * the value, and RandomPercent gives the value as text. Most tests feed chosen numbers through
 * ScriptedRandom, the magnitude first and the side second, and compare with results worked out by
 * hand. The two tests at the end use the clock-seeded source with a fake clock, one for the
 * distribution and one for repeated calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FakeTime.h"
#include "RandomPercent.h"
#include "ScriptedRandom.h"

namespace testing_support {
namespace {

using removal::DrawPercent;
using removal::RandomPercent;

struct DrawCase {
    int centre;
    float magnitude;
    float side;
    bool plusSide;
    double deviation;
    const char* result;
};

// The deviation is -12.5 times the natural logarithm of the magnitude; the sum is rounded down,
// plus 1, then folded into 0 to 100. Centre 95 with R 0.25 on the plus side: 95 + 17.33 gives 113,
// folded at 100 to 87. Centre 3 with R 0.5 on the minus side: 3 - 8.66 gives -5, folded at 0 to 5.
TEST(RandomPercent, DeviatesToTheDrawnSideAndFoldsBackAtBothEnds) {
    const std::vector<DrawCase> cases = {
        {50, 0.5f, 0.8f, true, 8.664340, "59"},       {50, 0.5f, 0.25f, false, 8.664340, "42"},
        {50, 0.5f, 0.5f, false, 8.664340, "42"},  // T = 1 takes the minus side
        {95, 0.25f, 0.9f, true, 17.328680, "87"},     {100, 0.75f, 0.6f, true, 3.596026, "96"},
        {3, 0.5f, 0.1f, false, 8.664340, "5"},        {0, 0.0f, 0.3f, false, 100.0000001377, "100"},
        {100, 0.0f, 0.7f, true, 100.0000001377, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "centre " << c.centre << " R " << c.magnitude << " S " << c.side);
        ScriptedRandom random({c.magnitude, c.side});
        const auto draw = DrawPercent(c.centre, random);
        EXPECT_EQ(draw.plusSide, c.plusSide);
        // The table gives six decimals, so the tolerance is half a unit of the last one.
        EXPECT_NEAR(draw.deviation, c.deviation, 5e-7);
        // The first source has handed out its two numbers, so the second call gets a new one with
        // the same pair.
        ScriptedRandom again({c.magnitude, c.side});
        EXPECT_EQ(RandomPercent(c.centre, again), c.result);
    }
}

TEST(RandomPercent, ReseedsOnceAndDrawsMagnitudeBeforeSide) {
    // The order shows in the results: with 0.8 taken as the magnitude and 0.5 as the side, the
    // first call would give 48, not 59.
    ScriptedRandom random({0.5f, 0.8f, 0.5f, 0.25f});
    EXPECT_EQ(RandomPercent(50, random), "59");
    EXPECT_EQ(RandomPercent(50, random), "42");
    EXPECT_EQ(random.log, "RddRdd");
}

TEST(RandomPercent, FloorsTheMagnitudeJustAboveAHundred) {
    const float floor = 3.35462624207139e-4f;
    for (const float magnitude : {0.0f, 1e-30f, std::nextafter(floor, 0.0f), floor}) {
        ScriptedRandom random({magnitude, 0.3f});
        EXPECT_NEAR(DrawPercent(50, random).deviation, 100.0000001377, 1e-9) << magnitude;
    }
    // One float step above the floor lowers the deviation by about 1.08e-6, just more than the
    // 1e-6 asked for. This shows that the floor does not catch larger magnitudes.
    ScriptedRandom above({std::nextafter(floor, 1.0f), 0.3f});
    EXPECT_LT(DrawPercent(50, above).deviation, 100.0000001377 - 1e-6);
}

TEST(RandomPercent, FoldsAtBothEnds) {
    struct Fold {
        int centre;
        float magnitude;
        float side;
        const char* result;
    };
    const float tiny = 0.99f;  // deviation about 0.126, below 1
    const std::vector<Fold> folds = {
        {0, 0.0f, 0.3f, "100"},                           // floor, minus side: 100 - centre
        {100, 0.0f, 0.3f, "0"},  {0, 0.0f, 0.7f, "99"},   // floor, plus side: 99 - centre
        {40, 0.0f, 0.7f, "59"},  {100, 0.0f, 0.7f, "1"},  // 201 folds to -1, then to 1
        {100, tiny, 0.7f, "99"},  // below 1 on the plus side: centre + 1, folded
        {0, tiny, 0.3f, "0"},     // and the centre itself on the minus side
        {99, tiny, 0.7f, "100"},  // 100 stays
        {7, tiny, 0.3f, "7"},     // one character, no blank
    };
    for (const auto& f : folds) {
        ScriptedRandom random({f.magnitude, f.side});
        EXPECT_EQ(RandomPercent(f.centre, random), f.result)
            << "centre " << f.centre << " R " << f.magnitude << " S " << f.side;
    }
}

TEST(RandomPercent, DeviationIsExponentialOfMeanTwelveAndAHalf) {
    FakeClock clock(45000.0);
    platform::ClockSeededRandom random(clock, 12345);
    double sum = 0;
    int plus = 0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        clock.Advance(0.001);
        // The remainder runs through every centre from 0 to 100, so the range checks below cover
        // both ends.
        const auto draw = DrawPercent(i % 101, random);
        ASSERT_GT(draw.deviation, 0);
        ASSERT_LE(draw.deviation, 100.0000001377 + 1e-9);
        ASSERT_GE(draw.value, 0);
        ASSERT_LE(draw.value, 100);
        sum += draw.deviation;
        plus += draw.plusSide ? 1 : 0;
    }
    // The standard error of the mean is about 0.04 and that of the share below about 0.0016, so
    // both tolerances leave wide room for chance.
    EXPECT_NEAR(sum / draws, 12.5, 0.2);
    EXPECT_NEAR(plus / static_cast<double>(draws), 0.5, 0.01);
}

// Records the draws of the program's own kind of source.
class RecordingRandom final : public platform::RandomSource {
  public:
    // Keeps a reference, so the inner source must outlive this object.
    explicit RecordingRandom(platform::RandomSource& inner) : inner_(inner) {}
    void ReseedFromClock() override { inner_.ReseedFromClock(); }
    float NextUniform() override { return drawn.emplace_back(inner_.NextUniform()); }
    std::vector<float> drawn;

  private:
    platform::RandomSource& inner_;
};

TEST(RandomPercent, TwoCallsAtOneClockReadingDrawAnew) {
    FakeClock clock(45000.0);
    platform::ClockSeededRandom source(clock);
    RecordingRandom random(source);
    RandomPercent(50, random);
    RandomPercent(50, random);
    ASSERT_EQ(random.drawn.size(), 4u);
    // Each call draws a magnitude and then a side, so 0 and 2 are the magnitudes and 1 and 3 the
    // sides. The clock is not advanced between the calls.
    EXPECT_NE(random.drawn[0], random.drawn[2]);
    EXPECT_NE(random.drawn[1], random.drawn[3]);
}

}  // namespace
}  // namespace testing_support
