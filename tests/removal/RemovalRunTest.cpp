/*
 * Runs RunRemoval from the reading to the saving on real files in a temporary folder. The fixture
 * gives each test a three-line flight plans file, the region "LP", a recording display and
 * scripted random numbers. Tests step into a run through display.onPause, which is called in the
 * middle of it, to change files, alter permissions or abandon the run; others make a chosen file
 * system call fail. Afterwards they compare file bytes, folder contents, shown values and error
 * texts, above all to see that no flight plan line is lost.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ConcurrentWriter.h"
#include "FaultyFileSystem.h"
#include "PlanError.h"
#include "PlanLines.h"
#include "RecordingDisplay.h"
#include "RemovalRun.h"
#include "RunAbandoned.h"
#include "RunSteps.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

using removal::RemovalAction;
using removal::RemovalRequest;
using removal::RunRemoval;
using Strings = std::vector<std::string>;
using ::testing::ThrowsMessage;

// Aircraft 30 in the region, 31 in the region, 30 outside it.
const std::string A = RemovalLine("AC#30", {"LPPT"});
const std::string B = RemovalLine("AC#31", {"LPFR"});
const std::string C = RemovalLine("AC#30", {"KJFK"});
// Must stay below the three lines: constants of one file are initialised from top to bottom.
const std::string Plans = A + B + C;

class RemovalRun : public testing::Test {
  protected:
    RemovalRequest Request(RemovalAction action, bool checkAircraft, bool checkRegion,
                           const std::string& proba = "35") {
        RemovalRequest request;
        request.action = action;
        request.checkAircraft = checkAircraft;
        request.checkRegion = checkRegion;
        request.proba = proba;
        // The same key goes into every request, also when checkAircraft is false; a run by region
        // alone must then still take the AC#31 line. The closing comma keeps the key from matching
        // a longer one such as "AC#300,".
        request.keys = {"AC#30,"};
        request.planFilePath = plansPath;
        return request;
    }
    removal::RemovalOutcome Run(const RemovalRequest& request) {
        // The region is not part of the request but goes in beside it, and the run may empty it. A
        // test can therefore still set it after calling Request.
        return RunRemoval(request, region, display, random);
    }
    // The run's error, or nothing when it succeeded.
    std::string FailureOf(const RemovalRequest& request) {
        // Catches PlanError alone; an exception of an unrelated type leaves the helper and fails
        // the test.
        try {
            Run(request);
        } catch (const flightplans::PlanError& error) {
            return error.what();
        }
        return {};
    }
    // Tells a file written anew from one left alone, even when the bytes are equal: a new file
    // renamed into place brings its own inode number. A path that cannot be read by stat gives 0.
    ino_t Inode(const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    }

    // Must be declared before plansPath, whose initialiser already writes the flight plans file
    // into this folder. removedPath is only a name; no such file exists at the start.
    TempFolder folder;
    std::string plansPath = folder.Write("plans.txt", Plans);
    std::string removedPath = folder.Path("plans.rem");
    std::string region = "LP";  // the shared one
    RecordingDisplay display;
    ScriptedRandom random{{0.5f, 0.8f, 0.5f, 0.25f}};
};

// One choice of action and boxes with the files, count and region it must leave behind. In a
// percentage run over all aircraft the count is 1 however many lines change: Fix with neither box
// set alters three lines and still reports 1.
struct DispatchCase {
    RemovalAction action;
    bool checkAircraft;
    bool checkRegion;
    std::string plansAfter;
    std::string removed;  // empty: no removed flight plans file
    std::int64_t count;
    std::string regionAfter;
};

TEST_F(RemovalRun, RunsTheOneScannerThatTheChoiceSelects) {
    const auto Remove = RemovalAction::Remove;
    const auto Fix = RemovalAction::Fix;
    const auto Percent = RemovalAction::Percent;
    // Puts 35 in place of the two characters at 10 and 11, where the percentage stands after
    // "AC#30,N30,". It fits only a percentage of two digits.
    const auto fixed = [](const std::string& line) {
        return line.substr(0, 10) + "35" + line.substr(12);
    };
    const std::vector<DispatchCase> cases = {
        {Remove, true, true, B + C, A, 1, "LP"},
        {Remove, true, false, B, A + C, 2, ""},
        {Remove, false, true, C, A + B, 2, "LP"},
        {Fix, true, true, fixed(A) + B + C, "", 1, "LP"},
        {Fix, true, false, fixed(A) + B + fixed(C), "", 2, ""},
        {Fix, false, true, fixed(A) + fixed(B) + C, "", 1, "LP"},
        {Fix, false, false, fixed(A) + fixed(B) + fixed(C), "", 1, ""},
        // Centre 35, R 0.5 and S 0.8: 35 + 8.66, rounded down, plus 1.
        {Percent, true, true, A.substr(0, 10) + "44" + A.substr(12) + B + C, "", 1, "LP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.action) << c.checkAircraft << c.checkRegion);
        // A run changes the file, uses up draws and may empty the region, so all of them are set
        // again for each case, and the removed file of the case before is deleted.
        folder.Write("plans.txt", Plans);
        std::filesystem::remove(removedPath);
        random.draws = {0.5f, 0.8f};
        region = "LP";
        // Stays empty until a pause comes. An empty optional is not equal to any string, so a run
        // without a single pause fails the comparison too.
        std::optional<std::string> regionAtFirstPause;
        display.onPause = [&](double) {
            if (!regionAtFirstPause) regionAtFirstPause = region;
        };
        const auto outcome = Run(Request(c.action, c.checkAircraft, c.checkRegion));
        // Emptied before the first pause, in which a click could find it.
        EXPECT_EQ(regionAtFirstPause, c.regionAfter);
        EXPECT_EQ(ReadBytes(plansPath), c.plansAfter);
        EXPECT_EQ(std::filesystem::exists(removedPath), !c.removed.empty());
        if (!c.removed.empty()) {
            EXPECT_EQ(ReadBytes(removedPath), c.removed);
        }
        EXPECT_EQ(outcome.count, c.count);
        EXPECT_EQ(region, c.regionAfter);
        EXPECT_TRUE(outcome.saved);
    }
}

// The 2.01 pause stands between the scan and the saving. Other tests use it as the moment when the
// text has been read and scanned but no file has been replaced yet.
TEST_F(RemovalRun, ShowsEachStepOfARemovalThatSaves) {
    const auto outcome = Run(Request(RemovalAction::Remove, true, true));
    EXPECT_EQ(outcome.removedFile, removedPath);
    EXPECT_EQ(display.log, (Strings{"count labels:shown",
                                    "progress labels:shown",
                                    "count:0",
                                    "progress:0%",
                                    "status:   Preparing FlightPlan File",
                                    "PathVerify:hidden",
                                    "pause:0.01",
                                    "status:Batch Removal in Progress",
                                    "pause:0.01",
                                    "count:1",
                                    "pause:0.01",
                                    "progress:100%",
                                    "pause:0.01",
                                    "status:       Saving FlightPlans...",
                                    "pause:2.01",
                                    "PathVerifyR:Removed flightplans saved as: " + removedPath,
                                    "pause:0.01",
                                    "PathVerify:Flightplans file saved as: " + plansPath,
                                    "status:           FlightPlans Saved",
                                    "pause:0.01"}));
}

// Over all aircraft the list has no step for a single changed line, only the progress of the
// block, and no message about a removed flight plans file.
TEST_F(RemovalRun, ShowsEachStepOfAPercentageRunOverAllAircraft) {
    Run(Request(RemovalAction::Fix, false, true));
    EXPECT_EQ(display.log,
              (Strings{"count labels:hidden", "progress labels:shown", "count:0", "progress:0%",
                       "status:   Preparing FlightPlan File", "PathVerify:hidden", "pause:0.01",
                       "status:Batch Modification in Progress", "pause:0.01", "progress:100%",
                       "pause:0.01", "status:       Saving FlightPlans...", "pause:2.01",
                       "PathVerify:Flightplans file saved as: " + plansPath,
                       "status:           FlightPlans Saved", "pause:0.01"}));
}

// No airport lies in region "EG", so nothing is cut. The unchanged inode shows that the flight
// plans file was not even replaced by an equal copy, and the older removed file must survive as
// well.
TEST_F(RemovalRun, ARunThatChangesNothingTouchesNoFile) {
    folder.Write("plans.rem", "older");
    const ino_t before = Inode(plansPath);
    auto request = Request(RemovalAction::Remove, false, true);
    region = "EG";
    const auto outcome = Run(request);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(display.Values("status").back(), "     No Flightplans Affected");
    EXPECT_EQ(display.log.back(), "pause:0.01");
    EXPECT_EQ(display.Values("PathVerify"), Strings{"hidden"});
    EXPECT_TRUE(display.Values("PathVerifyR").empty());
    EXPECT_EQ(Inode(plansPath), before);
    EXPECT_EQ(ReadBytes(plansPath), Plans);
    EXPECT_EQ(ReadBytes(removedPath), "older");
}

// No line lies in region "ZZ", so changed is 0, yet count is 1 and the file is saved. This differs
// from a removal that finds nothing, which leaves the file alone. The second round does the same
// with an empty file.
TEST_F(RemovalRun, APercentageRunOverAllAircraftAlwaysSaves) {
    for (const std::string& text : {Plans, std::string()}) {
        folder.Write("plans.txt", text);
        const ino_t before = Inode(plansPath);
        auto request = Request(RemovalAction::Fix, false, true);
        region = "ZZ";
        const auto outcome = Run(request);
        EXPECT_TRUE(outcome.saved);
        EXPECT_EQ(outcome.count, 1);
        EXPECT_EQ(outcome.changed, 0);
        // The bytes are the same before and after, so only the inode can show that a save took
        // place.
        EXPECT_NE(Inode(plansPath), before) << "the file was not written anew";
        EXPECT_EQ(ReadBytes(plansPath), text);
    }
    EXPECT_FALSE(std::filesystem::exists(removedPath));
}

TEST_F(RemovalRun, ReplacesAnOlderRemovedFile) {
    folder.Write("plans.rem", "an older removal that is longer than the new one\r\n");
    Run(Request(RemovalAction::Remove, false, true));
    // An exact comparison, so it also fails if the new lines were added to the older text instead
    // of replacing it.
    EXPECT_EQ(ReadBytes(removedPath), A + B);
}

TEST_F(RemovalRun, APercentageRunAfterARemovalWritesNoRemovedFile) {
    Run(Request(RemovalAction::Remove, true, true));
    // This run works on what the first left, the second and third lines. The removed file must
    // keep the line of the first run, as a percentage run has nothing to put there.
    Run(Request(RemovalAction::Fix, false, false));
    EXPECT_EQ(ReadBytes(removedPath), A);
    EXPECT_EQ(display.Values("PathVerifyR").size(), 1u);
}

// The last four characters of the path give way to ".rem", whatever they are: "plans" becomes
// "p.rem" and "plans.dat" becomes "plans.rem". For "plans.rem" that would be the flight plans file
// itself, so ".rem" is added at the end instead.
TEST_F(RemovalRun, NamesTheRemovedFileByTheFlightPlansPath) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plans", "p.rem"}, {"plans.dat", "plans.rem"}, {"plans.rem", "plans.rem.rem"}};
    for (const auto& [name, removedName] : cases) {
        auto request = Request(RemovalAction::Remove, true, true);
        // The second round leaves a plans.rem behind, which the third overwrites here with its own
        // flight plans.
        request.planFilePath = folder.Write(name, Plans);
        const auto outcome = Run(request);
        EXPECT_EQ(outcome.removedFile, folder.Path(removedName));
        EXPECT_EQ(ReadBytes(folder.Path(removedName)), A);
        EXPECT_EQ(ReadBytes(request.planFilePath), B + C);
    }
}

// Takes write permission from one of the two files just before the saving, after the reading has
// succeeded. A rename needs no write permission on the file it replaces, so the refusal has to
// come from a check made before it. The permission is given back at the end of each round so that
// the next can write the files again.
TEST_F(RemovalRun, AFailureBeforeTheRenamesLeavesBothFilesUntouched) {
    for (const std::string blocked : {"plans.txt", "plans.rem"}) {
        SCOPED_TRACE(blocked);
        folder.Write("plans.txt", Plans);
        folder.Write("plans.rem", "older");
        display.onPause = [&](double seconds) {
            if (seconds > 2) ::chmod(folder.Path(blocked).c_str(), 0444);
        };
        EXPECT_THROW(Run(Request(RemovalAction::Remove, false, true)), flightplans::PlanError);
        EXPECT_EQ(ReadBytes(plansPath), Plans);
        EXPECT_EQ(ReadBytes(removedPath), "older");
        EXPECT_EQ(folder.Names().size(), 2u) << "a temporary file was left behind";
        ::chmod(folder.Path(blocked).c_str(), 0644);
    }
}

// Names the call that fails, by its kind and its turn among calls of that kind, and the state the
// two files must be in afterwards.
struct SaveFaultCase {
    const char* what;
    Fault fault;
    bool plansSaved;
    bool removedSaved;
    bool noteOnRemovedLines;  // the error says where the removed lines also are
};

// The cases follow the order of saving: both texts are written and synced first, then the removed
// lines are renamed into place, and the flight plans last. A failure between the two renames
// leaves the cut lines in both files, which the error must say. With the order turned round, the
// same failure would leave them in neither.
TEST_F(RemovalRun, NeverLosesTheRemovedLinesWhateverCallFails) {
    const std::vector<SaveFaultCase> cases = {
        {"writing the removed lines", {Call::Write, 1}, false, false, false},
        {"writing the plans", {Call::Write, 2}, false, false, false},
        {"syncing the plans", {Call::SyncData, 2}, false, false, false},
        {"renaming the removed lines", {Call::Rename, 1}, false, false, false},
        {"syncing the folder of the removed lines", {Call::SyncFolder, 1}, false, true, true},
        {"renaming the plans", {Call::Rename, 2}, false, true, true},
        {"syncing the folder of the plans", {Call::SyncFolder, 2}, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("plans.txt", Plans);
        folder.Write("plans.rem", "older");
        std::string message;
        {
            // The inner scope ends the fault before the checks below read the files and list the
            // folder.
            FaultyFileSystem faulty({c.fault});
            message = FailureOf(Request(RemovalAction::Remove, false, true));
        }
        // FailureOf gives an empty text for a run that succeeded, and the checks after this would
        // then say little.
        ASSERT_FALSE(message.empty()) << "the run reported success";
        EXPECT_EQ(ReadBytes(plansPath), c.plansSaved ? C : Plans);
        EXPECT_EQ(ReadBytes(removedPath), c.removedSaved ? A + B : "older");
        EXPECT_EQ(folder.Names().size(), 2u) << "a temporary file was left behind";
        const std::string note =
            removedPath + " holds lines that are still in the flight plans file";
        // Compares two truth values, so the note must be there when expected and must be missing
        // otherwise.
        EXPECT_EQ(message.find(note) != std::string::npos, c.noteOnRemovedLines) << message;
        EXPECT_TRUE(display.Values("PathVerifyR").empty());
    }
}

// The error says that an older removed file is kept only when there was one; that the flight plans
// file is unchanged is said in all four cases. Writing and renaming must give the same text, since
// neither failure has altered a file under its final name.
TEST_F(RemovalRun, AFailedRemovedFileSaysWhatIsKept) {
    struct Case {
        const char* what;
        Fault fault;
        bool olderRemovedFile;
        std::string ending;
    };
    const std::vector<Case> cases = {
        {"writing, over an older one",
         {Call::Write, 1},
         true,
         "; the old removed flight plans file is kept; the flight plans file is unchanged"},
        {"renaming, over an older one",
         {Call::Rename, 1},
         true,
         "; the old removed flight plans file is kept; the flight plans file is unchanged"},
        {"writing, none before", {Call::Write, 1}, false, "; the flight plans file is unchanged"},
        {"renaming, none before", {Call::Rename, 1}, false, "; the flight plans file is unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("plans.txt", Plans);
        // Deleted first, so that the file exists before the run only in the cases that ask for an
        // older one.
        std::filesystem::remove(removedPath);
        if (c.olderRemovedFile) folder.Write("plans.rem", "older");
        std::string message;
        {
            FaultyFileSystem faulty({c.fault});
            message = FailureOf(Request(RemovalAction::Remove, false, true));
        }
        EXPECT_EQ(message, "Cannot save the removed flight plans file " + removedPath +
                               ": Input/output error" + c.ending);
        EXPECT_EQ(ReadBytes(plansPath), Plans);
        EXPECT_EQ(std::filesystem::exists(removedPath), c.olderRemovedFile);
    }
}

struct ConcurrentChangeCase {
    const char* what;
    RemovalAction action;
    double pause;  // the change comes in the first pause of this length after the reading
};

// Another program writes the file while the run pauses: the run must not
// put its text, made from what it read, over that program's.
TEST_F(RemovalRun, AFileChangedByAnotherProgramDuringTheRunIsLeftAsThatProgramWroteIt) {
    // This line lies in region "LP" as well, but it comes after the reading. It must be neither
    // removed nor lost, so the file has to end as Plans + appended.
    const std::string appended = RemovalLine("AC#32", {"LPPT"});
    const std::vector<ConcurrentChangeCase> cases = {
        {"a removal, as it begins to scan", RemovalAction::Remove, 0.01},
        {"a removal, before it saves", RemovalAction::Remove, 2.01},
        {"a percentage run, before it saves", RemovalAction::Fix, 2.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("plans.txt", Plans);
        bool read = false;
        // Pauses of 0.01 come many times in a run; without this flag the line would be appended at
        // each of them. The check after the run also uses it to prove that the change really
        // happened.
        bool appendedOnce = false;
        display.onPause = [&](double seconds) {
            if (display.Values("status").back() != flightplans::PreparingStatus) read = true;
            if (read && seconds == c.pause && !appendedOnce) {
                appendedOnce = true;
                EXPECT_TRUE(AppendInChildProcess(plansPath, appended));
            }
        };
        const std::string message = FailureOf(Request(c.action, false, true));
        EXPECT_TRUE(appendedOnce);
        EXPECT_EQ(message, "Cannot save the flight plans file " + plansPath +
                               ": another program changed it during the run; it is left as "
                               "that program wrote it");
        EXPECT_EQ(ReadBytes(plansPath), Plans + appended);
        // A removal had lines to save by then, so a plans.rem here would mean that it was put in
        // place before the change was noticed.
        EXPECT_EQ(folder.Names(), Strings{"plans.txt"}) << "a file was left or renamed";
        EXPECT_TRUE(display.Values("PathVerifyR").empty());
    }
}

TEST_F(RemovalRun, AFlightPlansFileTurnedIntoAFolderDuringTheRunIsRefusedBeforeAnyRename) {
    folder.Write("plans.rem", "older");
    display.onPause = [&](double seconds) {
        // Lets the short pauses pass, so that the file is read and scanned before the folder takes
        // its place.
        if (seconds < 2) return;
        std::filesystem::remove(plansPath);
        std::filesystem::create_directory(plansPath);
    };
    EXPECT_THROW(Run(Request(RemovalAction::Remove, false, true)), flightplans::PlanError);
    EXPECT_TRUE(std::filesystem::is_directory(plansPath));
    // Had the removed lines been renamed into place first, this would hold them instead of the
    // older text.
    EXPECT_EQ(ReadBytes(removedPath), "older");
    EXPECT_EQ(folder.Names(), (Strings{"plans.rem", "plans.txt"}));
}

TEST_F(RemovalRun, ARemovedFileThatIsNotARegularFileIsRefusedBeforeAnyRename) {
    // A rename would replace a FIFO without complaint, so the run has to look at the kind of file
    // itself. The test then checks that the FIFO is still there.
    ASSERT_EQ(::mkfifo(removedPath.c_str(), 0644), 0);
    EXPECT_EQ(FailureOf(Request(RemovalAction::Remove, false, true)),
              "Cannot save the removed flight plans file " + removedPath +
                  ": it is not a regular file; the flight plans file is unchanged");
    EXPECT_EQ(ReadBytes(plansPath), Plans);
    EXPECT_TRUE(std::filesystem::is_fifo(removedPath));
    EXPECT_EQ(folder.Names(), (Strings{"plans.rem", "plans.txt"}));
}

// A rename replaces the link itself and does not follow it. Opening plans.rem for writing would
// instead overwrite the file that the link names.
TEST_F(RemovalRun, ARemovedFileThatIsALinkIsReplacedAndWhatItNamedIsLeftAlone) {
    std::filesystem::create_directory(folder.Root() / "elsewhere");
    const std::string named = folder.Write("elsewhere/kept.rem", "not ours\r\n");
    std::filesystem::create_symlink(named, removedPath);
    Run(Request(RemovalAction::Remove, false, true));
    EXPECT_FALSE(std::filesystem::is_symlink(removedPath));
    EXPECT_EQ(ReadBytes(removedPath), A + B);
    EXPECT_EQ(ReadBytes(named), "not ours\r\n");
    EXPECT_EQ(ReadBytes(plansPath), C);
}

// Here plans.rem leads back to the flight plans file, so the usual name is not taken. The run
// falls back to the full path with ".rem" added, plans.txt.rem, and leaves the link in place.
TEST_F(RemovalRun, ALinkThatNamesTheFlightPlansFileIsNotTakenForTheRemovedFile) {
    std::filesystem::create_symlink(plansPath, removedPath);
    const auto outcome = Run(Request(RemovalAction::Remove, false, true));
    EXPECT_EQ(outcome.removedFile, plansPath + ".rem");
    EXPECT_EQ(ReadBytes(plansPath + ".rem"), A + B);
    EXPECT_TRUE(std::filesystem::is_symlink(removedPath));
    EXPECT_EQ(ReadBytes(plansPath), C);
}

TEST_F(RemovalRun, LeftoversOfAKilledRemovalAreRemovedByTheNextOne) {
    // Both texts staged, then killed: two full-size temporary files.
    const std::string leftovers[] = {folder.Write("plans.txt.fpbatch-0123abcd", Plans),
                                     folder.Write("plans.rem.fpbatch-89abcdef", A + B)};
    // Each leftover has the name of its target plus ".fpbatch-" and eight hexadecimal digits. One
    // removal has to clear those of both targets, not only those of the flight plans file.
    Run(Request(RemovalAction::Remove, false, true));
    for (const auto& leftover : leftovers) EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(folder.Names(), (Strings{"plans.rem", "plans.txt"}));
}

TEST_F(RemovalRun, RefusesAFileWhoseLinesDoNotEndWithCrLf) {
    // The line carries the key AC#30, so the run would have something to cut. It must be refused
    // all the same, with the number of the first such line and no file written.
    const std::string lfOnly = "AC#30,N,20%,a,b,c,d,e,f,g,LPPT,1,2,3,4,5\n";
    folder.Write("plans.txt", lfOnly + lfOnly);
    EXPECT_THAT(
        [&] { Run(Request(RemovalAction::Remove, true, false)); },
        ThrowsMessage<flightplans::PlanError>("Cannot use the flight plans file " + plansPath +
                                              ": line 1 ends with LF alone, not CR LF"));
    EXPECT_EQ(ReadBytes(plansPath), lfOnly + lfOnly);
    EXPECT_FALSE(std::filesystem::exists(removedPath));
}

TEST_F(RemovalRun, AMissingFileTakesTheErrorPathAndCreatesNothing) {
    std::filesystem::remove(plansPath);
    EXPECT_THROW(Run(Request(RemovalAction::Fix, false, false)), flightplans::PlanError);
    // The folder must stay empty: neither an empty flight plans file nor a temporary one may
    // appear.
    EXPECT_EQ(folder.Names().size(), 0u);
}

// Abandons the run once as the scan begins and once just before the saving. RunAbandoned has to
// come out of RunRemoval unchanged, and since neither round may write anything, the files need no
// reset between them.
TEST_F(RemovalRun, AnAbandonedRunWritesNothingMore) {
    for (const double abandonAt : {0.01, 2.01}) {
        // Counts only while abandonAt is 0.01: for 2.01 the condition is decided before the
        // increment is reached.
        int pauses = 0;
        display.onPause = [&](double seconds) {
            // The second 0.01 pause comes after the reading.
            if (seconds == abandonAt && (abandonAt > 2 || ++pauses == 2)) {
                throw flightplans::RunAbandoned{};
            }
        };
        EXPECT_THROW(Run(Request(RemovalAction::Remove, false, true)), flightplans::RunAbandoned);
        EXPECT_EQ(ReadBytes(plansPath), Plans);
        EXPECT_FALSE(std::filesystem::exists(removedPath));
    }
}

// The empty log and the untouched region show how early the refusal comes. The first and third
// requests leave the region box clear, so a run that went on would have emptied the region.
TEST_F(RemovalRun, RefusesARequestThatFailsTheChecksBeforeReading) {
    EXPECT_THROW(Run(Request(RemovalAction::Remove, false, false)), flightplans::PlanError);
    EXPECT_THROW(Run(Request(RemovalAction::Fix, true, true, "abc")), flightplans::PlanError);
    EXPECT_THROW(Run(Request(RemovalAction::Fix, false, false, "abc")), flightplans::PlanError);
    EXPECT_TRUE(display.log.empty());
    EXPECT_EQ(region, "LP");
}

// With an empty region, lines inside and outside "LP" are taken alike, as the cases without the
// region box show. A removal by region alone would then cut every line, so it must stop before the
// first step is shown.
TEST_F(RemovalRun, NeverRemovesByAnEmptyRegion) {
    AgedFile plans(plansPath);
    plans.Write(Plans);
    region.clear();
    EXPECT_THAT([&] { Run(Request(RemovalAction::Remove, false, true)); },
                ThrowsMessage<flightplans::PlanError>(
                    "Cannot remove by region from the flight plans file " + plansPath +
                    ": no region is set"));
    EXPECT_TRUE(display.log.empty()) << "refused only after the reading began";
    EXPECT_EQ(plans.Read(), Plans);
    EXPECT_FALSE(plans.Rewritten());
    EXPECT_EQ(folder.Names(), Strings{"plans.txt"});
}

}  // namespace
}  // namespace testing_support
