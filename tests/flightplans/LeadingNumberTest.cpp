/*
 * Checks the reading of a number at the start of a text and the separate question whether there is
 * one. Each table row goes through both LeadingNumber and BeginsWithNumber, so the two must agree
 * on what counts as a number; a further test covers values outside the range of double.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "LeadingNumber.h"

namespace testing_support {
namespace {

using flightplans::BeginsWithNumber;
using flightplans::LeadingNumber;

struct NumberCase {
    const char* name;
    std::string text;
    double value;
    // Needed beside value because 0 is also the result for a text without a number: "-0" gives 0
    // and true, "abc" gives 0 and false.
    bool beginsWithNumber;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class LeadingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextBeginsWith) {
    const NumberCase& c = GetParam();
    // This comparison allows a few units in the last place and takes -0 and 0 as equal, so the
    // sign of a zero is not checked.
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(BeginsWithNumber(c.text), c.beginsWithNumber) << '"' << c.text << '"';
}

// Blanks are passed over even between digits, so "1 102 " gives 1102. A second point, a letter or
// a later sign ends the number, and a sign or point without a digit is no number.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    ::testing::Values(
        NumberCase{"PlainNumber", "30", 30, true}, NumberCase{"LeadingBlank", " 30", 30, true},
        NumberCase{"BlankBetweenDigits", "3 0", 30, true},
        NumberCase{"BlanksBetweenAndAfter", "1 102 ", 1102, true},
        NumberCase{"MinusSign", "-5", -5, true}, NumberCase{"BlankAfterTheMinus", "- 5", -5, true},
        NumberCase{"PlusSign", "+7", 7, true}, NumberCase{"Fraction", "50.5", 50.5, true},
        NumberCase{"FractionAlone", ".5", 0.5, true},
        NumberCase{"SecondPointEndsIt", "1.2.3", 1.2, true},
        NumberCase{"LettersEndIt", "35abc", 35, true}, NumberCase{"CapitalEndsIt", "30A", 30, true},
        NumberCase{"MinusInsideEndsIt", "12-3", 12, true}, NumberCase{"NoExponent", "1e3", 1, true},
        NumberCase{"FourDigits", "9999", 9999, true}, NumberCase{"LeadingZero", "010", 10, true},
        NumberCase{"Empty", "", 0, false}, NumberCase{"BlanksOnly", "   ", 0, false},
        NumberCase{"LettersOnly", "abc", 0, false}, NumberCase{"MinusAlone", "-", 0, false},
        NumberCase{"PointAlone", ".", 0, false}, NumberCase{"TwoMinuses", "--5", 0, false},
        NumberCase{"LetterFirst", "x30", 0, false}, NumberCase{"MinusZero", "-0", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeadingNumberTest, NumbersBeyondDoublePrecisionAreInfiniteOrZero) {
    const std::string huge(309, '9');
    // The largest double is about 1.8e308, and 309 nines come to nearly 1e309.
    EXPECT_EQ(LeadingNumber(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber("-" + huge + ".5"), -std::numeric_limits<double>::infinity());
    // The value is 1e-401, below the smallest double above zero, about 4.9e-324.
    EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
}

}  // namespace
}  // namespace testing_support
