/*
 * Runs whole batch replacements through RunReplacement on real files in a temporary folder, and
 * checks the returned count, the saved text and what the display was shown. The fixture turns bare
 * aircraft numbers into requests and supplies a display that logs its events as text, along with a
 * scripted source of random numbers. Several tests hook into the display's pauses to make
 * something happen in mid-run, such as a write by another process or a thrown exception. Large
 * inputs are checked against EditedInPlace, a simple model of the same rule.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "BlockList.h"
#include "ConcurrentWriter.h"
#include "LineScan.h"
#include "PlanError.h"
#include "PlanLines.h"
#include "RecordingDisplay.h"
#include "ReplacementRun.h"
#include "RunAbandoned.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

using replacement::ReplacementRequest;
using replacement::RunReplacement;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using Events = std::vector<std::string>;

// A run that draws more than scripted fails.
constexpr auto Strict = ScriptedRandom::WhenSpent::Fail;

// The comma belongs to the key: "30" becomes "AC#30,", which cannot match the start of "AC#300,".
std::vector<std::string> Keys(const std::vector<std::string>& numbers) {
    std::vector<std::string> keys;
    for (const auto& number : numbers) keys.push_back("AC#" + number + ",");
    return keys;
}

class ReplacementRunTest : public ::testing::Test {
  protected:
    // The request takes direct before complete, the reverse of the parameters here. Both are bool,
    // so a mix-up would still compile and quietly test the wrong mode.
    ReplacementRequest Request(const std::vector<std::string>& replaced,
                               const std::vector<std::string>& replacements,
                               const std::string& region = "", bool complete = true,
                               bool direct = true) const {
        return {Keys(replaced), Keys(replacements), direct, complete, region, plans_.Path()};
    }

    std::int64_t Run(const ReplacementRequest& request) { return Run(request, display_); }
    std::int64_t Run(const ReplacementRequest& request, RecordingDisplay& display) {
        return RunReplacement(request, display, random_);
    }

    // Has to stay ahead of plans_, whose initializer asks it for a path; members are built in the
    // order they are declared.
    TempFolder folder_;
    AgedFile plans_{folder_.Path("plans.txt")};
    RecordingDisplay display_;
    // The script is empty, so a test that leaves it as it is also shows that its run draws no
    // random number. Tests of random pairing assign a new script first.
    ScriptedRandom random_{{}, Strict};
};

// One block and one listed aircraft make a single step of progress, so the bar goes from 0%
// straight to 100%.
TEST_F(ReplacementRunTest, ShowsEveryStepWithItsExactTextAndPause) {
    plans_.Write(ReplacementLine("AC#30", {"LPPT"}));
    EXPECT_EQ(Run(Request({"30"}, {"1102"})), 1);
    // The order counts as much as the text: the replacement is counted and paused for before the
    // progress moves, and the saved status comes after the saving one. The leading spaces are part
    // of the expected texts.
    const Events expected = {"status:   Preparing FlightPlan File",
                             "run labels:shown",
                             "count:0",
                             "progress:0%",
                             "pause:0.1",
                             "status:Batch Replacement in Progress",
                             "pause:0.01",
                             "count:1",
                             "pause:0.01",
                             "progress:100%",
                             "pause:0.01",
                             "status:       Saving FlightPlans...",
                             "pause:0.01",
                             "status:           FlightPlans Saved",
                             "pause:0.01"};
    EXPECT_EQ(display_.log, expected);
    // The generator is reseeded once even though direct pairing draws nothing from it.
    EXPECT_EQ(random_.reseeds, 1);
}

TEST_F(ReplacementRunTest, ScopeDecidesWhichAirportsCount) {
    const std::string plans =
        ReplacementLine("AC#30", {"LPPT", "EGLL"}, {.registration = "1"}) +  // first airport in LP
        ReplacementLine("AC#30", {"EGLL", "LPFR"}, {.registration = "2"}) +  // a later one in LP
        ReplacementLine("AC#30", {"EGLL", "KJFK"}, {.registration = "3"}) +  // none in LP
        ReplacementLine("AC#31", {"LPPT", "LPFR"}, {.registration = "4"});   // not listed
    struct Case {
        bool complete;
        std::string expected;
        std::int64_t count;
    };
    const Case cases[] = {
        {true,
         ReplacementLine("AC#1102", {"LPPT", "EGLL"}, {.registration = "1"}) +
             ReplacementLine("AC#1102", {"EGLL", "LPFR"}, {.registration = "2"}) +
             ReplacementLine("AC#30", {"EGLL", "KJFK"}, {.registration = "3"}) +
             ReplacementLine("AC#31", {"LPPT", "LPFR"}, {.registration = "4"}),
         2},
        {false,
         ReplacementLine("AC#1102", {"LPPT", "EGLL"}, {.registration = "1"}) +
             ReplacementLine("AC#30", {"EGLL", "LPFR"}, {.registration = "2"}) +
             ReplacementLine("AC#30", {"EGLL", "KJFK"}, {.registration = "3"}) +
             ReplacementLine("AC#31", {"LPPT", "LPFR"}, {.registration = "4"}),
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.complete ? "Complete" : "Partial");
        // The previous case saved its result into this file, so the starting text has to be
        // written again.
        plans_.Write(plans);
        RecordingDisplay display;
        EXPECT_EQ(Run(Request({"30"}, {"1102"}, "LP", c.complete), display), c.count);
        EXPECT_EQ(plans_.Read(), c.expected);
        EXPECT_EQ(display.Values("count").back(), std::to_string(c.count));
        EXPECT_EQ(display.Values("status").back(), "           FlightPlans Saved");
    }
}

// Matching ignores case, but what is written is the replacement key as the request spells it, so
// no lower case survives in the edited keys.
TEST_F(ReplacementRunTest, KeyInLowerCaseIsReplacedByTheKeyAsListed) {
    plans_.Write(ReplacementLine("ac#30", {"LPPT"}) + ReplacementLine("Ac#30", {"EGLL"}));
    EXPECT_EQ(Run(Request({"30"}, {"1102"})), 2);
    EXPECT_EQ(plans_.Read(),
              ReplacementLine("AC#1102", {"LPPT"}) + ReplacementLine("AC#1102", {"EGLL"}));
}

TEST_F(ReplacementRunTest, NothingToReplaceLeavesTheFileUntouched) {
    const std::string plans =
        ReplacementLine("AC#31", {"LPPT"}) + ReplacementLine("AC#300", {"LPPT"});
    plans_.Write(plans);
    EXPECT_EQ(Run(Request({"30"}, {"1102"})), 0);
    EXPECT_EQ(plans_.Read(), plans);
    // Equal text alone would not show this, since a save of the same bytes would read back the
    // same.
    EXPECT_FALSE(plans_.Rewritten());
    EXPECT_EQ(display_.Values("count").back(), "0");
    EXPECT_EQ(display_.Values("status").back(), "     No Replacement Performed");
    EXPECT_EQ(display_.log.back(), "pause:0.01");
}

// An empty text still counts as one block, so progress has a step to take and reaches 100% with no
// division by zero blocks.
TEST_F(ReplacementRunTest, EmptyFileIsOneEmptyBlockWithNothingToReplace) {
    plans_.Write("");
    EXPECT_EQ(Run(Request({"30"}, {"1102"})), 0);
    EXPECT_EQ(display_.Values("progress"), (Events{"0%", "100%"}));
    EXPECT_EQ(display_.Values("status").back(), "     No Replacement Performed");
    EXPECT_EQ(plans_.Read(), "");
    EXPECT_FALSE(plans_.Rewritten());
}

// With three keys the draws give 1, 2.02, just above 3, 2.5 and just below 4, which pick keys 1,
// 2, 3, 2 and 3. The script holds exactly five numbers, so a sixth draw would fail the test, and a
// single draw shared by the five lines would give them one common key.
TEST_F(ReplacementRunTest, RandomPairingDrawsAnewForEveryReplacement) {
    std::string plans;
    for (int i = 0; i < 5; ++i)
        plans += ReplacementLine("AC#30", {"LPPT"}, {.registration = std::to_string(i)});
    plans_.Write(plans);
    // floor(3 r + 1), formed in double: the float nearest 2/3 times 3 lies
    // just above 2, so it picks the third key.
    random_ = ScriptedRandom({0.0f, 0.34f, 2.0f / 3.0f, 0.5f, 0.99999994f}, Strict);
    EXPECT_EQ(Run(Request({"30"}, {"1102", "1103", "1104"}, "", true, false)), 5);
    EXPECT_EQ(plans_.Read(), ReplacementLine("AC#1102", {"LPPT"}, {.registration = "0"}) +
                                 ReplacementLine("AC#1103", {"LPPT"}, {.registration = "1"}) +
                                 ReplacementLine("AC#1104", {"LPPT"}, {.registration = "2"}) +
                                 ReplacementLine("AC#1103", {"LPPT"}, {.registration = "3"}) +
                                 ReplacementLine("AC#1104", {"LPPT"}, {.registration = "4"}));
    // The generator is seeded once for the run, not again at each replacement. The count starts
    // afresh because random_ was assigned a new object above.
    EXPECT_EQ(random_.reseeds, 1);
}

TEST_F(ReplacementRunTest, RandomIndexIsFormedInDoublePrecision) {
    struct Case {
        int replacements;
        float r;
        int picked;  // 1-based
    };
    // With eight keys and the largest draw below 1, single precision would
    // round 8 r + 1 up to 9, past the last key.
    const Case cases[] = {{8, 0.99999994f, 8}, {8, 0.125f, 2}, {8, 0.0f, 1}, {1, 0.99999994f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        plans_.Write(ReplacementLine("AC#30", {"LPPT"}));
        std::vector<std::string> numbers;
        // Key number p, counted from 1, is 1101 + p, so the expected text follows from picked:
        // with eight keys the last one is 1109.
        for (int i = 0; i < c.replacements; ++i) numbers.push_back(std::to_string(1102 + i));
        random_ = ScriptedRandom({c.r}, Strict);
        EXPECT_EQ(Run(Request({"30"}, numbers, "", true, false)), 1);
        EXPECT_EQ(plans_.Read(),
                  ReplacementLine("AC#" + std::to_string(1101 + c.picked), {"LPPT"}));
    }
}

// Aircraft are handled in list order, and a later one sees the edits of those before it. The first
// pair turns two lines from 10 into 20; the second then finds three lines with 20 and turns them
// into 30. That makes 2 + 3 = 5 replacements on three lines.
TEST_F(ReplacementRunTest, ChainedPairsReplaceAndCountTwice) {
    plans_.Write(ReplacementLine("AC#10", {"LPPT"}, {.registration = "1"}) +
                 ReplacementLine("AC#20", {"LPPT"}, {.registration = "2"}) +
                 ReplacementLine("AC#10", {"EGLL"}, {.registration = "3"}));
    EXPECT_EQ(Run(Request({"10", "20"}, {"20", "30"})), 5);
    EXPECT_EQ(plans_.Read(), ReplacementLine("AC#30", {"LPPT"}, {.registration = "1"}) +
                                 ReplacementLine("AC#30", {"LPPT"}, {.registration = "2"}) +
                                 ReplacementLine("AC#30", {"EGLL"}, {.registration = "3"}));
}

TEST_F(ReplacementRunTest, ProgressRisesOverBlocksAndAircraft) {
    // Lines of 100 characters: 25,000 characters cut into three blocks.
    std::string line = "AC#77," + std::string(92, 'x') + "\r\n";
    std::string plans;
    for (int i = 0; i < 250; ++i) plans += line;
    plans_.Write(plans);
    Run(Request({"30", "31"}, {"1102", "1103"}));
    // Three blocks times two aircraft make six steps, and the percentages are cut, not rounded: 4
    // of 6 is 66.67 and shows as 66%. Neither aircraft occurs in the text, so progress moves on
    // without any replacement.
    EXPECT_EQ(display_.Values("progress"),
              (Events{"0%", "16%", "33%", "50%", "66%", "83%", "100%"}));
}

// The text as the plain rule gives it: every block edited in place,
// aircraft after aircraft.
std::string EditedInPlace(const std::string& text, const ReplacementRequest& request,
                          std::int64_t& count) {
    // The count is added to and not reset here, so the caller starts it at zero. Keys are paired
    // by position, which makes this a model of direct pairing only.
    flightplans::BlockList blocks = flightplans::CutIntoBlocks(text);
    // The aircraft loop must be the outer one: a key written for one aircraft can be the key
    // looked for by a later one, in whichever block it stands.
    for (std::size_t j = 0; j < request.replacedKeys.size(); ++j) {
        const std::string& key = request.replacedKeys[j];
        for (auto& block : blocks) {
            flightplans::ScanBlock(
                block, key, request.region, request.completeMode, [&](std::size_t lineStart) {
                    // The text may hold the key in another case but with the same length, so
                    // key.size() covers exactly the matched part. The edit is made on the very
                    // string that was handed to ScanBlock, and may change its length.
                    block.replace(lineStart, key.size(), request.replacementKeys[j]);
                    ++count;
                });
        }
    }
    std::string joined;
    for (const auto& block : blocks) joined += block;
    return joined;
}

TEST_F(ReplacementRunTest, LargeFilesOfEveryShapeComeOutAsThePlainRuleGives) {
    // Stretches of several megabytes that change, between stretches that do
    // not, and a file that is one block, whose text as read is given back
    // while the run goes on.
    const std::size_t mebibyte = std::size_t{1} << 20;
    // Repeats the aircraft in turn until the text has at least the given size, so it may run over
    // by part of a line. The running registration makes lines differ, so text put in the wrong
    // place would show up in the comparison.
    const auto stretch = [](const std::vector<std::string>& aircraft, std::size_t bytes,
                            const std::string& lineEnd) {
        std::string text;
        for (int i = 0; text.size() < bytes; ++i) {
            text += ReplacementLine(aircraft[i % aircraft.size()], {"EGLL", "LPPT"},
                                    {.registration = std::to_string(i), .end = lineEnd});
        }
        return text;
    };
    // Half of these lines change, one aircraft of them being matched across case; AC#77 and AC#32
    // are not in the request.
    const std::vector<std::string> changing = {"AC#30", "ac#31", "AC#77", "AC#32"};
    const std::vector<std::string> unchanged = {"AC#77"};
    // Fewer keys in the one block, whose every walk looks for a CR to its end.
    std::vector<std::string> sparse(40, "AC#77");
    // Two lines in forty change, and they lie evenly apart, twenty lines from each other.
    sparse[0] = "AC#30";
    sparse[20] = "AC#31";
    // Short lines whose keys grow by a third: the edited text outgrows the
    // room before the text, and the blocks from there on take copies.
    std::string growing;
    while (growing.size() < 6 * mebibyte) growing += "AC#30,,,,,,,,,,LP\r\nAC#77,,,,,,,,,,LP\r\n";
    // Together with the request below this holds a chain: AC#30 becomes AC#1102, which the third
    // pair turns into AC#7. Such lines first grow by two characters and then end up one shorter
    // than they began, and they count twice.
    const std::vector<std::string> replacedBy = {"1102", "1103", "7"};
    const struct {
        std::string text;
        std::vector<std::string> replacements;
    } cases[] = {
        {stretch(changing, 3 * mebibyte, "\r\n") + stretch(unchanged, 3 * mebibyte, "\r\n") +
             stretch(changing, 5 * mebibyte, "\r\n"),
         replacedBy},
        {stretch(sparse, 5 * mebibyte, ";") + "\r\n", replacedBy},
        {growing, {"77777777777777", "1103", "7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        plans_.Write(c.text);
        const ReplacementRequest request = Request({"30", "31", "1102"}, c.replacements);
        std::int64_t expectedCount = 0;
        // The model works on the text in memory and not on the file, so it does not depend on
        // whether the run has saved yet.
        const std::string expected = EditedInPlace(c.text, request, expectedCount);
        EXPECT_EQ(Run(request), expectedCount);
        // Compared as a bool so that a failure does not print megabytes of text.
        EXPECT_TRUE(plans_.Read() == expected);
    }
}

TEST_F(ReplacementRunTest, SecondStartWorksOnTheSavedFile) {
    plans_.Write(ReplacementLine("AC#30", {"LPPT"}) + ReplacementLine("AC#31", {"LPPT"}));
    EXPECT_EQ(Run(Request({"30"}, {"31"})), 1);
    const std::string saved =
        ReplacementLine("AC#31", {"LPPT"}) + ReplacementLine("AC#31", {"LPPT"});
    EXPECT_EQ(plans_.Read(), saved);
    // A display of its own keeps the events of the first run out of the checks on the second.
    RecordingDisplay second;
    EXPECT_EQ(Run(Request({"30"}, {"31"}), second), 0);
    EXPECT_EQ(second.Values("count"), Events{"0"});
    EXPECT_EQ(second.Values("status").back(), "     No Replacement Performed");
    EXPECT_EQ(plans_.Read(), saved);
}

// Whether to save is decided by the number of replacements, not by whether the text differs. A key
// replaced by itself counts as one, so the file is written although its content stays the same.
TEST_F(ReplacementRunTest, ReplacementBySameKeyIsCountedAndSaved) {
    const std::string plans = ReplacementLine("AC#30", {"LPPT"});
    plans_.Write(plans);
    EXPECT_EQ(Run(Request({"30"}, {"30"})), 1);
    EXPECT_EQ(plans_.Read(), plans);
    EXPECT_TRUE(plans_.Rewritten());
}

// No test text is written here, so the path names a file that does not exist. The run stops at its
// first status, and the empty folder shows that neither the file nor a temporary one was made.
TEST_F(ReplacementRunTest, FileDeletedAfterItWasChosenFailsAndCreatesNothing) {
    EXPECT_THAT([&] { Run(Request({"30"}, {"1102"})); },
                ThrowsMessage<flightplans::PlanError>(HasSubstr(plans_.Path())));
    EXPECT_TRUE(folder_.Names().empty());
    EXPECT_EQ(display_.Values("status"), Events{"   Preparing FlightPlan File"});
}

TEST_F(ReplacementRunTest, FileWithLineFeedsAloneIsRefusedAndLeftAlone) {
    const std::string plans =
        "AC#30,N1,50%,WEEK,IFR,09:00:00,10:35:00,250,F,1234,LPPT\n"
        "AC#30,N2,50%,WEEK,IFR,09:00:00,10:35:00,250,F,1234,LPPT\n";
    plans_.Write(plans);
    EXPECT_THROW(Run(Request({"30"}, {"1102"})), flightplans::PlanError);
    EXPECT_EQ(plans_.Read(), plans);
    EXPECT_FALSE(plans_.Rewritten());
    // The plans file being alone in the folder shows that the refused run left no temporary file
    // behind.
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"plans.txt"});
}

// Another program writes the file while the run pauses: the run must not
// put its text, made from what it read, over that program's.
TEST_F(ReplacementRunTest, FileChangedByAnotherProgramDuringTheRunIsLeftAsThatProgramWroteIt) {
    const std::string plans =
        ReplacementLine("AC#30", {"LPPT"}) + ReplacementLine("AC#30", {"EGLL"});
    const std::string appended = ReplacementLine("AC#31", {"KJFK"});
    // In the pause right after the reading, and in the one right before the save.
    const std::string lastShown[] = {"status:Batch Replacement in Progress",
                                     "status:       Saving FlightPlans..."};
    for (const auto& last : lastShown) {
        SCOPED_TRACE(last);
        plans_.Write(plans);
        RecordingDisplay display;
        // Keeps the hook from writing twice, and lets the check below prove that the chosen pause
        // was reached at all.
        bool appendedOnce = false;
        display.onPause = [&](double) {
            // The pause is already the last entry of the log when the hook is called, so what was
            // shown before it stands second from the end.
            if (display.log[display.log.size() - 2] == last && !appendedOnce) {
                appendedOnce = true;
                EXPECT_TRUE(AppendInChildProcess(plans_.Path(), appended));
            }
        };
        EXPECT_THAT([&] { Run(Request({"30"}, {"1102"}), display); },
                    ThrowsMessage<flightplans::PlanError>(
                        "Cannot save the flight plans file " + plans_.Path() +
                        ": another program changed it during the run; it is left as that "
                        "program wrote it"));
        EXPECT_TRUE(appendedOnce);
        EXPECT_EQ(plans_.Read(), plans + appended);
        EXPECT_EQ(folder_.Names(), std::vector<std::string>{"plans.txt"});
        // The change is reported at the save in both cases. A write that comes right after the
        // reading does not stop the run early; it still goes through the replacements.
        EXPECT_EQ(display.Values("status").back(), "       Saving FlightPlans...");
    }
}

// 40,000 lies above 32,767, the largest value of a signed 16-bit integer, so a narrower counter on
// the way to the result or the display would show a wrong number.
TEST_F(ReplacementRunTest, CountGoesPastSixteenBits) {
    std::string plans;
    for (int i = 0; i < 40000; ++i)
        plans += ReplacementLine("AC#30", {"LPPT"}, {.registration = std::to_string(i)});
    plans_.Write(plans);
    EXPECT_EQ(Run(Request({"30"}, {"1102"})), 40000);
    EXPECT_EQ(display_.Values("count").back(), "40000");
    const std::string saved = plans_.Read();
    EXPECT_EQ(saved.find("AC#30,"), std::string::npos);
    // "AC#30," becomes "AC#1102,", two characters longer, on each of the 40,000 lines. The size
    // thus shows that nothing else was added or lost.
    EXPECT_EQ(saved.size(), plans.size() + 2 * 40000);
}

// The display ends the run by throwing from a pause. RunAbandoned must come out of the run under
// its own type, not turned into a PlanError as a lack of memory is.
TEST_F(ReplacementRunTest, AbandonedRunWritesNothingMoreAndShowsNothingMore) {
    const std::string plans =
        ReplacementLine("AC#30", {"LPPT"}) + ReplacementLine("AC#30", {"EGLL"});
    // Left during the first replacement's pause, and during the pause
    // right before the save.
    const std::string lastShown[] = {"count:1", "status:       Saving FlightPlans..."};
    for (const auto& last : lastShown) {
        SCOPED_TRACE(last);
        plans_.Write(plans);
        RecordingDisplay display;
        display.onPause = [&](double) {
            if (display.log.size() >= 2 && display.log[display.log.size() - 2] == last) {
                throw flightplans::RunAbandoned{};
            }
        };
        EXPECT_THROW(Run(Request({"30"}, {"1102"}), display), flightplans::RunAbandoned);
        // The interrupted pause is still the last entry, so nothing was shown after the exception,
        // not even a closing status.
        EXPECT_EQ(display.log[display.log.size() - 2], last);
        EXPECT_EQ(plans_.Read(), plans);
        EXPECT_FALSE(plans_.Rewritten());
        EXPECT_EQ(folder_.Names(), std::vector<std::string>{"plans.txt"});
    }
}

// The exception is thrown from a pause after the first replacement, which stands in for an
// allocation failing in mid-edit. The run has to turn it into a PlanError naming the file, and
// must do so before anything is saved.
TEST_F(ReplacementRunTest, RunningOutOfMemoryFailsWithThePath) {
    const std::string plans = ReplacementLine("AC#30", {"LPPT"});
    plans_.Write(plans);
    display_.onPause = [&](double) {
        if (display_.log[display_.log.size() - 2] == "count:1") throw std::bad_alloc{};
    };
    EXPECT_THAT([&] { Run(Request({"30"}, {"1102"})); },
                ThrowsMessage<flightplans::PlanError>("Cannot edit the flight plans file " +
                                                      plans_.Path() + ": not enough memory"));
    EXPECT_EQ(plans_.Read(), plans);
    EXPECT_FALSE(plans_.Rewritten());
}

}  // namespace
}  // namespace testing_support
