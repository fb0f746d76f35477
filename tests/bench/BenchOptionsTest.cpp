/*
 * Checks how an argument list becomes BenchOptions under a CommandSyntax, and how typed entries
 * are upper-cased and turned into aircraft keys. The refused lists run as one parameterized test
 * against the shared Percent syntax, each naming the exact message expected; the accepted list is
 * parsed once and then queried.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchOptions.h"
#include "ScreenEntries.h"

namespace testing_support {
namespace {

using bench::AircraftKeys;
using bench::BenchOptions;
using bench::CommandSyntax;
using bench::UpperCased;
using ::testing::ThrowsMessage;

// Here file must be given, and fix and around form a choice of which exactly one is needed. An
// empty second string marks an option that takes no value, as no-region does.
const CommandSyntax Percent{{{"file", "F", "", true},
                             {"region", "R", ""},
                             {"no-region", "", ""},
                             {"fix", "N", ""},
                             {"around", "N", ""}},
                            {{{"fix", "around"}, true}}};

struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class RefusedOptionsTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptionsTest, NamesWhatIsWrong) {
    const RefusedCase& c = GetParam();
    // ThrowsMessage with a plain string compares the whole message, so any change of wording in
    // Parse fails here.
    EXPECT_THAT([&] { BenchOptions::Parse(c.arguments, Percent); },
                ThrowsMessage<std::invalid_argument>(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOptionsTest,
    ::testing::Values(
        RefusedCase{"BothOfAChoice",
                    {"--file", "f", "--fix", "3", "--around", "50"},
                    "--fix and --around exclude each other"},
        RefusedCase{"NoneOfANeededChoice", {"--file", "f"}, "one of --fix, --around is needed"},
        RefusedCase{
            "Unknown", {"--file", "f", "--fix", "3", "--aci", "30"}, "unknown option --aci"},
        RefusedCase{"NotAnOption", {"--file", "f", "3"}, "unknown option 3"},
        RefusedCase{"ValueLeftOutAtTheEnd", {"--fix", "3", "--file"}, "--file needs a value"},
        RefusedCase{"RequiredLeftOut", {"--fix", "3"}, "missing --file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BenchOptionsTest, TakesTheNextArgumentAsTheValueOfAnOptionThatHasOne) {
    const BenchOptions options =
        BenchOptions::Parse(std::vector<std::string>{"--region", "--no-region", "--file", "f",
                                                     "--no-region", "--fix", "3"},
                            Percent);
    // The first --no-region is taken as the value of --region although it looks like an option;
    // only the second one sets the flag.
    EXPECT_EQ(options.Value("region"), "--no-region");
    EXPECT_EQ(options.Value("file"), "f");
    EXPECT_TRUE(options.Has("no-region"));
    EXPECT_EQ(options.ValueOr("around", "none"), "none");
}

TEST(ScreenEntriesTest, UpperCasesTheEntriesAsTheScreensDo) {
    EXPECT_EQ(UpperCased("lp lppt 12ab"), "LP LPPT 12AB");
    // The empty entry between the two commas gives no key. Each key ends with a comma, so that
    // AC#30, cannot match the start of AC#300.
    EXPECT_EQ(AircraftKeys("30,,1102a"), (std::vector<std::string>{"AC#30,", "AC#1102A,"}));
}

}  // namespace
}  // namespace testing_support
