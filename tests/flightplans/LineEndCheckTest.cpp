#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "LineEndCheck.h"
#include "PlanError.h"

namespace testing_support {
namespace {

using flightplans::BlockList;
using flightplans::BlockSize;
using flightplans::CutIntoBlocks;
using flightplans::PlanError;
using flightplans::RequireCrLfLineEnds;
using ::testing::ThrowsMessage;

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(98, 'x') + "\r\n";
    return text;
}

// The cutting ends the first block one character after its first CR at or
// after the 10,000th: here after CR CR, so the next block begins with the LF.
std::string CrLfSplitByTheCut() { return std::string(BlockSize - 1, 'a') + "\r\r\ntail"; }

TEST(LineEndCheck, TheSplitTextIsSplitBetweenCrAndLf) {
    const BlockList blocks = CutIntoBlocks(CrLfSplitByTheCut());
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].substr(blocks[0].size() - 2), "\r\r");
    EXPECT_EQ(blocks[1], "\ntail");
}

struct LineEndCase {
    const char* name;
    std::string text;
    // What follows the path in the refusal; empty when the text is kept.
    std::string refusal;
};

void PrintTo(const LineEndCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class LineEndCheckTest : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LineEndCheckTest, RefusesLfAloneAndCrAloneThroughout) {
    const LineEndCase& c = GetParam();
    const BlockList blocks = CutIntoBlocks(c.text);
    if (c.refusal.empty()) {
        EXPECT_NO_THROW(RequireCrLfLineEnds(blocks, "/f/plans.txt"));
        return;
    }
    EXPECT_THAT(
        [&] { RequireCrLfLineEnds(blocks, "/f/plans.txt"); },
        ThrowsMessage<PlanError>("Cannot use the flight plans file /f/plans.txt: " + c.refusal));
}

const std::string CrAloneThroughout = "the lines of the file do not end with CR LF";

std::string LfAloneAt(int line) {
    return "line " + std::to_string(line) + " ends with LF alone, not CR LF";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineEndCheckTest,
    ::testing::Values(
        LineEndCase{"CrLf", "a\r\nb\r\n", ""}, LineEndCase{"Empty", "", ""},
        LineEndCase{"OneLineWithoutEnd", "AC#30,x", ""},
        LineEndCase{"CrAloneInsideCrLfText", "a\r\nb\rc\r\nd\r", ""},
        LineEndCase{"CrLfSplitBetweenBlocks", CrLfSplitByTheCut(), ""},
        LineEndCase{"SomeMalformedLines", "a\nb\rc\r\nd\n", LfAloneAt(1)},
        LineEndCase{"CrLfOnlyInTheLastBlock", std::string(25000, 'a') + "\n" + "x\r\n",
                    LfAloneAt(1)},
        LineEndCase{"LfOnly", "a\nb\n", LfAloneAt(1)},
        LineEndCase{"LfAloneAtTheStart", "\na\r\n", LfAloneAt(1)},
        LineEndCase{"LfThenCr", "a\n\rb", LfAloneAt(1)},
        LineEndCase{"LfAloneAfterCrLfLines", "a\r\nb\r\nc\nd\r\n", LfAloneAt(3)},
        // The first LF alone, far in a later block, counted over every line before it.
        LineEndCase{"LfAloneDeepInALaterBlock", Lines(1234) + "late\n" + Lines(10) + "later\n",
                    LfAloneAt(1235)},
        // The block before ends with CR LF; the LF that begins this one stands alone.
        LineEndCase{"LfAloneRightAfterABlockBorder",
                    std::string(BlockSize - 1, 'a') + "\r\n\nb\r\n", LfAloneAt(2)},
        LineEndCase{"CrOnly", "a\rb\r", CrAloneThroughout},
        LineEndCase{"CrOnlyManyBlocks",
                    [] {
                        std::string t;
                        for (int i = 0; i < 500; ++i) t += std::string(99, 'q') + "\r";
                        return t;
                    }(),
                    CrAloneThroughout}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
