/*
 * Checks where CutIntoBlocks divides a text, by comparing the sizes of the blocks with worked
 * values. Small builders place CRs at known positions, and the parameterized test also joins the
 * blocks again to show that no character is lost, added or moved.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BlockList.h"

namespace testing_support {
namespace {

using flightplans::BlockList;
using flightplans::BlockSize;
using flightplans::CutIntoBlocks;

// Lines of the given length, each ending with CR LF.
std::string WholeLines(std::size_t count, std::size_t lineLength) {
    // The length counts the CR LF, so it must be at least 2; less would wrap around in the
    // unsigned subtraction.
    std::string line(lineLength - 2, 'x');
    line += "\r\n";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += line;
    return text;
}

std::vector<std::size_t> Sizes(const BlockList& blocks) {
    std::vector<std::size_t> sizes;
    for (const auto& block : blocks) sizes.push_back(block.size());
    return sizes;
}

struct CutCase {
    const char* name;
    std::string text;
    std::vector<std::size_t> sizes;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class CuttingTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CuttingTest, CutsAtTheFirstCrFromTheTenThousandthCharacter) {
    const CutCase& c = GetParam();
    const BlockList blocks = CutIntoBlocks(c.text);
    EXPECT_EQ(Sizes(blocks), c.sizes);
    std::string joined;
    for (const auto& block : blocks) joined += block;
    EXPECT_EQ(joined, c.text);
    // A block that was cut holds at least 10,001 characters, more than BlockSize, which bounds the
    // number of blocks.
    EXPECT_LE(blocks.size(), c.text.size() / BlockSize + 1);
}

std::string WithCrAt(std::size_t length, std::size_t position) {
    std::string text(length, 'a');
    // Positions count from 1, so position must lie between 1 and length.
    text[position - 1] = '\r';
    return text;
}

std::string CrOnlyLines(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += std::string(99, 'y') + "\r";
    return text;
}

// In lines of 100 the CRs stand at 99, 199 and so on; the first from 10,000 on is at 10,099, and
// its LF makes the block 10,100. A CR near the end of the text leaves an empty last block.
INSTANTIATE_TEST_SUITE_P(
    Texts, CuttingTest,
    ::testing::Values(
        CutCase{"Empty", "", {0}},
        CutCase{"CrLfLinesOneHundredAndOnePerBlock", WholeLines(250, 100), {10100, 10100, 4800}},
        CutCase{"ExactlyOneBlock", WholeLines(100, 100), {10000}},
        CutCase{"TenThousandAndOneWithCrAtTenThousand", WithCrAt(10001, 10000), {10001, 0}},
        CutCase{"TenThousandAndOneEndingWithItsCr", WithCrAt(10001, 10001), {10001, 0}},
        CutCase{"WholeLinesOfTenThousandOneHundred", WholeLines(101, 100), {10100, 0}},
        CutCase{"OnlyCrEarly", WithCrAt(30000, 5000), {30000}},
        CutCase{"LfOnlyIsOneBlock", std::string(25000, 'z') + "\n", {25001}},
        // The block takes the next line's first character along.
        CutCase{"CrAloneLineEnds", CrOnlyLines(250), {10001, 10100, 4899}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
