#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "flightplans/PlanError.h"
#include "flightplans/RunAbandoned.h"
#include "replacement/ReplacementRun.h"
#include "tests/replacement/PlanLines.h"

namespace replacement {
namespace {

using replacement_testing::Plan;
using Events = std::vector<std::string>;

// Keeps every call in order; a test may hook the pauses.
class RecordingDisplay final : public ReplacementDisplay {
  public:
    void ShowStatus(const std::string& text) override { events.push_back("status:" + text); }
    void ShowRunLabels() override { events.push_back("labels"); }
    void ShowCount(std::int64_t count) override {
        const std::string digits = std::to_string(count);
        lastCount = digits;
        if (onCount) onCount();
        if (recordCounts) events.push_back("count:" + digits);
    }
    void ShowProgress(const std::string& percent) override {
        events.push_back("progress:" + percent);
    }
    void Pause(double seconds) override {
        events.push_back("pause:" + std::to_string(seconds));
        if (onPause) onPause();
    }

    Events Only(const std::string& prefix) const {
        Events picked;
        for (const auto& event : events) {
            if (event.rfind(prefix, 0) == 0) picked.push_back(event.substr(prefix.size()));
        }
        return picked;
    }

    Events events;
    std::string lastCount;
    bool recordCounts = true;
    std::function<void()> onPause;
    std::function<void()> onCount;
};

// Hands out the scripted draws in turn.
class ScriptedRandom final : public platform::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<float> draws = {}) : draws_(std::move(draws)) {}
    void ReseedFromClock() override { ++reseeds; }
    float NextUniform() override { return draws_.at(next_++); }
    int reseeds = 0;

  private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

std::vector<std::string> Keys(const std::vector<std::string>& numbers) {
    std::vector<std::string> keys;
    for (const auto& number : numbers) keys.push_back("AC#" + number + ",");
    return keys;
}

class ReplacementRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fpreplace-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = (folder_ / "plans.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Written with a modification time in the past, so that a rewrite shows.
    void WritePlans(const std::string& bytes) {
        std::ofstream(path_, std::ios::binary) << bytes;
        std::filesystem::last_write_time(
            path_, std::filesystem::last_write_time(path_) - std::chrono::hours(1));
        writtenAt_ = std::filesystem::last_write_time(path_);
    }
    std::string Plans() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool Rewritten() const { return std::filesystem::last_write_time(path_) != writtenAt_; }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    ReplacementRequest Request(const std::vector<std::string>& replaced,
                               const std::vector<std::string>& replacements,
                               const std::string& region = "", bool complete = true,
                               bool direct = true) const {
        return {Keys(replaced), Keys(replacements), direct, complete, region, path_};
    }

    std::int64_t Run(const ReplacementRequest& request) { return Run(request, display_); }
    std::int64_t Run(const ReplacementRequest& request, RecordingDisplay& display) {
        return RunReplacement(request, display, random_);
    }

    std::filesystem::path folder_;
    std::string path_;
    std::filesystem::file_time_type writtenAt_;
    RecordingDisplay display_;
    ScriptedRandom random_;
};

TEST_F(ReplacementRunTest, ShowsEveryStepWithItsExactTextAndPause) {
    WritePlans(Plan("AC#30", {"LPPT"}));
    EXPECT_EQ(Run(Request({"30"}, {"1102"})), 1);
    const Events expected = {"status:   Preparing FlightPlan File",
                             "labels",
                             "count:0",
                             "progress:0%",
                             "pause:0.100000",
                             "status:Batch Replacement in Progress",
                             "pause:0.010000",
                             "count:1",
                             "pause:0.010000",
                             "progress:100%",
                             "pause:0.010000",
                             "status:       Saving FlightPlans...",
                             "pause:0.010000",
                             "status:           FlightPlans Saved",
                             "pause:0.010000"};
    EXPECT_EQ(display_.events, expected);
    EXPECT_EQ(random_.reseeds, 1);
}

TEST_F(ReplacementRunTest, ScopeDecidesWhichAirportsCount) {
    const std::string plans = Plan("AC#30", {"LPPT", "EGLL"}, 1) +  // first airport in LP
                              Plan("AC#30", {"EGLL", "LPFR"}, 2) +  // a later one in LP
                              Plan("AC#30", {"EGLL", "KJFK"}, 3) +  // none in LP
                              Plan("AC#31", {"LPPT", "LPFR"}, 4);   // not listed
    struct Case {
        bool complete;
        std::string expected;
        std::int64_t count;
    };
    const Case cases[] = {
        {true,
         Plan("AC#1102", {"LPPT", "EGLL"}, 1) + Plan("AC#1102", {"EGLL", "LPFR"}, 2) +
             Plan("AC#30", {"EGLL", "KJFK"}, 3) + Plan("AC#31", {"LPPT", "LPFR"}, 4),
         2},
        {false,
         Plan("AC#1102", {"LPPT", "EGLL"}, 1) + Plan("AC#30", {"EGLL", "LPFR"}, 2) +
             Plan("AC#30", {"EGLL", "KJFK"}, 3) + Plan("AC#31", {"LPPT", "LPFR"}, 4),
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.complete ? "Complete" : "Partial");
        WritePlans(plans);
        RecordingDisplay display;
        EXPECT_EQ(Run(Request({"30"}, {"1102"}, "LP", c.complete), display), c.count);
        EXPECT_EQ(Plans(), c.expected);
        EXPECT_EQ(display.lastCount, std::to_string(c.count));
        EXPECT_EQ(display.Only("status:").back(), "           FlightPlans Saved");
    }
}

TEST_F(ReplacementRunTest, KeyInLowerCaseIsReplacedByTheKeyAsListed) {
    WritePlans(Plan("ac#30", {"LPPT"}) + Plan("Ac#30", {"EGLL"}));
    EXPECT_EQ(Run(Request({"30"}, {"1102"})), 2);
    EXPECT_EQ(Plans(), Plan("AC#1102", {"LPPT"}) + Plan("AC#1102", {"EGLL"}));
}

TEST_F(ReplacementRunTest, NothingToReplaceLeavesTheFileUntouched) {
    const std::string plans = Plan("AC#31", {"LPPT"}) + Plan("AC#300", {"LPPT"});
    WritePlans(plans);
    EXPECT_EQ(Run(Request({"30"}, {"1102"})), 0);
    EXPECT_EQ(Plans(), plans);
    EXPECT_FALSE(Rewritten());
    EXPECT_EQ(display_.lastCount, "0");
    EXPECT_EQ(display_.Only("status:").back(), "     No Replacement Performed");
    EXPECT_EQ(display_.events.back(), "pause:0.010000");
}

TEST_F(ReplacementRunTest, EmptyFileIsOneEmptyBlockWithNothingToReplace) {
    WritePlans("");
    EXPECT_EQ(Run(Request({"30"}, {"1102"})), 0);
    EXPECT_EQ(display_.Only("progress:"), (Events{"0%", "100%"}));
    EXPECT_EQ(display_.Only("status:").back(), "     No Replacement Performed");
    EXPECT_EQ(Plans(), "");
    EXPECT_FALSE(Rewritten());
}

TEST_F(ReplacementRunTest, RandomPairingDrawsAnewForEveryReplacement) {
    std::string plans;
    for (int i = 0; i < 5; ++i) plans += Plan("AC#30", {"LPPT"}, i);
    WritePlans(plans);
    // floor(3 r + 1), formed in double: the float nearest 2/3 times 3 lies
    // just above 2, so it picks the third key.
    random_ = ScriptedRandom({0.0f, 0.34f, 2.0f / 3.0f, 0.5f, 0.99999994f});
    EXPECT_EQ(Run(Request({"30"}, {"1102", "1103", "1104"}, "", true, false)), 5);
    EXPECT_EQ(Plans(), Plan("AC#1102", {"LPPT"}, 0) + Plan("AC#1103", {"LPPT"}, 1) +
                           Plan("AC#1104", {"LPPT"}, 2) + Plan("AC#1103", {"LPPT"}, 3) +
                           Plan("AC#1104", {"LPPT"}, 4));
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
        WritePlans(Plan("AC#30", {"LPPT"}));
        std::vector<std::string> numbers;
        for (int i = 0; i < c.replacements; ++i) numbers.push_back(std::to_string(1102 + i));
        random_ = ScriptedRandom({c.r});
        EXPECT_EQ(Run(Request({"30"}, numbers, "", true, false)), 1);
        EXPECT_EQ(Plans(), Plan("AC#" + std::to_string(1101 + c.picked), {"LPPT"}));
    }
}

TEST_F(ReplacementRunTest, ChainedPairsReplaceAndCountTwice) {
    WritePlans(Plan("AC#10", {"LPPT"}, 1) + Plan("AC#20", {"LPPT"}, 2) +
               Plan("AC#10", {"EGLL"}, 3));
    EXPECT_EQ(Run(Request({"10", "20"}, {"20", "30"})), 5);
    EXPECT_EQ(Plans(),
              Plan("AC#30", {"LPPT"}, 1) + Plan("AC#30", {"LPPT"}, 2) + Plan("AC#30", {"EGLL"}, 3));
}

TEST_F(ReplacementRunTest, ProgressRisesOverBlocksAndAircraft) {
    // Lines of 100 characters: 25,000 characters cut into three blocks.
    std::string line = "AC#77," + std::string(92, 'x') + "\r\n";
    std::string plans;
    for (int i = 0; i < 250; ++i) plans += line;
    WritePlans(plans);
    Run(Request({"30", "31"}, {"1102", "1103"}));
    EXPECT_EQ(display_.Only("progress:"),
              (Events{"0%", "16%", "33%", "50%", "66%", "83%", "100%"}));
}

TEST_F(ReplacementRunTest, SecondStartWorksOnTheSavedFile) {
    WritePlans(Plan("AC#30", {"LPPT"}) + Plan("AC#31", {"LPPT"}));
    EXPECT_EQ(Run(Request({"30"}, {"31"})), 1);
    const std::string saved = Plan("AC#31", {"LPPT"}) + Plan("AC#31", {"LPPT"});
    EXPECT_EQ(Plans(), saved);
    RecordingDisplay second;
    EXPECT_EQ(Run(Request({"30"}, {"31"}), second), 0);
    EXPECT_EQ(second.Only("count:"), Events{"0"});
    EXPECT_EQ(second.Only("status:").back(), "     No Replacement Performed");
    EXPECT_EQ(Plans(), saved);
}

TEST_F(ReplacementRunTest, ReplacementBySameKeyIsCountedAndSaved) {
    const std::string plans = Plan("AC#30", {"LPPT"});
    WritePlans(plans);
    EXPECT_EQ(Run(Request({"30"}, {"30"})), 1);
    EXPECT_EQ(Plans(), plans);
    EXPECT_TRUE(Rewritten());
}

TEST_F(ReplacementRunTest, FileDeletedAfterItWasChosenFailsAndCreatesNothing) {
    try {
        Run(Request({"30"}, {"1102"}));
        FAIL() << "no error";
    } catch (const flightplans::PlanError& error) {
        EXPECT_NE(std::string(error.what()).find(path_), std::string::npos) << error.what();
    }
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_EQ(display_.Only("status:"), Events{"   Preparing FlightPlan File"});
}

TEST_F(ReplacementRunTest, FileWithLineFeedsAloneIsRefusedAndLeftAlone) {
    const std::string plans =
        "AC#30,N1,50%,WEEK,IFR,09:00:00,10:35:00,250,F,1234,LPPT\n"
        "AC#30,N2,50%,WEEK,IFR,09:00:00,10:35:00,250,F,1234,LPPT\n";
    WritePlans(plans);
    EXPECT_THROW(Run(Request({"30"}, {"1102"})), flightplans::PlanError);
    EXPECT_EQ(Plans(), plans);
    EXPECT_FALSE(Rewritten());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plans.txt"});
}

TEST_F(ReplacementRunTest, CountGoesPastSixteenBits) {
    std::string plans;
    for (int i = 0; i < 40000; ++i) plans += Plan("AC#30", {"LPPT"}, i);
    WritePlans(plans);
    display_.recordCounts = false;
    EXPECT_EQ(Run(Request({"30"}, {"1102"})), 40000);
    EXPECT_EQ(display_.lastCount, "40000");
    const std::string saved = Plans();
    EXPECT_EQ(saved.find("AC#30,"), std::string::npos);
    EXPECT_EQ(saved.size(), plans.size() + 2 * 40000);
}

TEST_F(ReplacementRunTest, AbandonedRunWritesNothingMoreAndShowsNothingMore) {
    const std::string plans = Plan("AC#30", {"LPPT"}) + Plan("AC#30", {"EGLL"});
    // Left during the first replacement's pause, and during the pause
    // right before the save.
    const std::string lastShown[] = {"count:1", "status:       Saving FlightPlans..."};
    for (const auto& last : lastShown) {
        SCOPED_TRACE(last);
        WritePlans(plans);
        RecordingDisplay display;
        display.onPause = [&] {
            if (display.events.size() >= 2 && display.events[display.events.size() - 2] == last) {
                throw flightplans::RunAbandoned{};
            }
        };
        EXPECT_THROW(Run(Request({"30"}, {"1102"}), display), flightplans::RunAbandoned);
        EXPECT_EQ(display.events[display.events.size() - 2], last);
        EXPECT_EQ(Plans(), plans);
        EXPECT_FALSE(Rewritten());
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plans.txt"});
    }
}

TEST_F(ReplacementRunTest, RunningOutOfMemoryFailsWithThePath) {
    const std::string plans = Plan("AC#30", {"LPPT"});
    WritePlans(plans);
    display_.onCount = [&] {
        if (display_.lastCount == "1") throw std::bad_alloc{};
    };
    try {
        Run(Request({"30"}, {"1102"}));
        FAIL() << "no error";
    } catch (const flightplans::PlanError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot edit the flight plans file " + path_ + ": not enough memory");
    }
    EXPECT_EQ(Plans(), plans);
    EXPECT_FALSE(Rewritten());
}

}  // namespace
}  // namespace replacement
