/*
 * Checks which entries the Proceed and Flight Removal buttons accept, and with what counts or
 * refusal. Each row of one table describes the boxes, region, mode and button; Stored turns it
 * into a SharedState, Check calls the function for that button, and the loop compares the verdict
 * with the row. Rows with several mistakes at once fix the order of the checks, since only one
 * refusal comes back.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "EntryChecks.h"

namespace testing_support {
namespace {

using entries::EntryCounts;
using entries::EntryVerdict;
using platform::RefusedEntry;

// The rows point at these objects, and both texts are compared in full, so a message reworded in
// the checks has to be reworded here too.
const RefusedEntry Sequence{"Entries must be consecutive", "Wrong Sequence"};
const RefusedEntry Region{"Region should be 1 to 4 letter of the ICAO code", "Invalid Region"};
const RefusedEntry Range{"Aircraft numbers must be from 1 to 9999", "Invalid AC#"};
const RefusedEntry Digits{"Replacement aircraft must be typed as digits only", "Invalid AC#"};
const RefusedEntry BothSides{"At least one valid aircraft is needed on both sides!", "Invalid AC#"};

enum class Button { Proceed, FlightRemoval };
enum class Mode { Direct, Random };

struct EntryCase {
    const char* name;
    Button button;
    // An empty string stands for an empty box: {"30", "", "31"} fills boxes 1 and 3 and leaves a
    // gap at 2. Boxes past the end of the vector are not set.
    std::vector<std::string> aci;  // from the first box on, as stored
    std::vector<std::string> aco;
    std::string region;
    Mode mode;
    const RefusedEntry* refused;  // nullptr when the click moves on with the counts
    // Compared only when refused is nullptr; the zeros in refused rows are placeholders.
    int aciCount;
    int acoCount;
};

// Slot i of a list holds the i-th box, slot 0 stays empty.
SharedState Stored(const EntryCase& c) {
    SharedState state;
    // The vector counts from 0 and the boxes from 1, hence the shift by one.
    for (std::size_t i = 0; i < c.aci.size(); ++i) state.AciList[i + 1] = c.aci[i];
    for (std::size_t i = 0; i < c.aco.size(); ++i) state.AcoList[i + 1] = c.aco[i];
    state.Region = c.region;
    state.DirectMode = c.mode == Mode::Direct;
    return state;
}

// The same row layout serves both buttons, so a pair of rows that differ in the button shows where
// the two checks part.
EntryVerdict Check(const EntryCase& c) {
    const SharedState state = Stored(c);
    return c.button == Button::Proceed ? entries::CheckProceed(state)
                                       : entries::CheckFlightRemoval(state);
}

// Wrong sequence is reported before a bad region or number, a bad region before the number range,
// and the range before both the digits rule and the need for aircraft on both sides. Moving a
// check changes which message the user sees, and the rows with two mistakes catch that.
TEST(EntryChecks, RefuseInTheirOrderOrCount) {
    const auto Proceed = Button::Proceed;
    const auto Removal = Button::FlightRemoval;
    const auto Direct = Mode::Direct;
    const auto Random = Mode::Random;
    // A side on which no box is filled. Proceed refuses it on either side, while Removal accepts
    // it and counts 0.
    const std::vector<std::string> none;
    // Removal ignores the replacement side: a gap or letters there pass, and its count stays 0.
    // For Proceed, Direct cuts both counts to the smaller, so 3 against 1 gives 1 and 1, while
    // Random keeps 3 and 1. A blank counts as a filled box, so {" ", "30"} fails on range and not
    // on sequence. The digits rule binds replacements only: " 30" and "45A" are accepted as
    // replaced aircraft, yet " 1102" and "1102X" are refused as replacements.
    const std::vector<EntryCase> cases = {
        {"all empty, Proceed", Proceed, none, none, "", Direct, &BothSides, 0, 0},
        {"all empty, Removal", Removal, none, none, "LP", Direct, nullptr, 0, 0},
        {"first box empty", Proceed, {"", "30"}, {"1102"}, "", Direct, &Sequence, 0, 0},
        {"first box empty, Removal", Removal, {"", "30"}, none, "", Direct, &Sequence, 0, 0},
        {"gap in the middle", Proceed, {"30", "", "31"}, {"1102"}, "", Direct, &Sequence, 0, 0},
        {"gap before the last box",
         Proceed,
         {"30", "31", "32", "33", "34", "35", "", "37"},
         {"1102"},
         "",
         Random,
         &Sequence,
         0,
         0},
        {"eight boxes",
         Proceed,
         {"30", "31", "32", "33", "34", "35", "36", "37"},
         {"1102", "1103", "1104", "1105", "1106", "1107", "1108", "1109"},
         "",
         Direct,
         nullptr,
         8,
         8},
        {"gap in replacements", Proceed, {"30"}, {"1102", "", "1103"}, "", Direct, &Sequence, 0, 0},
        {"gap in replacements, Removal",
         Removal,
         {"30"},
         {"1102", "", "1103"},
         "",
         Direct,
         nullptr,
         1,
         0},
        {"a blank fills a box", Proceed, {" ", "30"}, {"1102"}, "", Direct, &Range, 0, 0},
        {"gap and long region: sequence first",
         Proceed,
         {"30", "", "31"},
         {"1102"},
         "LPPTXX",
         Direct,
         &Sequence,
         0,
         0},
        {"gap and no number: sequence first",
         Proceed,
         {"abc", "", "31"},
         {"1102"},
         "",
         Direct,
         &Sequence,
         0,
         0},
        {"long region before the two sides", Proceed, none, none, "LPPTX", Direct, &Region, 0, 0},
        {"long region, Removal", Removal, none, none, "LPPTX", Direct, &Region, 0, 0},
        {"long region before the range", Proceed, {"abc"}, none, "LPPTX", Direct, &Region, 0, 0},
        {"region of four", Proceed, {"30"}, {"1102"}, "LPPT", Direct, nullptr, 1, 1},
        {"region of four, Removal", Removal, {"30"}, none, "LPPT", Direct, nullptr, 1, 0},
        {"9999 is an aircraft", Proceed, {"9999"}, {"9999"}, "", Direct, nullptr, 1, 1},
        {"10000 refused", Proceed, {"10000"}, {"1102"}, "", Direct, &Range, 0, 0},
        {"0 refused", Proceed, {"30"}, {"0"}, "", Direct, &Range, 0, 0},
        {"-5 refused, Removal", Removal, {"-5"}, none, "", Direct, &Range, 0, 0},
        {"no number before the two sides", Proceed, {"abc"}, none, "", Direct, &Range, 0, 0},
        {"range before digits", Proceed, {"abc"}, {"11,02"}, "", Direct, &Range, 0, 0},
        {"unused replacement is still checked",
         Proceed,
         {"30"},
         {"1102", "x"},
         "",
         Direct,
         &Range,
         0,
         0},
        {"Removal reads no replacements",
         Removal,
         {"30"},
         {"abc", "11,02"},
         "",
         Direct,
         nullptr,
         1,
         0},
        {"replacement with a comma", Proceed, {"30"}, {"11,02"}, "", Direct, &Digits, 0, 0},
        {"replacement with a blank", Proceed, {"30"}, {" 1102"}, "", Direct, &Digits, 0, 0},
        {"replacement with a letter after it",
         Proceed,
         {"30"},
         {"1102X"},
         "",
         Random,
         &Digits,
         0,
         0},
        {"replacement with leading zeros", Proceed, {"30"}, {"0012"}, "", Direct, nullptr, 1, 1},
        {"replaced aircraft keeps its blank and letters",
         Proceed,
         {" 30", "45A"},
         {"1102", "1103"},
         "",
         Direct,
         nullptr,
         2,
         2},
        {"no replacement", Proceed, {"30"}, none, "", Direct, &BothSides, 0, 0},
        {"no replacement, Random", Proceed, {"30"}, none, "", Random, &BothSides, 0, 0},
        {"nothing to replace", Proceed, none, {"1102"}, "", Random, &BothSides, 0, 0},
        // Direct pairs box with box, so the longer side is cut to the shorter.
        {"Direct, more replaced", Proceed, {"30", "31", "45"}, {"1102"}, "", Direct, nullptr, 1, 1},
        {"Random, more replaced", Proceed, {"30", "31", "45"}, {"1102"}, "", Random, nullptr, 3, 1},
        {"Direct, more replacements",
         Proceed,
         {"30"},
         {"1102", "1103", "1104"},
         "",
         Direct,
         nullptr,
         1,
         1},
        {"Random, more replacements",
         Proceed,
         {"30"},
         {"1102", "1103", "1104"},
         "",
         Random,
         nullptr,
         1,
         3},
        {"Removal pairs nothing", Removal, {"30", "31"}, {"1102"}, "", Direct, nullptr, 2, 0},
    };
    for (const EntryCase& c : cases) {
        // Adds the row's name to a failure message, which would otherwise give only a line shared
        // by all rows.
        SCOPED_TRACE(c.name);
        const EntryVerdict verdict = Check(c);
        if (c.refused != nullptr) {
            const auto* refused = std::get_if<RefusedEntry>(&verdict);
            // A failed ASSERT leaves the whole test, so the pointer is not dereferenced when null,
            // but the rows after this one do not run either.
            ASSERT_NE(refused, nullptr);
            // Three of the refusals share the title "Invalid AC#", so only the prompt tells them
            // apart.
            EXPECT_EQ(refused->prompt, c.refused->prompt);
            EXPECT_EQ(refused->title, c.refused->title);
        } else {
            const auto* counts = std::get_if<EntryCounts>(&verdict);
            // The streamed part is evaluated only on failure, when the verdict holds no counts; it
            // then prints the unexpected refusal.
            ASSERT_NE(counts, nullptr) << std::get<RefusedEntry>(verdict).prompt;
            // The counts are compared separately, so a row that cuts or ignores the wrong side
            // shows which of the two is off.
            EXPECT_EQ(counts->aciCount, c.aciCount);
            EXPECT_EQ(counts->acoCount, c.acoCount);
        }
    }
}

}  // namespace
}  // namespace testing_support
