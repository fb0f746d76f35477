#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "flightplans/PlanError.h"
#include "flightplans/PlanFileReader.h"
#include "flightplans/PlanFileWriter.h"
#include "tests/support/TempFolder.h"

namespace flightplans {
namespace {

class PlanFileReaderTest : public ::testing::Test {
  protected:
    testing_support::TempFolder folder_;
};

TEST_F(PlanFileReaderTest, ReadsBytesAsTheyStandAndWritesThemBack) {
    std::string bytes = "AC#30,\xE9\xFF,5%\r\n";
    bytes += std::string(1, '\0') + "zero\r\n";
    bytes += std::string(12000, '\x80') + "\r\ntail without line end";
    const std::string path = folder_.Write("plans.txt", bytes);
    const BlockList blocks = ReadPlanFile(path);
    EXPECT_EQ(blocks.size(), 2u);
    WritePlanFile(blocks, path);
    EXPECT_EQ(testing_support::ReadBytes(path), bytes);
}

TEST_F(PlanFileReaderTest, ReadingCutsAsTheTextIsCutWhateverTheReadsBring) {
    // The file is read a megabyte at a time: blocks and long stretches
    // without a CR fall across those reads.
    const std::size_t mebibyte = std::size_t{1} << 20;
    std::string lines;
    while (lines.size() < 3 * mebibyte) lines += std::string(98, 'x') + "\r\n";
    std::string crAtChunkEnd(mebibyte - 1, 'y');
    crAtChunkEnd += "\r\n" + lines;
    const std::string texts[] = {
        lines,
        lines.substr(0, mebibyte) + std::string(mebibyte + mebibyte / 2, 'z') + lines,
        std::string(mebibyte * 5 / 2, 'q') + "\n",
        crAtChunkEnd,
        lines.substr(0, mebibyte + 20000) + "tail without CR",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(ReadPlanFile(folder_.Write("big.txt", text)), CutIntoBlocks(text));
    }
}

TEST_F(PlanFileReaderTest, EmptyFileIsOneEmptyBlock) {
    EXPECT_EQ(ReadPlanFile(folder_.Write("empty.txt", "")), BlockList{""});
}

TEST_F(PlanFileReaderTest, MissingFileFailsWithThePathAndTheSystemsWords) {
    const std::string path = folder_.Path("gone.txt");
    try {
        ReadPlanFile(path);
        FAIL() << "no error";
    } catch (const PlanError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot read the flight plans file " + path + ": No such file or directory");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PlanFileReaderTest, TooLongFileFailsBeforeItIsOpened) {
    // A sparse file of the limit's size with no read permission: the size alone refuses it.
    const std::string path = folder_.Write("huge.txt", "");
    std::filesystem::resize_file(path, MaxPlanFileBytes);
    ::chmod(path.c_str(), 0);
    try {
        ReadPlanFile(path);
        FAIL() << "no error";
    } catch (const PlanError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot read the flight plans file " + path +
                                                 ": it has 327,670,000 bytes or more");
    }
    std::filesystem::resize_file(path, MaxPlanFileBytes - 1);
    ::chmod(path.c_str(), 0600);
    EXPECT_NO_THROW(ReadPlanFile(path));
}

TEST_F(PlanFileReaderTest, AFolderIsNoFlightPlansFile) {
    EXPECT_THROW(ReadPlanFile(folder_.Root().string()), PlanError);
}

}  // namespace
}  // namespace flightplans
