/*
 * Checks LeadingNumber and BeginsWithNumber on the same texts, because a value of 0 alone cannot
 * tell "-0", which is a number, from "-", which is not.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "flightplans/LeadingNumber.h"

namespace flightplans {
namespace {

struct NumberCase {
    std::string text;
    double value;
    bool beginsWithNumber;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class LeadingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextBeginsWith) {
    const NumberCase& c = GetParam();
    // The comparison allows for rounding in the last places and takes minus zero as equal to 0.
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(BeginsWithNumber(c.text), c.beginsWithNumber) << '"' << c.text << '"';
}

// Blanks are skipped even between digits, so "1 102 " gives 1102. A second point, a later sign or
// a letter ends the number, so "1e3" gives 1, not 1000.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    ::testing::Values(
        NumberCase{"30", 30, true}, NumberCase{" 30", 30, true}, NumberCase{"3 0", 30, true},
        NumberCase{"1 102 ", 1102, true}, NumberCase{"-5", -5, true}, NumberCase{"- 5", -5, true},
        NumberCase{"+7", 7, true}, NumberCase{"50.5", 50.5, true}, NumberCase{".5", 0.5, true},
        NumberCase{"1.2.3", 1.2, true}, NumberCase{"35abc", 35, true}, NumberCase{"30A", 30, true},
        NumberCase{"12-3", 12, true}, NumberCase{"1e3", 1, true}, NumberCase{"9999", 9999, true},
        NumberCase{"010", 10, true}, NumberCase{"", 0, false}, NumberCase{"   ", 0, false},
        NumberCase{"abc", 0, false}, NumberCase{"-", 0, false}, NumberCase{".", 0, false},
        NumberCase{"--5", 0, false}, NumberCase{"x30", 0, false}, NumberCase{"-0", 0, true}));

TEST(LeadingNumberTest, NumbersBeyondDoublePrecisionAreInfiniteOrZero) {
    // 309 nines come to about 1e309, above the largest double of about 1.8e308.
    const std::string huge(309, '9');
    EXPECT_EQ(LeadingNumber(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber("-" + huge + ".5"), -std::numeric_limits<double>::infinity());
    // This is 1e-401, far below the smallest positive double, so it becomes exactly 0.
    EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
}

}  // namespace
}  // namespace flightplans
