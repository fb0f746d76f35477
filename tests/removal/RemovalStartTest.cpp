// Start on the removal screen: its warnings, the run with the screen as its
// display, clicks during a run, the error path, and the whole road from the
// entry screen to both saved files.
#include <QTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "FakeTimeInstalled.h"
#include "FaultyFileSystem.h"
#include "PlanLines.h"
#include "RecordingDialogs.h"
#include "Removal.h"
#include "ScreenTesting.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

using platform::GreyableCheckBox;

// Aircraft 30 in the region, 31 in the region, 30 outside it.
const std::string A = RemovalLine("AC#30", {"LPPT"});
const std::string B = RemovalLine("AC#31", {"LPFR"});
const std::string C = RemovalLine("AC#30", {"KJFK"});
// The expected files below are written as sums of these three lines. Removing aircraft 30 in
// region LP takes A and leaves B + C; removing aircraft 30 without a region takes A + C and leaves
// B.
const std::string Plans = A + B + C;

QString Q(const std::string& text) { return QString::fromStdString(text); }

using FileState = std::tuple<std::string, std::string, std::filesystem::file_time_type>;

// Each file of the folder with its bytes and modification time.
std::vector<FileState> FilesIn(const TempFolder& folder) {
    std::vector<FileState> files;
    for (const std::string& name : folder.Names()) {
        const std::string path = folder.Path(name);
        // Bytes alone would miss a file rewritten with the same content, so the time is part of
        // the compared state.
        files.emplace_back(name, ReadBytes(path), std::filesystem::last_write_time(path));
    }
    return files;
}

// The same, every file set an hour back first so that a rewrite shows.
std::vector<FileState> AgedFilesIn(const TempFolder& folder) {
    // Where the file system keeps coarse times, a file rewritten moments after its creation could
    // carry the same one. An hour's distance rules that out.
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const std::string& name : folder.Names()) {
        std::filesystem::last_write_time(folder.Path(name), anHourAgo);
    }
    return FilesIn(folder);
}

// Qt Test runs the private slots as tests, except init and cleanup, which it calls around each
// test and each data row, and the slots ending in _data, which fill the table for the slot of the
// same name. Each row thus gets a new clock, folder and plans file, while the recorded dialogs
// live as long as the object and have to be cleared by hand.
class RemovalStartTest : public QObject {
    Q_OBJECT

  private:
    RecordingDialogs dialogs;
    // Optional so that a test can drop the fake clock before cleanup does; theWholeRoad does so to
    // run in real time.
    std::optional<FakeTimeInstalled> time;
    std::unique_ptr<TempFolder> folder;
    std::string plansPath;
    // Where a removal saves the lines it took. init does not create the file, so its absence after
    // a run shows that no removed lines were saved.
    std::string removedPath;

    // The pause under way lasts at least that long.
    std::function<bool()> PauseOfAtLeast(double seconds) const {
        // The lambda looks at the latest wait when it is called, so it needs a wait already
        // recorded and the fake clock still in place. The millisecond of slack absorbs rounding:
        // 2.01 accepts waits from 2.009 seconds, while 0.01 accepts those from 0.009 and so also
        // the short pauses of a scan.
        return [this, seconds] { return time->pump.waits.back() >= seconds - 1e-3; };
    }

  private slots:
    void init() {
        time.emplace();
        // The dialogs outlive a single test, so without this the exact counts of warnings would
        // include those of earlier tests.
        dialogs.warnings.clear();
        folder = std::make_unique<TempFolder>();
        plansPath = folder->Write("plans.txt", Plans);
        removedPath = folder->Path("plans.rem");
    }

    void cleanup() {
        time.reset();
        folder.reset();
    }

    void refusedEntriesWarnAndChangeNothing_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("proba");
        QTest::addColumn<QStringList>("unchecked");
        QTest::addColumn<bool>("nothingEntered");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::newRow("no percentage")
            << "OptionFix"
            << "" << QStringList{} << false << "Flightplan percentage required"
            << "Missing Percentage";
        QTest::newRow("no number")
            << "OptionPercent"
            << "abc" << QStringList{} << false << "Percentage must be an integer (0 - 100)"
            << "Invalid Percentage";
        // The first whole number beyond the range, which pins the upper limit; "abc" above covers
        // text that is no number.
        QTest::newRow("above 100")
            << "OptionFix"
            << "101" << QStringList{} << false << "Percentage must be an integer (0 - 100)"
            << "Invalid Percentage";
        // The empty percentage is no obstacle here, since a removal needs none. The refusal comes
        // from both boxes being unchecked.
        QTest::newRow("no selection") << "OptionRemove"
                                      << "" << QStringList{"CheckAircraft", "CheckRegion"} << false
                                      << "At least one aircraft or one region must be selected"
                                      << "Cannot Remove All FP";
        // Both boxes greyed: read as checked, either would start a run.
        QTest::newRow("nothing entered")
            << "OptionRemove"
            << "" << QStringList{} << true << "At least one aircraft or one region must be selected"
            << "Cannot Remove All FP";
    }

    void refusedEntriesWarnAndChangeNothing() {
        QFETCH(QString, option);
        QFETCH(QString, proba);
        QFETCH(QStringList, unchecked);
        QFETCH(bool, nothingEntered);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        ProgramUnderTest program;
        // Read, the missing file would take the error path.
        Removal& removal = nothingEntered
                               ? RemovalOn(program, folder->Path("missing.txt"), {}, "")
                               : RemovalOn(program, folder->Path("missing.txt"), {"30"}, "LP");
        Click(&removal, option);
        Type(&removal, "Proba", proba);
        // With an aircraft and a region entered the boxes start checked, so one click unchecks
        // each box named.
        for (const auto& box : unchecked) Click(&removal, box);
        if (nothingEntered) {
            // Confirms the starting point of this row. With plain unchecked boxes the same warning
            // would come up and say nothing about greyed ones.
            QCOMPARE(removal.CheckAircraft->GetValue(), int(GreyableCheckBox::Greyed));
            QCOMPARE(removal.CheckRegion->GetValue(), int(GreyableCheckBox::Greyed));
        }
        Click(&removal, "StartBatch");
        // QCOMPARE leaves the test function when it fails, so the size is checked before the
        // element is read.
        QCOMPARE(dialogs.warnings.size(), 1u);
        QCOMPARE(Q(dialogs.warnings[0].prompt), prompt);
        QCOMPARE(Q(dialogs.warnings[0].title), title);
        // A run would have failed on the missing file and unloaded the screen, so a loaded screen
        // that keeps its title shows that no run began.
        QVERIFY(screens::IsLoaded(removal));
        QCOMPARE(Caption(&removal, "Title"), std::string("Flights Percentages and Removal"));
        // isVisibleTo asks whether the label would show if the screen did, so the answer does not
        // depend on the window being on display.
        QVERIFY(!removal.ProgLabel->isVisibleTo(&removal));
        QVERIFY(removal.PathVerify->isVisibleTo(&removal));
    }

    void aRemovalShowsItsEndAndSavesBothFiles() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, plansPath, {"30"}, "LP");
        Click(&removal, "OptionRemove");
        Click(&removal, "StartBatch");
        QCOMPARE(ReadBytes(plansPath), B + C);
        QCOMPARE(ReadBytes(removedPath), A);
        QCOMPARE(Caption(&removal, "Title"), std::string("           FlightPlans Saved"));
        QCOMPARE(Caption(&removal, "PathVerify"), "Flightplans file saved as: " + plansPath);
        QCOMPARE(Caption(&removal, "PathVerifyR"), "Removed flightplans saved as: " + removedPath);
        QCOMPARE(Caption(&removal, "ReplaceLabel"), std::string("Flightplans removed:"));
        QCOMPARE(Caption(&removal, "Replaced"), std::string("1"));
        QCOMPARE(Caption(&removal, "ProgInd"), std::string("100%"));
        for (const QLabel* shown : {removal.ReplaceLabel, removal.Replaced, removal.ProgLabel,
                                    removal.ProgInd, removal.PathVerify}) {
            QVERIFY(shown->isVisibleTo(&removal));
        }
        QVERIFY(dialogs.warnings.empty());

        // A percentage run next leaves the removed lines and their path.
        Click(&removal, "CheckRegion");
        // With the region box now unchecked and aircraft 30 still chosen, this run covers aircraft
        // 30 everywhere. Of the two lines left in the file, that is C.
        Click(&removal, "OptionFix");
        Type(&removal, "Proba", "35");
        Click(&removal, "StartBatch");
        // Characters 10 and 11 of C hold its percentage. The expected line keeps the first ten
        // characters, puts 35 in and goes on from character 12, so a change anywhere else in the
        // file would show.
        QCOMPARE(ReadBytes(plansPath), B + C.substr(0, 10) + "35" + C.substr(12));
        QCOMPARE(ReadBytes(removedPath), A);
        QCOMPARE(Caption(&removal, "PathVerifyR"), "Removed flightplans saved as: " + removedPath);
        QCOMPARE(Caption(&removal, "ReplaceLabel"), std::string("Flightplans modified:"));
    }

    // No line is for aircraft 45, so nothing is taken. The end then shows no path, and no file of
    // removed lines appears.
    void aRunThatChangesNothingHidesThePath() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, plansPath, {"45"}, "LP");
        Click(&removal, "OptionRemove");
        Click(&removal, "StartBatch");
        QCOMPARE(Caption(&removal, "Title"), std::string("     No Flightplans Affected"));
        QVERIFY(!removal.PathVerify->isVisibleTo(&removal));
        QVERIFY(!std::filesystem::exists(removedPath));
    }

    void anUncheckedRegionIsEmptiedAndItsBoxGreyedAfterwards() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, plansPath, {"30"}, "LP");
        Click(&removal, "OptionRemove");
        Click(&removal, "CheckRegion");
        Click(&removal, "StartBatch");
        // C lies outside LP but goes as well, because the unchecked box lifts the limit to the
        // region.
        QCOMPARE(ReadBytes(removedPath), A + C);
        QCOMPARE(StartModule().Region, std::string());
        QCOMPARE(removal.AptLabel->text(), QString("Whole World"));
        // With the region gone there is nothing to check again, so the click leads to greyed
        // instead of checked.
        Click(&removal, "CheckRegion");
        QCOMPARE(removal.CheckRegion->GetValue(), int(GreyableCheckBox::Greyed));
        QCOMPARE(removal.AptLabel->text(), QString("Whole World"));
    }

    // The plans file does not exist, so the run fails after Start has accepted the entries. The
    // failure has to reach the user as one warning naming the path, unload the screen and end the
    // program once.
    void aFailedRunWarnsWithItsReasonAndUnloadsTheScreen() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, folder->Path("gone.txt"), {"30"}, "LP");
        Type(&removal, "Proba", "35");
        Click(&removal, "StartBatch");
        QCOMPARE(dialogs.warnings.size(), 1u);
        QCOMPARE(dialogs.warnings[0].title, std::string("Run Failed"));
        QVERIFY(dialogs.warnings[0].prompt.find(folder->Path("gone.txt")) != std::string::npos);
        QVERIFY(screens::detail::LoadedScreens().empty());
        QCOMPARE(program.ends, 1);
        // Failing to read the file must not leave a new one in its place.
        QVERIFY(!std::filesystem::exists(folder->Path("gone.txt")));
    }

    void startDuringARunStartsNothing() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, plansPath, {"30"}, "LP");
        Type(&removal, "Proba", "35");
        // Unchecks the aircraft, so the lines to change are A and B, both in LP.
        Click(&removal, "CheckAircraft");
        // A percentage run over all aircraft saves once, whatever it changes.
        FaultyFileSystem counting({});
        // Has to exist before the outer Start below, since it clicks Start again from within a
        // pause of that click.
        InFirstPause startAgain(time->pump, PauseOfAtLeast(0.01),
                                [&] { Click(&removal, "StartBatch"); });
        Click(&removal, "StartBatch");
        // Nothing is left waiting once the outer click returns, so the second Start was not merely
        // put off.
        QVERIFY(time->pump.pending.empty());
        // A second run would have saved again and raised this to 2.
        QCOMPARE(counting.Count(Call::Rename), 1);
        QCOMPARE(Caption(&removal, "Title"), std::string("           FlightPlans Saved"));
    }

    void leavingDuringARunAbandonsIt_data() {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<double>("pause");
        // Three ways out at two moments make six rows. A pause of 0.01 is met early in the run,
        // while 2.01 is first met by the long wait before the files are written.
        for (const char* leave : {"Back", "Exit", "close"}) {
            QTest::addRow("%s while reading", leave) << leave << 0.01;
            QTest::addRow("%s before saving", leave) << leave << 2.01;
        }
    }

    void leavingDuringARunAbandonsIt() {
        QFETCH(QString, leave);
        QFETCH(double, pause);
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, plansPath, {"30"}, "LP");
        Click(&removal, "OptionRemove");
        // The way out is taken while the click on Start is still running. Destroying the screen
        // here would pull it from under that code, which is why the move has to be put off.
        InFirstPause leaving(time->pump, PauseOfAtLeast(pause), [&] {
            if (leave == "close") {
                removal.close();
            } else {
                Click(&removal, leave);
            }
            // The move waits for the run to stop at the end of this pause.
            QVERIFY(screens::Loaded<Removal>() == &removal);
            // A failed QVERIFY returns from the lambda alone, so the test still goes on to the
            // checks after the run.
            QVERIFY(screens::Loaded<Entries>() == nullptr);
        });
        Click(&removal, "StartBatch");
        QVERIFY(time->pump.pending.empty());
        // The bytes have to be those init wrote, also in the 2.01 rows, where the run stops just
        // short of saving.
        QCOMPARE(ReadBytes(plansPath), Plans);
        QVERIFY(!std::filesystem::exists(removedPath));
        // Giving up a run is no failure, so it brings no warning.
        QVERIFY(dialogs.warnings.empty());
        QVERIFY(screens::Loaded<Removal>() == nullptr);
        // Back returns to the entry screen with the program still going; Exit and close end it
        // once.
        if (leave == "Back") {
            QVERIFY(screens::Loaded<Entries>() != nullptr);
            QCOMPARE(program.ends, 0);
        } else {
            QCOMPARE(program.ends, 1);
        }
    }

    // The region box clicked in a pause of a run that empties the region:
    // the click greys it, so the next removal by region alone is refused
    // instead of taking every line.
    void aClickOnTheRegionBoxWhileTheRegionGoesGreysIt_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("byAircraft");
        QTest::addColumn<QString>("pauseTitle");
        const QString preparing = "   Preparing FlightPlan File";
        const QString removing = "Batch Removal in Progress";
        const QString modifying = "Batch Modification in Progress";
        // The rows pick their pause by the title on the screen, which tells the preparation from
        // the scan. A removal without an aircraft has no row, since with the region unchecked
        // Start would refuse it.
        QTest::newRow("removal by aircraft, preparing") << "OptionRemove" << true << preparing;
        QTest::newRow("removal by aircraft, in progress") << "OptionRemove" << true << removing;
        QTest::newRow("percentage by aircraft, preparing") << "OptionFix" << true << preparing;
        QTest::newRow("percentage by aircraft, in progress") << "OptionFix" << true << modifying;
        QTest::newRow("percentage of all aircraft, preparing") << "OptionFix" << false << preparing;
        QTest::newRow("percentage of all aircraft, in progress")
            << "OptionFix" << false << modifying;
    }

    void aClickOnTheRegionBoxWhileTheRegionGoesGreysIt() {
        QFETCH(QString, option);
        QFETCH(bool, byAircraft);
        QFETCH(QString, pauseTitle);
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, plansPath, {"30"}, "LP");
        Click(&removal, option);
        Type(&removal, "Proba", "35");
        Click(&removal, "CheckRegion");  // unchecked: the run empties the region
        if (!byAircraft) Click(&removal, "CheckAircraft");
        // Stands for a click that has not happened; the pause overwrites it with the state of the
        // box.
        int boxInPause = -1;
        QString labelInPause;
        const auto inThePause = [&] { return removal.Title->text() == pauseTitle; };
        InFirstPause clickTheBox(time->pump, inThePause, [&] {
            Click(&removal, "CheckRegion");
            boxInPause = removal.CheckRegion->GetValue();
            labelInPause = removal.AptLabel->text();
        });
        Click(&removal, "StartBatch");
        // Catches a title that never came up in a pause, in which case the box was not clicked
        // during the run.
        QVERIFY(clickTheBox.fired);
        QCOMPARE(boxInPause, int(GreyableCheckBox::Greyed));
        QCOMPARE(labelInPause, QString("Whole World"));
        // The click changes the box but not the run, which goes on to save.
        QCOMPARE(Caption(&removal, "Title"), std::string("           FlightPlans Saved"));

        // Taken after the first run has saved, so the comparison is with what that run left, not
        // with Plans.
        const auto before = AgedFilesIn(*folder);
        // Leaves the region box as the one that could still select something. In the rows over all
        // aircraft this box is already unchecked, and a click would check it again.
        if (byAircraft) Click(&removal, "CheckAircraft");
        Click(&removal, "OptionRemove");
        Click(&removal, "StartBatch");
        QCOMPARE(dialogs.warnings.size(), 1u);
        QCOMPARE(dialogs.warnings[0].prompt,
                 std::string("At least one aircraft or one region must be selected"));
        QCOMPARE(dialogs.warnings[0].title, std::string("Cannot Remove All FP"));
        QVERIFY(FilesIn(*folder) == before);
        QCOMPARE(removal.CheckRegion->GetValue(), int(GreyableCheckBox::Greyed));
        QCOMPARE(removal.AptLabel->text(), QString("Whole World"));
    }

    // Should the region go while its box shows checked, Start takes the box
    // as not checked: a removal by region alone is refused.
    void aRegionBoxCheckedOverAnEmptyRegionSelectsNothing() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, plansPath, {"30"}, "LP");
        Click(&removal, "OptionRemove");
        // Leaves a removal by region alone, with the region box still checked.
        Click(&removal, "CheckAircraft");
        // Empties the region without going through the screen, so the box keeps showing checked.
        StartModule().Region.clear();
        const auto before = AgedFilesIn(*folder);
        Click(&removal, "StartBatch");
        QCOMPARE(dialogs.warnings.size(), 1u);
        QCOMPARE(dialogs.warnings[0].title, std::string("Cannot Remove All FP"));
        QVERIFY(FilesIn(*folder) == before);
        QVERIFY(screens::IsLoaded(removal));
    }

    void theEmptiedRegionGreysTheBoxDuringTheScan() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, plansPath, {"30"}, "LP");
        Click(&removal, "OptionRemove");
        Click(&removal, "CheckRegion");  // unchecked: every line of aircraft 30
        int boxDuringRun = -1;
        QString labelDuringRun;
        // The counter reads 1 once A is out, so the click falls within the scan, before C is
        // counted.
        const auto firstRemoved = [&] { return removal.Replaced->text() == "1"; };
        InFirstPause whileRunning(time->pump, firstRemoved, [&] {
            Click(&removal, "CheckRegion");
            boxDuringRun = removal.CheckRegion->GetValue();
            labelDuringRun = removal.AptLabel->text();
        });
        Click(&removal, "StartBatch");
        QCOMPARE(boxDuringRun, int(GreyableCheckBox::Greyed));
        QCOMPARE(labelDuringRun, QString("Whole World"));
        QVERIFY(StartModule().Region.empty());
        // A and C are both gone, so the click in the middle of the scan did not bring the region
        // back as a limit.
        QCOMPARE(ReadBytes(plansPath), B);
    }

    void theRunTakesTheChoiceOnceAtStart() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, plansPath, {"30"}, "LP");
        Click(&removal, "OptionRemove");
        // Were the choice read again after this pause, the run would meet a percentage of "abc",
        // no aircraft and no region. The results below are those of removing aircraft 30 in LP.
        InFirstPause changeTheChoice(time->pump, PauseOfAtLeast(0.01), [&] {
            Click(&removal, "OptionPercent");
            Type(&removal, "Proba", "abc");
            Click(&removal, "CheckAircraft");
            Click(&removal, "CheckRegion");
        });
        Click(&removal, "StartBatch");
        QCOMPARE(ReadBytes(plansPath), B + C);
        QCOMPARE(ReadBytes(removedPath), A);
        // The region box was checked at Start, so the region stays although the box was clicked
        // during the run.
        QCOMPARE(StartModule().Region, std::string("LP"));
    }

    // As a user would, on the real clock: the entries, the file chooser,
    // the removal screen, Start, and both files read back.
    void theWholeRoad() {
        // Drops the fake clock before the program starts, so the pauses take their real time. The
        // later reset in cleanup finds the optional empty and does nothing.
        time.reset();
        ProgramUnderTest program;
        Entries& entries = program.Start();
        FillColumn(&entries, "ACI", {"30"});
        // Entered in lower case, yet the run has to find LPPT, and the scanners tell upper from
        // lower case in airports.
        Type(&entries, "REG", "lp");
        // Has to be set before the click, which opens the chooser and takes this answer.
        dialogs.fileAnswers = {plansPath};
        Click(&entries, "FlightRemoval");
        QCOMPARE(dialogs.fileRequests.size(), 1u);
        Removal* removal = screens::Loaded<Removal>();
        QVERIFY(removal != nullptr);
        Click(removal, "OptionRemove");
        QElapsedTimer timer;
        timer.start();
        Click(removal, "StartBatch");
        QVERIFY(timer.elapsed() >= 2000);  // the wait before saving
        QCOMPARE(ReadBytes(plansPath), B + C);
        QCOMPARE(ReadBytes(removedPath), A);
        QCOMPARE(Caption(removal, "Title"), std::string("           FlightPlans Saved"));

        // A file whose lines end with LF alone is refused and left as it is.
        const std::string lfOnly = "AC#31,N31,20%,a,b,c,d,e,f,g,LPPT,1,2,3,4,5\n";
        // Replaces the file under the same path. The screen still holds that path and its choices,
        // so Start alone begins the next run.
        folder->Write("plans.txt", lfOnly + lfOnly);
        Click(removal, "StartBatch");
        // One warning in total, so the first run gave none.
        QCOMPARE(dialogs.warnings.size(), 1u);
        QCOMPARE(dialogs.warnings[0].title, std::string("Run Failed"));
        QCOMPARE(dialogs.warnings[0].prompt, "Cannot use the flight plans file " + plansPath +
                                                 ": line 1 ends with LF alone, not CR LF");
        QCOMPARE(ReadBytes(plansPath), lfOnly + lfOnly);
        // Still the line taken by the first run: a refused file leaves the earlier removed lines
        // alone.
        QCOMPARE(ReadBytes(removedPath), A);
        // The failed run has ended the program and unloaded the screen, so the checks after it use
        // the files and the dialogs, not the removal pointer.
        QCOMPARE(program.ends, 1);
    }
};

}  // namespace
}  // namespace testing_support

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below
// for its meta-object code to be compiled in.
QTEST_MAIN(testing_support::RemovalStartTest)
#include "RemovalStartTest.moc"
