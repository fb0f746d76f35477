// The replacement run behind Start on the Monitor screen: the whole road as
// a user goes it, the failures told in a box before the program ends, and
// the clicks that come while a run pauses.
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <functional>

#include "FakeTimeInstalled.h"
#include "Monitor.h"
#include "PlanLines.h"
#include "RandomSource.h"
#include "RecordingDialogs.h"
#include "ScreenTesting.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

// The status texts are compared whole, leading spaces included, so they must agree with the screen
// to the character.
const QString Preparing = "   Preparing FlightPlan File";
const QString InProgress = "Batch Replacement in Progress";
const QString Saving = "       Saving FlightPlans...";
const QString Saved = "           FlightPlans Saved";

// Two plans of aircraft 30 to replace by 1102, one of another aircraft.
const std::string TwoMatches = ReplacementLine("AC#30", {"LPPT", "EGLL"}, {.registration = "1"}) +
                               ReplacementLine("AC#31", {"LPPT"}, {.registration = "2"}) +
                               ReplacementLine("AC#30", {"LPFR"}, {.registration = "3"});
// Only the aircraft key differs from TwoMatches; the line of aircraft 31 is the same in both, so a
// full run counts 2.
const std::string TwoReplaced =
    ReplacementLine("AC#1102", {"LPPT", "EGLL"}, {.registration = "1"}) +
    ReplacementLine("AC#31", {"LPPT"}, {.registration = "2"}) +
    ReplacementLine("AC#1102", {"LPFR"}, {.registration = "3"});

// Counts the reseeds, one for each run that starts; the program's source
// while it lives.
class CountingRandom final : public platform::RandomSource {
  public:
    void ReseedFromClock() override { ++reseeds; }
    float NextUniform() override { return 0.5f; }
    int reseeds = 0;

  private:
    // Declared last, so it is built after reseeds has its value and destroyed before it.
    platform::Installed<platform::RandomSource> installed_{*this};
};

// The run shows the status and the count.
std::function<bool()> Shows(const Monitor& monitor, QString status, QString count) {
    // The monitor is held by reference and its labels are read at each call, so the condition must
    // not be asked once that screen is deleted. Status and count are moved in and live with the
    // condition.
    return [&monitor, status = std::move(status), count = std::move(count)] {
        return monitor.BatchTitle->text() == status && monitor.Replaced->text() == count;
    };
}

// Entries filled in and Proceed clicked, the file chosen in the chooser.
Monitor& ProceedTo(ProgramUnderTest& program, RecordingDialogs& dialogs, const std::string& path) {
    // The answer must be in place before Proceed is clicked, because that click is what opens the
    // chooser.
    dialogs.fileAnswers = {path};
    return ProceedWith(program, {"30"}, {"1102"});
}

// Keeps the order in which the watched controls are shown and hidden.
class VisibilityLog final : public QObject {
  public:
    explicit VisibilityLog(std::initializer_list<QWidget*> watched) {
        for (QWidget* control : watched) control->installEventFilter(this);
    }
    QStringList changes;

  protected:
    bool eventFilter(QObject* control, QEvent* event) override {
        if (event->type() == QEvent::Show) changes << "show " + control->objectName();
        if (event->type() == QEvent::Hide) changes << "hide " + control->objectName();
        // False lets the event go on to the control; true would keep it from the control being
        // watched.
        return false;
    }
};

// QTest runs each private slot as a test, apart from init and the slots ending in _data, which
// supply the rows for the slot of the same name. The class has Q_OBJECT in a source file, so its
// moc output is included at the end.
class MonitorRunTest : public QObject {
    Q_OBJECT

  private:
    RecordingDialogs dialogs;

  private slots:
    // QTest calls this before each test and each data row. The dialogs live as long as the test
    // object, so without it the counts of warnings and file requests would carry over.
    void init() {
        dialogs.warnings.clear();
        dialogs.fileRequests.clear();
        // The handler set by a test refers to that test's locals, which are gone by the time the
        // next one starts.
        dialogs.onWarn = nullptr;
    }

    // Real clock and event pump, the entries typed key by key.
    void wholeRoadAsAUser() {
        ProgramUnderTest program;
        TempFolder folder;
        AgedFile plans(folder.Path("plans.txt"));
        // With the region lp, only the first and third plans should change: the second flies from
        // EGLL to KJFK, and aircraft 99 is not among the entries. The third has its key in lower
        // case and its LP airport in second place, and must be found all the same.
        plans.Write(ReplacementLine("AC#30", {"LPPT", "EGLL"}, {.registration = "1"}) +
                    ReplacementLine("AC#30", {"EGLL", "KJFK"}, {.registration = "2"}) +
                    ReplacementLine("ac#45", {"EGLL", "LPFR"}, {.registration = "3"}) +
                    ReplacementLine("AC#99", {"LPPT"}, {.registration = "4"}));
        dialogs.fileAnswers = {plans.Path()};
        Entries& entries = program.Start();
        // Entries pair up by index: ACI[0] is replaced by ACO[0], so 30 becomes 1102 and 45
        // becomes 1103.
        QTest::keyClicks(entries.ACI[0], "30");
        QTest::keyClicks(entries.ACI[1], "45");
        QTest::keyClicks(entries.ACO[0], "1102");
        QTest::keyClicks(entries.ACO[1], "1103");
        QTest::keyClicks(entries.REG, "lp");
        Click(&entries, "Proceed");
        QCOMPARE(dialogs.fileRequests.size(), std::size_t(1));
        Monitor* monitor = screens::Loaded<Monitor>();
        QVERIFY(monitor != nullptr);
        // Watching starts once the screen is loaded, so the log holds what the run changes and not
        // the showing of the screen itself.
        VisibilityLog log({monitor->Label10, monitor->PathVerify, monitor->ReplaceLabel,
                           monitor->Replaced, monitor->ProgLabel, monitor->ProgInd});

        Click(monitor, "StartBatch");

        // The whole run takes place inside the click, so the file and the labels can be checked as
        // soon as it returns.
        QCOMPARE(plans.Read(),
                 ReplacementLine("AC#1102", {"LPPT", "EGLL"}, {.registration = "1"}) +
                     ReplacementLine("AC#30", {"EGLL", "KJFK"}, {.registration = "2"}) +
                     ReplacementLine("AC#1103", {"EGLL", "LPFR"}, {.registration = "3"}) +
                     ReplacementLine("AC#99", {"LPPT"}, {.registration = "4"}));
        QCOMPARE(monitor->BatchTitle->text(), Saved);
        QCOMPARE(monitor->Replaced->text(), QString("2"));
        QCOMPARE(monitor->ProgInd->text(), QString("100%"));
        QCOMPARE(log.changes, (QStringList{"hide Label10", "hide PathVerify", "show ReplaceLabel",
                                           "show Replaced", "show ProgLabel", "show ProgInd"}));
        QVERIFY(dialogs.warnings.empty());

        // Again on the saved file: nothing of aircraft 30 or 45 left to replace.
        Click(monitor, "StartBatch");
        // The plan from EGLL to KJFK still names aircraft 30, but it lies outside the region, so
        // the count starts over and stays at 0.
        QCOMPARE(monitor->BatchTitle->text(), QString("     No Replacement Performed"));
        QCOMPARE(monitor->Replaced->text(), QString("0"));
        QCOMPARE(LoadedScreenNames(), QString("Monitor"));
        QCOMPARE(program.ends, 0);
    }

    void failureIsToldBeforeTheProgramEnds_data() {
        QTest::addColumn<bool>("deletedAfterChoosing");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // The %1 in each reason stands for the path of the plans, which is known only once the
        // test has made its folder and is filled in there.
        QTest::newRow("file deleted after it was chosen")
            << true << QByteArray::fromStdString(TwoMatches)
            << QString("Cannot read the flight plans file %1: No such file or directory");
        QTest::newRow("LF-only line ends")
            << false << QByteArray("AC#30,N1,50%,WEEK,IFR,09:00:00,10:35:00,250,F,1234,LPPT\n")
            << QString("Cannot use the flight plans file %1: line 1 ends with LF alone, not CR LF");
    }

    void failureIsToldBeforeTheProgramEnds() {
        QFETCH(bool, deletedAfterChoosing);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        ProgramUnderTest program;
        FakeTimeInstalled time;
        TempFolder folder;
        AgedFile plans(folder.Path("plans.txt"));
        plans.Write(content.toStdString());
        QPointer<Monitor> monitor(&ProceedTo(program, dialogs, plans.Path()));
        // The file must exist while it is being chosen and be gone before Start, so that the run
        // itself is what meets the failure.
        if (deletedAfterChoosing) std::filesystem::remove(plans.Path());
        bool screenStoodUnderTheBox = false;
        // A QVERIFY in here would return only from the lambda, so the state is kept in a flag and
        // checked after the click.
        dialogs.onWarn = [&] {
            screenStoodUnderTheBox = screens::IsLoaded(*monitor) && monitor->isVisible();
        };

        Click(monitor, "StartBatch");

        QCOMPARE(dialogs.warnings.size(), std::size_t(1));
        QCOMPARE(dialogs.warnings[0].title, std::string("Run Failed"));
        QCOMPARE(QString::fromStdString(dialogs.warnings[0].prompt),
                 reason.arg(QString::fromStdString(plans.Path())));
        QVERIFY(screenStoodUnderTheBox);
        QVERIFY(screens::detail::LoadedScreens().empty());
        QVERIFY(!monitor->isVisible());
        QCOMPARE(program.ends, 1);
        // The status never moved past the first one, so the failure came before any replacement
        // was shown.
        QCOMPARE(monitor->BatchTitle->text(), Preparing);
        if (deletedAfterChoosing) {
            // The run must not create the missing file again, nor leave another of its own behind.
            QVERIFY(folder.Names().empty());
        } else {
            QCOMPARE(folder.Names(), std::vector<std::string>{"plans.txt"});
            QCOMPARE(QByteArray::fromStdString(plans.Read()), content);
            // Equal content alone would not tell an untouched file from one written back
            // unchanged.
            QVERIFY(!plans.Rewritten());
        }
    }

    void startDuringARunStartsNothing() {
        ProgramUnderTest program;
        FakeTimeInstalled time;
        CountingRandom random;
        TempFolder folder;
        AgedFile plans(folder.Path("plans.txt"));
        plans.Write(TwoMatches);
        Monitor& monitor = ProceedTo(program, dialogs, plans.Path());
        // Three ways to press Start again: the mouse, Return on the screen and Return on the
        // button itself.
        const auto startAgain = [&monitor] {
            Click(&monitor, "StartBatch");
            QTest::keyClick(&monitor, Qt::Key_Return);
            QTest::keyClick(monitor.StartBatch, Qt::Key_Return);
        };
        // The three pauses must be set up before the click, because the run is over when the click
        // returns. Each waits for its own pair of status and count.
        InFirstPause whilePreparing(time.pump, Shows(monitor, Preparing, "0"), startAgain);
        InFirstPause afterOneReplacement(time.pump, Shows(monitor, InProgress, "1"), startAgain);
        InFirstPause beforeTheSave(time.pump, Shows(monitor, Saving, "2"), startAgain);

        Click(&monitor, "StartBatch");

        // Without this check, a pause that never came would let the test pass with no second start
        // tried.
        QVERIFY(whilePreparing.fired && afterOneReplacement.fired && beforeTheSave.fired);
        // Each run that starts reseeds once, so 1 shows that none of the nine attempts began
        // another run.
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(plans.Read(), TwoReplaced);
        QCOMPARE(monitor.BatchTitle->text(), Saved);
        QCOMPARE(monitor.Replaced->text(), QString("2"));
        QCOMPARE(LoadedScreenNames(), QString("Monitor"));

        Click(&monitor, "StartBatch");  // the run is over: this one starts
        QCOMPARE(random.reseeds, 2);
        // The first run saved its result, so the file names aircraft 1102 where it had 30 and
        // nothing matches any more.
        QCOMPARE(monitor.BatchTitle->text(), QString("     No Replacement Performed"));
    }

    void leavingDuringARun_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("saved");
        struct Moment {
            const char* name;
            QString status;
            QString count;
            bool saved;
        };
        // The third moment matters most: both replacements are counted, yet nothing is saved, so
        // the file must still hold its old text.
        const Moment moments[] = {{"while preparing", Preparing, "0", false},
                                  {"after a replacement", InProgress, "1", false},
                                  {"just before the save", Saving, "2", false},
                                  {"after the save", Saved, "2", true}};
        // Four ways to leave at four moments give sixteen rows, each run as a test of its own.
        for (const char* move : {"Back", "Exit", "close", "unloaded elsewhere"}) {
            for (const Moment& moment : moments) {
                QTest::addRow("%s %s", move, moment.name)
                    << QString(move) << moment.status << moment.count << moment.saved;
            }
        }
    }

    void leavingDuringARun() {
        QFETCH(QString, move);
        QFETCH(QString, status);
        QFETCH(QString, count);
        QFETCH(bool, saved);
        ProgramUnderTest program;
        FakeTimeInstalled time;
        TempFolder folder;
        AgedFile plans(folder.Path("plans.txt"));
        plans.Write(TwoMatches);
        QPointer<Monitor> monitor(&ProceedTo(program, dialogs, plans.Path()));
        // Also true for close, which like Back and Exit goes through the screen's own handling;
        // only the direct Unload does not.
        const bool byButton = move != "unloaded elsewhere";
        bool keptForTheRun = false;
        InFirstPause leave(time.pump, Shows(*monitor, status, count), [&] {
            if (move == "Back") Click(monitor, "BackBatch");
            if (move == "Exit") Click(monitor, "ExitBatch");
            if (move == "close") monitor->close();
            if (!byButton) screens::Unload(*monitor);
            // Read while the run is still paused. After Back, Exit or close the screen stays
            // loaded and visible until the run has ended, so Entries must not have appeared yet;
            // Unload takes the screen away at once.
            keptForTheRun = LoadedScreenNames() == "Monitor" && monitor->isVisible();
        });

        Click(monitor, "StartBatch");

        QVERIFY(leave.fired);
        QCOMPARE(keptForTheRun, byButton);
        // The run touched the screen no more once the user left.
        QVERIFY(!monitor.isNull());
        // The labels stay as they were at the moment of leaving. After one replacement the count
        // remains 1, although the file has two matches.
        QCOMPARE(monitor->BatchTitle->text(), status);
        QCOMPARE(monitor->Replaced->text(), count);
        // Leaving before the save drops the replacements made so far; leaving after it keeps them
        // all.
        QCOMPARE(plans.Read(), saved ? TwoReplaced : TwoMatches);
        QCOMPARE(plans.Rewritten(), saved);
        QCOMPARE(folder.Names(), std::vector<std::string>{"plans.txt"});
        QVERIFY(dialogs.warnings.empty());
        if (move == "Back") {
            QCOMPARE(LoadedScreenNames(), QString("Entries"));
            Entries* entries = screens::Loaded<Entries>();
            QVERIFY(entries->isVisible());
            QVERIFY(entries->OptionDirect->isChecked());
            // Back leads to blank entries, although 30 had been filled in before the run.
            QVERIFY(entries->ACI[0]->text().isEmpty());
            QCOMPARE(program.ends, 0);
        } else {
            QVERIFY(screens::detail::LoadedScreens().empty());
            // Exactly one end: the click that asked to leave and the end of the run must not both
            // end the program.
            QCOMPARE(program.ends, 1);
        }
        QVERIFY(!monitor->isVisible());
        // The unloaded screen is deleted only when pending events are settled, which is why its
        // labels could still be read above. The null pointer afterwards shows that it is not
        // leaked.
        ProgramUnderTest::Settle();
        QVERIFY(monitor.isNull());
    }
};

}  // namespace
}  // namespace testing_support

QTEST_MAIN(testing_support::MonitorRunTest)
#include "MonitorRunTest.moc"
