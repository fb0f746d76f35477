// The batch replacement screen: its layout state, Monitor.Initial with the
// keys, captions and lines, tab order, focus and the default button.
#include <QSignalSpy>
#include <QTest>

#include "Monitor.h"
#include "RecordingDialogs.h"
#include "ScreenTesting.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

// As loaded, before Monitor.Initial fills it; no control has a tooltip.
const std::vector<FixedText> MonitorTexts = {
    {"BatchTitle", "Batch Replacement Verification", ""},
    {"Label6", "Aircraft(s) to be Replaced", ""},
    {"Label7", "Replacement Aircraft(s)", ""},
    {"Label9", "Region of Replacement:", ""},
    {"PartialVerify", "Replacement mode", ""},
    {"Label10", "FlightPlans File:", ""},
    {"ReplaceLabel", "Number Replaced:", ""},
    {"ProgLabel", "Progress:", ""},
    {"StartBatch", "Start", ""},
    {"ExitBatch", "Exit", ""},
    {"BackBatch", "Back", ""},
};

// Gives the captions in row order, so a whole column can be compared in one step and a caption in
// the wrong row shows up.
QStringList Captions(const std::array<QLabel*, 8>& labels) {
    QStringList captions;
    for (const QLabel* label : labels) captions << label->text();
    return captions;
}

class MonitorTest : public QObject {
    Q_OBJECT

  private:
    // A member, so that warnings and file requests are caught during all the tests without each
    // having to set this up.
    RecordingDialogs dialogs;

  private slots:
    // Each row gives the entries and modes first, then what Monitor must make of them: the keys,
    // the visible lines, the two captions and the mode left in the shared state.
    void initialShowsEntriesAndMakesKeys_data() {
        QTest::addColumn<QStringList>("aci");
        QTest::addColumn<QStringList>("aco");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("random");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<QStringList>("aciKeys");
        QTest::addColumn<QStringList>("acoKeys");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QString>("regionCaption");
        QTest::addColumn<QString>("scopeCaption");
        QTest::addColumn<bool>("complete");
        const QString containing = "(Flights containing this region)";
        const QString arriving = "(Flights arriving in this region)";
        QTest::newRow("Direct pairs")
            << QStringList{"30", "45"} << QStringList{"1102", "1103"} << "LP" << false << false
            << QStringList{"AC#30,", "AC#45,"} << QStringList{"AC#1102,", "AC#1103,"}
            << QList<int>{0, 9} << "LP" << containing << true;
        QTest::newRow("Random, 2 by 3")
            << QStringList{"30", "45"} << QStringList{"1102", "1103", "1104"} << "" << true << false
            << QStringList{"AC#30,", "AC#45,"} << QStringList{"AC#1102,", "AC#1103,", "AC#1104,"}
            << QList<int>{0, 1, 2, 8, 9, 10} << "World" << containing << true;
        // Partial was chosen, but arrivals mean nothing without a region. The mode goes back to
        // Complete, and the caption shows "World" in place of the empty text.
        QTest::newRow("no region forces Complete")
            << QStringList{"30"} << QStringList{"1102"} << "" << false << true
            << QStringList{"AC#30,"} << QStringList{"AC#1102,"} << QList<int>{0} << "World"
            << containing << true;
        QTest::newRow("region keeps Partial")
            << QStringList{"30"} << QStringList{"1102"} << "lp" << false << true
            << QStringList{"AC#30,"} << QStringList{"AC#1102,"} << QList<int>{0} << "LP" << arriving
            << false;
        // Upper-casing is the one change made to an entry. The blank in " 30b" and the zeros in
        // "0012" go into the keys, so they count when plans are searched for them.
        QTest::newRow("entries as typed, upper-cased")
            << QStringList{" 30b", "7"} << QStringList{"1102", "0012"} << "" << false << false
            << QStringList{"AC# 30B,", "AC#7,"} << QStringList{"AC#1102,", "AC#0012,"}
            << QList<int>{0, 9} << "World" << containing << true;
        QTest::newRow("Direct over all eight rows")
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}
            << QStringList{"11", "12", "13", "14", "15", "16", "17", "18"} << "" << false << false
            << QStringList{"AC#1,", "AC#2,", "AC#3,", "AC#4,", "AC#5,", "AC#6,", "AC#7,", "AC#8,"}
            << QStringList{"AC#11,", "AC#12,", "AC#13,", "AC#14,",
                           "AC#15,", "AC#16,", "AC#17,", "AC#18,"}
            << QList<int>{0, 9, 18, 27, 36, 45, 54, 63} << "World" << containing << true;
    }

    void initialShowsEntriesAndMakesKeys() {
        QFETCH(QStringList, aci);
        QFETCH(QStringList, aco);
        QFETCH(QString, region);
        QFETCH(bool, random);
        QFETCH(bool, partial);
        QFETCH(QStringList, aciKeys);
        QFETCH(QStringList, acoKeys);
        QFETCH(QList<int>, lines);
        QFETCH(QString, regionCaption);
        QFETCH(QString, scopeCaption);
        QFETCH(bool, complete);
        ProgramUnderTest program;
        StartModule().PlanFilePath = "/tmp/plans.txt";
        Monitor& monitor = ProceedWith(program, aci, aco, region, random, partial);

        // The labels show the entries, not the keys, and the rows after the last counted entry
        // must be blank. Both lists are therefore filled up to the eight labels of a column.
        QStringList shownAci = aci.mid(0, aciKeys.size());
        QStringList shownAco = aco.mid(0, acoKeys.size());
        for (QString& text : shownAci) text = text.toUpper();
        while (shownAci.size() < 8) shownAci << "";
        while (shownAco.size() < 8) shownAco << "";
        QCOMPARE(Captions(monitor.ACIVerify), shownAci);
        QCOMPARE(Captions(monitor.ACOVerify), shownAco);
        const SharedState& state = StartModule();
        QCOMPARE(state.AciCount, aciKeys.size());
        QCOMPARE(state.AcoCount, acoKeys.size());
        // Keys start at slot 1 of the list while labels and test rows start at 0, hence the + 1.
        for (int i = 0; i < aciKeys.size(); ++i) {
            QCOMPARE(QString::fromStdString(state.AciList[i + 1]), aciKeys[i]);
        }
        for (int i = 0; i < acoKeys.size(); ++i) {
            QCOMPARE(QString::fromStdString(state.AcoList[i + 1]), acoKeys[i]);
        }
        QCOMPARE(VisibleLines(&monitor), lines);
        QCOMPARE(monitor.REGVerify->text(), regionCaption);
        QCOMPARE(monitor.PartialVerify->text(), scopeCaption);
        // The mode itself must have changed, not just the caption, because it is the shared state
        // that carries it on.
        QCOMPARE(state.CompleteMode, complete);
        QCOMPARE(monitor.PathVerify->text(), QString("/tmp/plans.txt"));
    }

    void fixedTextsAndTooltips_data() { AddFixedTextRows(MonitorTexts); }

    // A bare Monitor on which Initial has not run, so the captions are those of the layout.
    void fixedTextsAndTooltips() {
        Monitor monitor;
        CompareFixedText(&monitor);
    }

    void noControlHasATooltip() {
        Monitor monitor;
        QCOMPARE(NamesWithTooltips(&monitor), QStringList());
    }

    // Slot 1 holds an entry but no count has been set. Initial must go by the count: the entry
    // stays "30" instead of becoming "AC#30,", and neither a line nor a caption appears.
    void countOfNoneShowsNothing() {
        ProgramUnderTest program;
        StartModule().DirectMode = true;
        StartModule().AciList[1] = "30";
        const screens::HandlerScope handler;
        Monitor& monitor = screens::Show<Monitor>();
        monitor.Initial();
        QCOMPARE(StartModule().AciList[1], std::string("30"));
        QVERIFY(VisibleLines(&monitor).isEmpty());
        QCOMPARE(monitor.ACIVerify[0]->text(), QString());
    }

    void startsFromItsLayout() {
        ProgramUnderTest program;
        StartModule().PlanFilePath = "/tmp/plans.txt";
        Monitor& monitor = ProceedWith(program, {"30"}, {"1102"}, "", false, false);
        QCOMPARE(monitor.windowTitle(), QString("Batch Replacement"));
        QCOMPARE(monitor.size(), QSize(639, 480));
        QCOMPARE(Caption(&monitor, "BatchTitle"), std::string("Batch Replacement Verification"));
        // The labels for the count and the progress have nothing to tell before a run, so they
        // start hidden.
        for (const QLabel* hidden :
             {monitor.ReplaceLabel, monitor.Replaced, monitor.ProgLabel, monitor.ProgInd}) {
            // isVisibleTo asks whether the label would show if the window did, so the result does
            // not depend on the window being on screen.
            QVERIFY(!hidden->isVisibleTo(&monitor));
        }
        QVERIFY(monitor.Label10->isVisibleTo(&monitor));
        QVERIFY(monitor.PathVerify->isVisibleTo(&monitor));
        QCOMPARE(monitor.ACIVerify[3]->frameShape(), QFrame::Box);
        QCOMPARE(monitor.REGVerify->frameShape(), QFrame::Box);
        QCOMPARE(monitor.focusWidget(), monitor.StartBatch);
        for (const QPushButton* button :
             {monitor.StartBatch, monitor.ExitBatch, monitor.BackBatch}) {
            QVERIFY(button->toolTip().isEmpty());
        }
    }

    void tabOrderRunsOverTheButtons() {
        ProgramUnderTest program;
        StartModule().PlanFilePath = "/tmp/plans.txt";
        Monitor& monitor = ProceedWith(program, {"30"}, {"1102"}, "", false, false);
        monitor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&monitor));
        QCOMPARE(QApplication::focusWidget(), monitor.StartBatch);
        // The third Tab comes back to the button the round began with, so the three buttons form a
        // closed ring.
        QCOMPARE(TabVisits(3), (QStringList{"ExitBatch", "BackBatch", "StartBatch"}));
    }

    void startKeepsItsDefaultLookWhereverTheFocusIs() {
        ProgramUnderTest program;
        StartModule().PlanFilePath = "/tmp/plans.txt";
        Monitor& monitor = ProceedWith(program, {"30"}, {"1102"}, "", false, false);
        monitor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&monitor));
        // Four steps look at the state with the focus on Start, Exit, Back and Start again. Qt can
        // pass the default look to whichever button has the focus, which must not happen here.
        for (int step = 0; step < 4; ++step) {
            QVERIFY2(monitor.StartBatch->isDefault(),
                     qPrintable("focus on " + QApplication::focusWidget()->objectName()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    void enterPressesStartUnlessAnotherButtonHasTheFocus() {
        ProgramUnderTest program;
        // Start runs for real: on an empty file it replaces nothing.
        const TempFolder folder;
        StartModule().PlanFilePath = folder.Write("plans.txt", "");
        Monitor& monitor = ProceedWith(program, {"30"}, {"1102"}, "", false, false);
        QSignalSpy started(monitor.StartBatch, &QPushButton::clicked);
        QTest::keyClick(monitor.StartBatch, Qt::Key_Return);
        QCOMPARE(started.size(), 1);
        QTest::keyClick(&monitor, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(started.size(), 2);
        QTest::keyClick(monitor.ExitBatch, Qt::Key_Return);
        QCOMPARE(started.size(), 2);
        QCOMPARE(program.ends, 1);
    }
};

}  // namespace
}  // namespace testing_support

QTEST_MAIN(testing_support::MonitorTest)
#include "MonitorTest.moc"
