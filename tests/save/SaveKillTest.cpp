#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "BlockList.h"
#include "PlanFileWriter.h"
#include "SaveChecks.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

using flightplans::BlockList;
using flightplans::WritePlanFile;
using Clock = std::chrono::steady_clock;

constexpr int Kills = 60;

std::string Plans(char aircraft, int lines) {
    std::string text;
    for (int line = 0; line < lines; ++line) {
        text += "AC#" + std::to_string(line) + "," + std::string(80, aircraft) + ",5%\r\n";
    }
    return text;
}

[[noreturn]] void SaveForever(const BlockList& first, const BlockList& second,
                              const std::string& path) {
    try {
        for (;;) {
            WritePlanFile(first, path);
            WritePlanFile(second, path);
        }
    } catch (...) {
        ::_exit(3);
    }
}

// A save killed at any instant leaves the flight plans file wholly old or
// wholly new. What the user sees after such a kill: the file itself whole,
// and at most one leftover "<file>.fpbatch-xxxxxxxx" beside it holding part
// of the new content, which nothing reads and which the next save removes.
TEST(SaveKillTest, KilledSaveLeavesTheFileWhollyOldOrWhollyNew) {
    TempFolder folder;
    const std::string path = folder.Path("plans.txt");
    const std::string shorter = Plans('A', 30000);
    const std::string longer = Plans('B', 50000);
    const BlockList shorterBlocks = flightplans::CutIntoBlocks(shorter);
    const BlockList longerBlocks = flightplans::CutIntoBlocks(longer);

    const auto start = Clock::now();
    WritePlanFile(longerBlocks, path);
    WritePlanFile(shorterBlocks, path);
    const auto saveTime = (Clock::now() - start) / 2;

    bool holdsShorter = true;
    int changes = 0;
    int strays = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The other content first, so a finished save shows as a change.
            if (holdsShorter) SaveForever(longerBlocks, shorterBlocks, path);
            SaveForever(shorterBlocks, longerBlocks, path);
        }
        // From before the first save begins to well into the third.
        std::this_thread::sleep_for(saveTime * (kill % 20) / 8 +
                                    std::chrono::microseconds(kill * 37 % 500));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child ended by itself, status " << status;

        const std::string content = ReadBytes(path);
        const bool isShorter = content == shorter;
        ASSERT_TRUE(isShorter || content == longer)
            << "after kill " << kill << " the file holds " << content.size()
            << " bytes, neither content (" << shorter.size() << " or " << longer.size() << ")";
        changes += isShorter != holdsShorter;
        holdsShorter = isShorter;

        // Left for the next save, which removes it before it stages its own.
        const auto left = StrayTemporaries(folder.Root());
        ASSERT_LE(left.size(), 1u) << "after kill " << kill;
        strays += static_cast<int>(left.size());
    }
    WritePlanFile(shorterBlocks, path);
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});
    std::cout << Kills << " kills: the content changed " << changes << " times, " << strays
              << " times a temporary file was left\n";
    EXPECT_GT(changes, 0) << "no save finished between two kills";
    EXPECT_LT(changes, Kills) << "no kill landed inside a save";
}

}  // namespace
}  // namespace testing_support
