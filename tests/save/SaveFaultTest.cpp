/*
 * Makes chosen system calls fail during a save and checks what is left on disk and what the user
 * is told. A table row pairs a list of faults with an expected outcome; the parameterised test
 * writes an old file, runs one save under those faults and compares message, file bytes, leftover
 * temporaries and call counts. Three further tests cover a temporary that cannot be removed, a
 * target that did not exist before, and two staged files of which the second fails. The fault
 * object is not passed to the save, so it has to be alive while the save runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "FaultyFileSystem.h"
#include "PlanError.h"
#include "PlanFileWriter.h"
#include "SaveChecks.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

using flightplans::BlockList;
using flightplans::PlanError;
using ::testing::ThrowsMessage;
using ::testing::Truly;

// Enough pieces for three batches of writes, some of them empty.
BlockList ManyPieces() {
    BlockList pieces;
    for (int i = 0; i < 2500; ++i) {
        // Lengths run from 1 to 300, with an empty piece at each multiple of 100: i = 8 gives 296
        // + 1 = 297 bytes, i = 9 gives 333 % 300 + 1 = 34, i = 100 gives none. The letter changes
        // from piece to piece, which helps lost or repeated pieces show up in the comparison.
        pieces.emplace_back(i % 100 == 0 ? 0 : (i * 37) % 300 + 1, static_cast<char>('a' + i % 26));
    }
    return pieces;
}

std::string Joined(const BlockList& pieces) {
    std::string text;
    for (const auto& piece : pieces) text += piece;
    return text;
}

// OldKept and SavedUnconfirmed both end in a PlanError; they differ in whether the rename has
// happened, and so in which content the file holds.
enum class Outcome { Saved, OldKept, SavedUnconfirmed };

struct FaultCase {
    const char* name;
    // Must hold at least one fault, since the test reads front().
    std::vector<Fault> faults;
    Outcome outcome;
    // The part of the expected message that gives the cause; empty for Saved rows, which expect no
    // message.
    std::string reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of a dump
// of its bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

std::string Reason(int error) { return std::strerror(error); }

// The rename divides the rows: a lasting failure up to and including it keeps the old file, while
// failing to open or sync the folder afterwards leaves the new one in place, unconfirmed. EINTR,
// short writes and a name already taken are recovered from, so those rows expect Saved.
const FaultCase FaultCases[] = {
    {"FirstWriteFails", {{Call::Write, 1, Effect::Fail, ENOSPC}}, Outcome::OldKept, Reason(ENOSPC)},
    {"ThirdWriteFails", {{Call::Write, 3, Effect::Fail, EIO}}, Outcome::OldKept, Reason(EIO)},
    {"ShortWriteThenFailure",
     {{Call::Write, 2, Effect::CutShort}, {Call::Write, 3, Effect::Fail, ENOSPC}},
     Outcome::OldKept,
     Reason(ENOSPC)},
    {"WriteTakesNothing",
     {{Call::Write, 2, Effect::TakeNothing}},
     Outcome::OldKept,
     "the system took none of the bytes written"},
    {"FirstWriteCutShortIsFinished", {{Call::Write, 1, Effect::CutShort}}, Outcome::Saved, ""},
    {"EveryWriteCutShortIsFinished", {{Call::Write, 0, Effect::CutShort}}, Outcome::Saved, ""},
    {"InterruptedWriteIsRepeated", {{Call::Write, 2, Effect::Fail, EINTR}}, Outcome::Saved, ""},
    {"DataSyncFails", {{Call::SyncData, 1, Effect::Fail, EIO}}, Outcome::OldKept, Reason(EIO)},
    {"CloseFails", {{Call::Close, 1, Effect::Fail, EIO}}, Outcome::OldKept, Reason(EIO)},
    {"ModeChangeFails",
     {{Call::ChangeMode, 1, Effect::Fail, EPERM}},
     Outcome::OldKept,
     Reason(EPERM)},
    {"CreateFails", {{Call::CreateNew, 1, Effect::Fail, EACCES}}, Outcome::OldKept, Reason(EACCES)},
    {"TakenNameIsReplacedByAnother",
     {{Call::CreateNew, 1, Effect::Fail, EEXIST}},
     Outcome::Saved,
     ""},
    {"StatFails", {{Call::Stat, 1, Effect::Fail, EACCES}}, Outcome::OldKept, Reason(EACCES)},
    {"AccessRefused",
     {{Call::Access, 1, Effect::Fail, EACCES}},
     Outcome::OldKept,
     "the file is read-only"},
    {"RenameFails", {{Call::Rename, 1, Effect::Fail, EBUSY}}, Outcome::OldKept, Reason(EBUSY)},
    {"FolderOpenFails",
     {{Call::OpenFolder, 1, Effect::Fail, EMFILE}},
     Outcome::SavedUnconfirmed,
     Reason(EMFILE)},
    {"FolderSyncFails",
     {{Call::SyncFolder, 1, Effect::Fail, EIO}},
     Outcome::SavedUnconfirmed,
     Reason(EIO)},
    {"FolderCloseAfterItsSyncFails", {{Call::Close, 2, Effect::Fail, EIO}}, Outcome::Saved, ""},
};

class SaveFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveFaultTest, OldContentUntilTheRenameNewContentAfterIt) {
    const FaultCase& fault = GetParam();
    TempFolder folder;
    const std::string path = folder.Path("plans.txt");
    const std::string old = "OLD CONTENT\r\n" + std::string(70000, '#');
    WriteBytes(path, old);
    const BlockList pieces = ManyPieces();

    // Created after the old file is written, so that the setup cannot use up a numbered fault.
    FaultyFileSystem fileSystem(fault.faults);
    std::string message;
    try {
        flightplans::WritePlanFile(pieces, path);
    } catch (const PlanError& error) {
        // A successful save leaves the message empty, which is what the Saved branch tests.
        // Another exception type escapes and fails the test.
        message = error.what();
    }

    switch (fault.outcome) {
        case Outcome::Saved:
            EXPECT_EQ(message, "");
            EXPECT_EQ(ReadBytes(path), Joined(pieces));
            break;
        case Outcome::OldKept:
            EXPECT_EQ(message, "Cannot save the flight plans file " + path + ": " + fault.reason +
                                   "; the old content is kept");
            EXPECT_EQ(ReadBytes(path), old);
            break;
        case Outcome::SavedUnconfirmed:
            EXPECT_EQ(message, "The flight plans file " + path +
                                   " was saved, but not confirmed on disk: " + fault.reason);
            EXPECT_EQ(ReadBytes(path), Joined(pieces));
            break;
    }
    // Holds for each outcome: a failed save has to clean up its temporary file too.
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});
    // A failed sync is final: it is neither repeated nor followed by the rename.
    EXPECT_LE(fileSystem.Count(Call::SyncData), 1);
    EXPECT_LE(fileSystem.Count(Call::SyncFolder), 1);
    const bool renameFailed = fault.faults.front().call == Call::Rename;
    // A failure before the rename must stop the save from reaching it. The row where the rename
    // itself fails is left out, since there the call has been made.
    if (fault.outcome == Outcome::OldKept && !renameFailed) {
        EXPECT_EQ(fileSystem.Count(Call::Rename), 0);
    }
}

// The prefix names this suite EachCall/SaveFaultTest, so the plain tests below can use
// SaveFaultTest with a different fixture class.
INSTANTIATE_TEST_SUITE_P(EachCall, SaveFaultTest, ::testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFaultTest, TemporaryFileThatCannotBeRemovedIsNamed) {
    TempFolder folder;
    const std::string path = folder.Path("plans.txt");
    WriteBytes(path, "old\r\n");
    // The failed write ends the save and the failed unlink then blocks its cleanup, so one message
    // has to report both.
    FaultyFileSystem fileSystem(
        {{Call::Write, 1, Effect::Fail, ENOSPC}, {Call::Unlink, 1, Effect::Fail, EIO}});
    // The temporary file's name is known only once the save has failed.
    const auto namesTheTemporary = [&](const std::string& message) {
        const auto& created = fileSystem.CreatedPaths();
        // Tested first because front() on an empty vector is undefined; && stops here when nothing
        // was created.
        return created.size() == 1 &&
               message == "Cannot save the flight plans file " + path +
                              ": No space left on device; the temporary file " + created.front() +
                              " could not be removed; the old content is kept";
    };
    EXPECT_THAT([&] { flightplans::WritePlanFile({"new\r\n"}, path); },
                ThrowsMessage<PlanError>(Truly(namesTheTemporary)));
    ASSERT_EQ(fileSystem.CreatedPaths().size(), 1u);
    EXPECT_EQ(StrayTemporaries(folder.Root()),
              std::vector<std::string>{fileSystem.CreatedPaths().front()});
    EXPECT_EQ(ReadBytes(path), "old\r\n");
}

TEST(SaveFaultTest, NewFileThatFailsIsNotLeftBehind) {
    TempFolder folder;
    const std::string path = folder.Path("plans.rem");
    // With no earlier file there is no old content to speak of, so the expected message ends with
    // the state of the flight plans file instead.
    FaultyFileSystem fileSystem({{Call::SyncData, 1, Effect::Fail, EIO}});
    EXPECT_THAT(
        [&] { SaveRemovedLines(path, "AC#1,removed\r\n"); },
        ThrowsMessage<PlanError>("Cannot save the removed flight plans file " + path +
                                 ": Input/output error; the flight plans file is unchanged"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});
}

TEST(SaveFaultTest, SecondStagingFailingDiscardsTheFirst) {
    TempFolder folder;
    const std::string plans = folder.Path("plans.txt");
    const std::string removed = folder.Path("plans.rem");
    WriteBytes(plans, "plans\r\n");
    WriteBytes(removed, "removed\r\n");
    // Each list holds one short block, so write 1 belongs to the first staging and write 2 to the
    // second. The second constructor throws, neither Commit runs, and unwinding destroys
    // stagedPlans, which discards its temporary file. A first list that needed two writes would
    // take the fault itself, and the second staging would no longer be reached.
    FaultyFileSystem fileSystem({{Call::Write, 2, Effect::Fail, ENOSPC}});
    const BlockList newPlans{"new plans\r\n"};
    const BlockList newRemoved{"new removed\r\n"};
    EXPECT_THROW(
        {
            flightplans::StagedFile stagedPlans(plans, newPlans);
            flightplans::StagedFile stagedRemoved(removed, newRemoved);
            stagedPlans.Commit();
            stagedRemoved.Commit();
        },
        PlanError);
    EXPECT_EQ(ReadBytes(plans), "plans\r\n");
    EXPECT_EQ(ReadBytes(removed), "removed\r\n");
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});
}

}  // namespace
}  // namespace testing_support
