// The moves between the screens, the shared state across them, and the end
// of the program.
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "Monitor.h"
#include "RecordingDialogs.h"
#include "Removal.h"
#include "ScreenTesting.h"

namespace testing_support {
namespace {

// Checks that a reloaded entries screen starts empty with its two default options chosen. The
// macros return from this function only, so after a failure here the calling test still runs on.
void ExpectFreshEntries(Entries& entries) {
    QVERIFY(entries.isVisible());
    for (int i = 0; i < 8; ++i) {
        QVERIFY(entries.ACI[i]->text().isEmpty());
        QVERIFY(entries.ACO[i]->text().isEmpty());
    }
    QVERIFY(entries.REG->text().isEmpty());
    QVERIFY(entries.OptionDirect->isChecked());
    QVERIFY(entries.OptionComplete->isChecked());
    // The flags in the shared state must agree with the option buttons again, even when the visit
    // before had chosen OptionRandom or OptionPartial.
    QVERIFY(StartModule().DirectMode);
    QVERIFY(StartModule().CompleteMode);
}

// Each test builds its own ProgramUnderTest and drives the screens by clicks. A move replaces the
// screen, so the tests fetch the new one with screens::Loaded after each move instead of keeping
// the old pointer. Qt Test runs the slots in the order of their declaration, so a new test belongs
// above programEndLeavesTheEventLoop.
class MovesTest : public QObject {
    Q_OBJECT

  private slots:
    void proceedAndBackKeepTheSharedState() {
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        dialogs.fileAnswers = {"/tmp/plans.txt"};
        Entries& entries = program.Start();
        // A QPointer turns null when its widget is destroyed, which lets the test tell a hidden
        // screen from a deleted one.
        QPointer<Entries> first(&entries);
        FillColumn(&entries, "ACI", {"30", "45"});
        FillColumn(&entries, "ACO", {"1102"});
        // Typed in small letters on purpose: the shared state must hold "LP" further down.
        Type(&entries, "REG", "lp");
        Click(&entries, "OptionRandom");
        Click(&entries, "OptionPartial");
        Click(&entries, "Proceed");
        QCOMPARE(LoadedScreenNames(), QString("Monitor"));
        // The old screen is hidden at once but not yet deleted, so it can still be asked here. Its
        // deletion waits for Settle, after which the pointer must be null.
        QVERIFY(!first->isVisible());
        ProgramUnderTest::Settle();
        QVERIFY(first.isNull());
        Monitor* monitor = screens::Loaded<Monitor>();
        QVERIFY(monitor->isVisible());

        Click(monitor, "BackBatch");
        QCOMPARE(LoadedScreenNames(), QString("Entries"));
        Entries* again = screens::Loaded<Entries>();
        ExpectFreshEntries(*again);
        const SharedState& state = StartModule();
        // The keys start at index 1: the first aircraft, "30", gives AciList[1] = "AC#30," and the
        // second, "45", gives AciList[2]. The counts are the plain numbers of entries, 2 and 1.
        QCOMPARE(state.AciList[1], std::string("AC#30,"));
        QCOMPARE(state.AciList[2], std::string("AC#45,"));
        QCOMPARE(state.AcoList[1], std::string("AC#1102,"));
        QCOMPARE(state.AciCount, 2);
        QCOMPARE(state.AcoCount, 1);
        QCOMPARE(state.Region, std::string("LP"));
        QCOMPARE(state.PlanFilePath, std::string("/tmp/plans.txt"));
        // Hiding and deleting screens during a move must not count as the end of the program.
        QCOMPARE(program.ends, 0);
    }

    void removalAndBack() {
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        dialogs.fileAnswers = {"/tmp/plans.txt"};
        Entries& entries = program.Start();
        // Only the ACI column is filled, which is enough to reach the removal screen. The tests
        // that click Proceed fill ACO as well.
        FillColumn(&entries, "ACI", {"30"});
        Click(&entries, "OptionRandom");
        Click(&entries, "FlightRemoval");
        Removal* removal = screens::Loaded<Removal>();
        QCOMPARE(LoadedScreenNames(), QString("Removal"));
        Click(removal, "Back");
        QCOMPARE(LoadedScreenNames(), QString("Entries"));
        ExpectFreshEntries(*screens::Loaded<Entries>());
        // The key made for the removal visit stays in the shared state, although the entries
        // screen itself has come back empty.
        QCOMPARE(StartModule().AciList[1], std::string("AC#30,"));
        QCOMPARE(program.ends, 0);
    }

    void chooserOpensOncePerRunOfTheProgram() {
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        // The second answer differs from the first and must stay unused: both the number of
        // requests and the stored path are checked at the end.
        dialogs.fileAnswers = {"/tmp/plans.txt", "/tmp/other.txt"};
        // Visits 0 and 2 go to Monitor and visit 1 goes to Removal, so the path chosen on one way
        // has to serve the other way too.
        for (int visit = 0; visit < 3; ++visit) {
            Entries* entries = visit == 0 ? &program.Start() : screens::Loaded<Entries>();
            // The columns are filled on every visit because the entries screen comes back empty.
            FillColumn(entries, "ACI", {"30"});
            FillColumn(entries, "ACO", {"1102"});
            const bool toMonitor = visit % 2 == 0;
            Click(entries, toMonitor ? "Proceed" : "FlightRemoval");
            QWidget* job = toMonitor ? static_cast<QWidget*>(screens::Loaded<Monitor>())
                                     : screens::Loaded<Removal>();
            QVERIFY(job != nullptr);
            Click(job, toMonitor ? "BackBatch" : "Back");
        }
        QCOMPARE(dialogs.fileRequests.size(), std::size_t(1));
        QCOMPARE(StartModule().PlanFilePath, std::string("/tmp/plans.txt"));
    }

    void screensShownAgainAreBuiltAnew() {
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        // With the path already set, this test queues no answer for the file chooser.
        StartModule().PlanFilePath = "/tmp/plans.txt";
        Entries* entries = &program.Start();
        FillColumn(entries, "ACI", {"30", "31"});
        Click(entries, "FlightRemoval");
        Removal* removal = screens::Loaded<Removal>();
        // This and the next three statements change four things that a reused screen would still
        // show: the chosen action, the percentage, a hidden label and a path. Each is looked at
        // again on the second visit.
        Click(removal, "OptionRemove");
        Type(removal, "Proba", "50");
        removal->Replaced->show();
        removal->PathVerifyR->setText("/tmp/plans.rem");
        Click(removal, "Back");

        entries = screens::Loaded<Entries>();
        FillColumn(entries, "ACI", {"45"});
        Click(entries, "FlightRemoval");
        removal = screens::Loaded<Removal>();
        QVERIFY(removal->OptionFix->isChecked());
        QVERIFY(removal->Proba->text().isEmpty());
        // isVisibleTo asks whether the label itself is hidden, whatever the state of the window
        // around it.
        QVERIFY(!removal->Replaced->isVisibleTo(removal));
        QVERIFY(removal->PathVerifyR->text().isEmpty());
        // The text for display has a blank after "AC#" and no comma at the end, while the key
        // below has no blank and ends in a comma.
        QCOMPARE(removal->AcString, std::string("AC# 45"));
        QCOMPARE(StartModule().AciList[1], std::string("AC#45,"));
        Click(removal, "Back");

        entries = screens::Loaded<Entries>();
        FillColumn(entries, "ACI", {"30"});
        FillColumn(entries, "ACO", {"1102"});
        Click(entries, "Proceed");
        Monitor* monitor = screens::Loaded<Monitor>();
        // Written by hand in place of a run, so that the next visit can prove that the layout's
        // own title is back.
        monitor->BatchTitle->setText("           FlightPlans Saved");
        Click(monitor, "BackBatch");
        entries = screens::Loaded<Entries>();
        FillColumn(entries, "ACI", {"30"});
        FillColumn(entries, "ACO", {"1102"});
        Click(entries, "Proceed");
        monitor = screens::Loaded<Monitor>();
        QCOMPARE(Caption(monitor, "BatchTitle"), std::string("Batch Replacement Verification"));
        QCOMPARE(StartModule().AciList[1], std::string("AC#30,"));  // keys never doubled
    }

    void exitOrCloseOnEachScreenEndsTheProgram_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("byClose");
        // Makes six rows, two for each screen, such as "Monitor Exit" and "Monitor close".
        for (const char* screen : {"Entries", "Monitor", "Removal"}) {
            QTest::addRow("%s Exit", screen) << QString(screen) << false;
            QTest::addRow("%s close", screen) << QString(screen) << true;
        }
    }

    void exitOrCloseOnEachScreenEndsTheProgram() {
        QFETCH(QString, screen);
        QFETCH(bool, byClose);
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        StartModule().PlanFilePath = "/tmp/plans.txt";
        QWidget* shown = &program.Start();
        FillColumn(shown, "ACI", {"30"});
        FillColumn(shown, "ACO", {"1102"});
        // For "Entries" neither condition holds and the first screen stays; the other two names
        // are reached by their own button.
        if (screen == "Monitor") Click(shown, "Proceed");
        if (screen == "Removal") Click(shown, "FlightRemoval");
        shown = screens::detail::LoadedScreens().front();
        QCOMPARE(shown->objectName(), screen);
        QPointer<QWidget> window(shown);
        if (byClose) {
            shown->close();
        } else {
            Click(shown, screen == "Monitor" ? "ExitBatch" : "Exit");
        }
        // The end is counted before any further events are handled. Only the deletion of the
        // window has to wait for Settle.
        QCOMPARE(program.ends, 1);
        QVERIFY(screens::detail::LoadedScreens().empty());
        QVERIFY(!window->isVisible());
        ProgramUnderTest::Settle();
        QVERIFY(window.isNull());
    }

    // A run pauses inside its Start handler while the user may leave the
    // screen: the screen goes at once but its controls stay until the
    // handler has returned.
    void unloadedScreenOutlivesTheRunningHandler() {
        ProgramUnderTest program;
        StartModule().PlanFilePath = "/tmp/plans.txt";
        Entries& entries = program.Start();
        FillColumn(&entries, "ACI", {"30"});
        FillColumn(&entries, "ACO", {"1102"});
        Click(&entries, "Proceed");
        QPointer<Monitor> monitor(screens::Loaded<Monitor>());
        {
            // Stands for a handler that is still running; it lasts until the closing brace of this
            // block.
            const screens::HandlerScope runningStart;
            Click(monitor, "ExitBatch");
            QVERIFY(!screens::IsLoaded(*monitor));
            QVERIFY(!monitor->isVisible());
            // Handling the pending events must not delete the screen while the scope is open, so
            // the label written to below still exists.
            ProgramUnderTest::Settle();
            QVERIFY(!monitor.isNull());
            monitor->Replaced->setText("1");
            // The end of the program is held back as well: the count is 0 inside the scope and 1
            // as soon as the scope has closed, before Settle deletes the screen.
            QCOMPARE(program.ends, 0);
        }
        QCOMPARE(program.ends, 1);
        ProgramUnderTest::Settle();
        QVERIFY(monitor.isNull());
    }

    // Last: the program's own end leaves every event loop for good.
    void programEndLeavesTheEventLoop() {
        ProgramUnderTest program;
        // Takes away the counting end that the other tests rely on, so that Exit runs the
        // program's own end.
        screens::SetProgramEnd(nullptr);
        Entries& entries = program.Start();
        // The click has to come while the loop is running, so it is queued here and delivered once
        // loop.exec has started.
        QTimer::singleShot(0, &entries, [&entries] { Click(&entries, "Exit"); });
        QEventLoop loop;
        // Without this limit a failure would hang the test. After five seconds the loop returns 1,
        // which fails the comparison with 0.
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });  // the program did not end
        QCOMPARE(loop.exec(), 0);
        QVERIFY(screens::detail::LoadedScreens().empty());
    }
};

}  // namespace
}  // namespace testing_support

// Supplies the main function, which creates the application object before the test class runs. The
// moc file is included below because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(testing_support::MovesTest)
#include "MovesTest.moc"
