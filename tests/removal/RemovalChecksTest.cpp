/*
 * Checks which entries CheckRemovalEntries refuses before a run, and with which title and prompt.
 * A table pairs the action, the two selection boxes and the percentage text with the expected
 * title, and a second test compares the prompts. An empty result from the check means that the
 * request is accepted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RemovalChecks.h"

namespace testing_support {
namespace {

using removal::CheckRemovalEntries;
using removal::RemovalAction;
using removal::RemovalRequest;

constexpr const char* Missing = "Missing Percentage";
constexpr const char* Invalid = "Invalid Percentage";
constexpr const char* NoSelection = "Cannot Remove All FP";

struct CheckCase {
    RemovalAction action;
    bool checkAircraft;
    bool checkRegion;
    const char* proba;
    const char* refusedWith;  // the title, or nullptr when accepted
};

// The percentage is judged for Fix and Percent, the selection for Remove. So an empty percentage
// gives the missing title for Percent with no box set, while Remove with the same entries gets the
// selection title.
TEST(RemovalChecks, RefuseInTheirOrder) {
    const auto Fix = RemovalAction::Fix;
    const auto Percent = RemovalAction::Percent;
    const auto Remove = RemovalAction::Remove;
    // 309 nines make a number just under 1e309, past the largest double of about 1.8e308. The
    // string must outlive the table, which keeps only its c_str() pointer.
    const std::string beyondDoublePrecision(309, '9');
    const std::vector<CheckCase> cases = {
        {Fix, true, true, "", Missing},
        {Percent, false, false, "", Missing},
        {Fix, true, true, "0", nullptr},
        {Fix, true, true, "100", nullptr},
        {Percent, true, true, "50", nullptr},
        {Fix, true, true, "101", Invalid},
        {Fix, true, true, "-1", Invalid},
        {Percent, true, true, "50.5", Invalid},
        {Fix, true, true, beyondDoublePrecision.c_str(), Invalid},
        {Fix, true, true, "50.0", nullptr},
        {Fix, true, true, " 35", nullptr},
        {Fix, true, true, "35abc", nullptr},
        {Fix, true, true, "-0", nullptr},
        // Read as 0 by the leading number, but not a number that was typed.
        {Fix, true, true, "abc", Invalid},
        {Percent, true, true, "   ", Invalid},
        {Fix, true, true, "-", Invalid},
        // A percentage run over all flight plans needs no selection.
        {Fix, false, false, "20", nullptr},
        // The percentage box is not looked at for a removal.
        {Remove, true, false, "", nullptr},
        {Remove, false, true, "abc", nullptr},
        {Remove, false, false, "20", NoSelection},
        {Remove, false, false, "", NoSelection},
    };
    for (const auto& c : cases) {
        RemovalRequest request;
        request.action = c.action;
        request.checkAircraft = c.checkAircraft;
        request.checkRegion = c.checkRegion;
        request.proba = c.proba;
        const auto refused = CheckRemovalEntries(request);
        SCOPED_TRACE(testing::Message()
                     << "proba '" << c.proba << "' action " << static_cast<int>(c.action)
                     << " boxes " << c.checkAircraft << c.checkRegion);
        if (c.refusedWith == nullptr) {
            // The title after << is read only when the expectation fails, so an empty result is
            // not dereferenced here.
            EXPECT_FALSE(refused.has_value()) << refused->title;
        } else {
            // Must be an ASSERT: the next line dereferences the result.
            ASSERT_TRUE(refused.has_value());
            EXPECT_EQ(refused->title, c.refusedWith);
        }
    }
}

// One request is changed step by step. The "200" is still in it when the action becomes Remove,
// yet the selection prompt comes, as a removal does not look at the percentage.
TEST(RemovalChecks, ShowTheirPrompts) {
    RemovalRequest request;
    request.action = RemovalAction::Fix;
    EXPECT_EQ(CheckRemovalEntries(request)->prompt, "Flightplan percentage required");
    request.proba = "200";
    EXPECT_EQ(CheckRemovalEntries(request)->prompt, "Percentage must be an integer (0 - 100)");
    request.action = RemovalAction::Remove;
    EXPECT_EQ(CheckRemovalEntries(request)->prompt,
              "At least one aircraft or one region must be selected");
}

}  // namespace
}  // namespace testing_support
