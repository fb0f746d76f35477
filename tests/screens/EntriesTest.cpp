// The start screen: its start state, modes and lines, the checks of its two
// buttons with their warnings, and the file chooser.
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "Monitor.h"
#include "RecordingDialogs.h"
#include "Removal.h"
#include "ScreenTesting.h"

namespace testing_support {
namespace {

// Each text is a warning's title and prompt joined by ": ", the form Warnings produces. The
// comparison is exact, so the wording here has to match the screen letter for letter.
const QString SequencePrompt = "Wrong Sequence: Entries must be consecutive";
const QString RegionPrompt = "Invalid Region: Region should be 1 to 4 letter of the ICAO code";
const QString BothSidesPrompt = "Invalid AC#: At least one valid aircraft is needed on both sides!";
const QString RangePrompt = "Invalid AC#: Aircraft numbers must be from 1 to 9999";
const QString DigitsPrompt = "Invalid AC#: Replacement aircraft must be typed as digits only";

// Keeps the order in which the warnings were shown. Comparing the whole list therefore also proves
// that no second warning followed the expected one.
QStringList Warnings(const RecordingDialogs& dialogs) {
    QStringList shown;
    for (const auto& warning : dialogs.warnings) {
        shown << QString::fromStdString(warning.title + ": " + warning.prompt);
    }
    return shown;
}

// The lines from each row to the row beside it. Line k joins ACI row k / 8 to ACO row k % 8, so
// row i to row i is 9 * i: row 3 gives 27.
const QList<int> StraightLines{0, 9, 18, 27, 36, 45, 54, 63};

// The typos are the program's own texts.
const std::vector<FixedText> EntriesTexts = {
    {"Title", "Aircrafts and Region", ""},
    {"ACILabel", "Enter the aircraft(s) to be replaced", ""},
    {"ACOLabel", "Enter replacement aircraft(s)", ""},
    {"ACIExample", "Example: 30 for AC#30", ""},
    {"ACOExample", "Example: 1102 for AC#1102", ""},
    {"REGLabel", "Enter ICAO code or its begining", ""},
    {"REGExample",
     "Example: LPPT for Lisbon, LP for Portugal, L for southern Europe, etc. (No entry for the "
     "whole world)",
     ""},
    {"RandomLabel", "Select the replacement mode:", ""},
    {"OptionDirect", "Direct",
     "Each aircraft in the \"to be replaced\" column is replaced by one specific aircraft in the "
     "\"replacement\" column"},
    {"OptionRandom", "Random",
     "Each aircraft in the \"to be replaced\" column is randomly replaced by one aircraft in the "
     "\"replacement\" column"},
    {"OptionComplete", "Complete",
     "Each aircarft in the \"to be replaced\" column is replaced in all flightplans containing "
     "the entered region"},
    {"OptionPartial", "Partial",
     "Each aircarft in the \"to be replaced\" column is replaced in all flightplans with "
     "arrivals in the entered region"},
    {"FlightRemoval", "Removal", "Proceed to removal window"},
    {"Proceed", "Proceed", "Proceed to verification window for replacements"},
    {"Exit", "Exit", "Exit program"},
};

class EntriesTest : public QObject {
    Q_OBJECT

  private slots:
    void startsEmptyWithDirectAndComplete() {
        ProgramUnderTest program;
        Entries& entries = program.Start();
        QVERIFY(entries.isVisible());
        QCOMPARE(entries.windowTitle(), QString("Aircrafts and Region Entries"));
        QCOMPARE(entries.size(), QSize(640, 480));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(entries.minimumSize(), entries.maximumSize());
        // value(0) yields an invalid size when the icon has no picture, so a missing icon fails
        // the comparison instead of reading past an empty list.
        QCOMPARE(entries.windowIcon().availableSizes().value(0), QSize(16, 16));
        for (int i = 0; i < 8; ++i) {
            QVERIFY(entries.ACI[i]->text().isEmpty());
            QVERIFY(entries.ACO[i]->text().isEmpty());
        }
        QVERIFY(entries.REG->text().isEmpty());
        QVERIFY(entries.OptionDirect->isChecked());
        QVERIFY(entries.OptionComplete->isChecked());
        QCOMPARE(VisibleLines(&entries), StraightLines);
        QCOMPARE(entries.focusWidget(), entries.ACI[0]);

        const SharedState& state = StartModule();
        QVERIFY(state.DirectMode);
        QVERIFY(state.CompleteMode);
        // Goes over the whole list, including slot 0, which stays unused later: the first entry is
        // stored in slot 1.
        for (const auto& slot : state.AciList) QVERIFY(slot.empty());
        for (const auto& slot : state.AcoList) QVERIFY(slot.empty());
        QCOMPARE(state.AciCount, 0);
        QCOMPARE(state.AcoCount, 0);
        QVERIFY(state.Region.empty());
        QVERIFY(state.PlanFilePath.empty());
    }

    void fixedTextsAndTooltips_data() { AddFixedTextRows(EntriesTexts); }

    void fixedTextsAndTooltips() {
        ProgramUnderTest program;
        CompareFixedText(&program.Start());
    }

    // The table test looks at the controls listed in EntriesTexts. This one compares the full set
    // of names, so a tooltip on a control outside the table is noticed too.
    void noOtherControlHasATooltip() {
        ProgramUnderTest program;
        QCOMPARE(NamesWithTooltips(&program.Start()), NamesWithTooltips(EntriesTexts));
    }

    void isCentredOnTheScreen() {
        ProgramUnderTest program;
        Entries& entries = program.Start();
        const QRect available = entries.screen()->availableGeometry();
        // Centres are whole pixels, so halving an odd or even width can shift them by one; a
        // difference of one pixel is accepted.
        QVERIFY(qAbs(entries.frameGeometry().center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(entries.frameGeometry().center().y() - available.center().y()) <= 1);
    }

    // Every click must change the shared state and the drawn lines together, because the next
    // screen works from the state while the user goes by the lines.
    void modesSwitchStateAndLines() {
        ProgramUnderTest program;
        Entries& entries = program.Start();
        Type(&entries, "ACI0", "30");
        Click(&entries, "OptionRandom");
        QVERIFY(!StartModule().DirectMode);
        // Random can pair any row with any other, so all 8 * 8 lines show, although a single box
        // has been filled. The lines of this screen follow the mode, not the entries.
        QCOMPARE(VisibleLines(&entries).size(), 64);
        QVERIFY(!entries.OptionDirect->isChecked());
        Click(&entries, "OptionDirect");
        QVERIFY(StartModule().DirectMode);
        QCOMPARE(VisibleLines(&entries), StraightLines);

        Click(&entries, "OptionPartial");
        QVERIFY(!StartModule().CompleteMode);
        QVERIFY(entries.OptionDirect->isChecked());  // the two groups are independent
        Click(&entries, "OptionComplete");
        QVERIFY(StartModule().CompleteMode);
    }

    void linesJoinTheRowsOfBothColumns() {
        ProgramUnderTest program;
        Entries& entries = program.Start();
        for (int k = 0; k < 64; ++k) {
            const auto* line = Find<platform::LineShape>(&entries, QString("Connect%1").arg(k));
            const QRect left = entries.ACI[k / 8]->geometry();
            const QRect right = entries.ACO[k % 8]->geometry();
            // Both ends must lie strictly in the gap between the columns, so that no line runs
            // over a box.
            QVERIFY(line->From().x() > left.right() && line->To().x() < right.left());
            QVERIFY(left.top() < line->From().y() && line->From().y() < left.bottom());
            QVERIFY(right.top() < line->To().y() && line->To().y() < right.bottom());
        }
    }

    // Tab stops at the selected option button of each group.
    void tabOrderRunsDownTheColumnsToTheButtons_data() {
        QTest::addColumn<bool>("otherModes");
        QTest::addColumn<QStringList>("modeButtons");
        QTest::newRow("Direct, Complete") << false << QStringList{"OptionDirect", "OptionComplete"};
        QTest::newRow("Random, Partial") << true << QStringList{"OptionRandom", "OptionPartial"};
    }

    void tabOrderRunsDownTheColumnsToTheButtons() {
        QFETCH(bool, otherModes);
        QFETCH(QStringList, modeButtons);
        ProgramUnderTest program;
        Entries& entries = program.Start();
        entries.activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // test has to wait for activation before it can follow the focus.
        QVERIFY(QTest::qWaitForWindowActive(&entries));
        if (otherModes) {
            Click(&entries, "OptionRandom");
            Click(&entries, "OptionPartial");
            // The clicks have moved the focus to the option buttons; the round must start from the
            // first box again.
            entries.ACI[0]->setFocus();
        }
        QCOMPARE(QApplication::focusWidget(), entries.ACI[0]);
        QStringList expected;
        for (int i = 1; i < 8; ++i) expected << QString("ACI%1").arg(i);
        for (int i = 0; i < 8; ++i) expected << QString("ACO%1").arg(i);
        // The list holds 22 stops: 7 remaining ACI boxes, 8 ACO boxes, the region, 2 option
        // buttons, 3 push buttons and finally ACI0, which shows that the order closes into a ring.
        expected << "REG" << modeButtons << "FlightRemoval"
                 << "Proceed"
                 << "Exit"
                 << "ACI0";
        QCOMPARE(TabVisits(expected.size()), expected);
    }

    // A radio button can be switched by keyboard as well as by mouse. The arrow key must set the
    // mode and redraw the lines just as a click does.
    void arrowKeysMoveInsideAnOptionGroup() {
        ProgramUnderTest program;
        Entries& entries = program.Start();
        entries.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&entries));
        entries.OptionDirect->setFocus();
        QTest::keyClick(entries.OptionDirect, Qt::Key_Down);
        QVERIFY(entries.OptionRandom->isChecked());
        QVERIFY(!StartModule().DirectMode);
        QCOMPARE(VisibleLines(&entries).size(), 64);
    }

    // What is emptied is the stored region; the text in the box stays as typed. The five letters
    // are chosen so that the button refuses them: the region is stored by then, and the start
    // screen is still there to go on with.
    void regionIsEmptiedWhenItsBoxGetsTheFocus() {
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        Entries& entries = program.Start();
        entries.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&entries));
        Type(&entries, "REG", "lpptx");
        Click(&entries, "FlightRemoval");
        QCOMPARE(StartModule().Region, std::string("LPPTX"));
        // REG follows the last ACO box in the tab order, so one Tab moves the focus there as a
        // user would.
        entries.ACO[7]->setFocus();
        QTest::keyClick(entries.ACO[7], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), entries.REG);
        QVERIFY(StartModule().Region.empty());
        QCOMPARE(entries.REG->text(), QString("lpptx"));
    }

    // With all boxes empty, a press of Proceed would show a warning and a press of Exit would
    // count an end, so the checks below would reveal either.
    void enterPressesNoButtonFromABox() {
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        Entries& entries = program.Start();
        QTest::keyClick(entries.ACI[0], Qt::Key_Return);
        QVERIFY(dialogs.warnings.empty());
        QCOMPARE(LoadedScreenNames(), QString("Entries"));
        QCOMPARE(program.ends, 0);
    }

    // The rows also fix the order of the checks: sequence first, then the length of the region,
    // then the aircraft numbers, and last that both sides have an aircraft. The first failure ends
    // the press, so a row never expects more than one warning. Removal makes the same checks but
    // leaves the replacement column out of them, and it accepts an empty list of aircraft.
    void checksOfBothButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("aci");
        QTest::addColumn<QStringList>("aco");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("next");
        const QStringList none;
        QTest::newRow("all empty, Proceed")
            << "Proceed" << none << none << "" << QStringList{BothSidesPrompt} << "Entries";
        QTest::newRow("all empty, Removal")
            << "FlightRemoval" << none << none << "LP" << none << "Removal";
        // An empty first box counts as a gap as soon as a later box is filled.
        QTest::newRow("first box empty, Proceed")
            << "Proceed" << QStringList{"", "30"} << QStringList{"1102"} << ""
            << QStringList{SequencePrompt} << "Entries";
        QTest::newRow("first box empty, Removal")
            << "FlightRemoval" << QStringList{"", "30"} << none << "" << QStringList{SequencePrompt}
            << "Entries";
        QTest::newRow("gap in the middle")
            << "Proceed" << QStringList{"30", "", "31"} << QStringList{"1102"} << ""
            << QStringList{SequencePrompt} << "Entries";
        QTest::newRow("gap in replacements, Proceed")
            << "Proceed" << QStringList{"30"} << QStringList{"1102", "", "1103"} << ""
            << QStringList{SequencePrompt} << "Entries";
        // The same gap in the replacements that stops Proceed does not stop Removal.
        QTest::newRow("gap in replacements, Removal")
            << "FlightRemoval" << QStringList{"30"} << QStringList{"1102", "", "1103"} << "" << none
            << "Removal";
        // Both the gap and the six letters are wrong here; only the one checked first is reported.
        QTest::newRow("gap and long region: sequence only")
            << "Proceed" << QStringList{"30", "", "31"} << QStringList{"1102"} << "LPPTXX"
            << QStringList{SequencePrompt} << "Entries";
        QTest::newRow("long region before the two sides")
            << "Proceed" << none << none << "LPPTX" << QStringList{RegionPrompt} << "Entries";
        QTest::newRow("long region, Removal")
            << "FlightRemoval" << none << none << "LPPTX" << QStringList{RegionPrompt} << "Entries";
        QTest::newRow("region of four")
            << "Proceed" << QStringList{"30"} << QStringList{"1102"} << "LPPT" << none << "Monitor";
        QTest::newRow("no replacement") << "Proceed" << QStringList{"30"} << none << ""
                                        << QStringList{BothSidesPrompt} << "Entries";
        // The upper end of the range is itself allowed; the next row goes one above it.
        QTest::newRow("9999 is an aircraft")
            << "Proceed" << QStringList{"9999"} << QStringList{"9999"} << "" << none << "Monitor";
        QTest::newRow("10000 refused") << "Proceed" << QStringList{"10000"} << QStringList{"1102"}
                                       << "" << QStringList{RangePrompt} << "Entries";
        QTest::newRow("0 refused") << "Proceed" << QStringList{"30"} << QStringList{"0"} << ""
                                   << QStringList{RangePrompt} << "Entries";
        QTest::newRow("-5 refused, Removal") << "FlightRemoval" << QStringList{"-5"} << none << ""
                                             << QStringList{RangePrompt} << "Entries";
        // Text without a number gets the range warning, and gets it although the replacement side
        // is empty as well.
        QTest::newRow("no number refused before the two sides")
            << "Proceed" << QStringList{"abc"} << none << "" << QStringList{RangePrompt}
            << "Entries";
        QTest::newRow("long region before the refusal")
            << "Proceed" << QStringList{"abc"} << none << "LPPTX" << QStringList{RegionPrompt}
            << "Entries";
        QTest::newRow("Removal reads no replacements")
            << "FlightRemoval" << QStringList{"30"} << QStringList{"abc", "11,02"} << "" << none
            << "Removal";
        // Replacements have a second rule beyond the range. A key ends with a comma, so this entry
        // would otherwise become "AC#11,02,". An entry with no number at all, such as "x", gets
        // the range warning instead.
        QTest::newRow("replacement with a comma")
            << "Proceed" << QStringList{"30"} << QStringList{"11,02"} << ""
            << QStringList{DigitsPrompt} << "Entries";
        QTest::newRow("replacement with a blank")
            << "Proceed" << QStringList{"30"} << QStringList{" 1102"} << ""
            << QStringList{DigitsPrompt} << "Entries";
        // Zeros are digits and 0012 counts as 12, so both rules are met.
        QTest::newRow("replacement with leading zeros")
            << "Proceed" << QStringList{"30"} << QStringList{"0012"} << "" << none << "Monitor";
        // The digits rule does not hold for the aircraft to be replaced: a blank in front or a
        // letter behind the number is let through.
        QTest::newRow("replaced aircraft keeps its blank and letters")
            << "Proceed" << QStringList{" 30", "45a"} << QStringList{"1102", "1103"} << "" << none
            << "Monitor";
        // Direct would pair just the first replacement with the single aircraft, yet the second
        // one is checked before the pairing cuts it off.
        QTest::newRow("unused replacement is still checked")
            << "Proceed" << QStringList{"30"} << QStringList{"1102", "x"} << ""
            << QStringList{RangePrompt} << "Entries";
    }

    void checksOfBothButtons() {
        QFETCH(QString, button);
        QFETCH(QStringList, aci);
        QFETCH(QStringList, aco);
        QFETCH(QString, region);
        QFETCH(QStringList, warnings);
        QFETCH(QString, next);
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        // An answer is prepared for every row, so a row that stays on the start screen does so
        // because of a check and not because the chooser was cancelled.
        dialogs.fileAnswers = {"/tmp/plans.txt"};
        Entries& entries = program.Start();
        FillColumn(&entries, "ACI", aci);
        FillColumn(&entries, "ACO", aco);
        Type(&entries, "REG", region);
        Click(&entries, button);
        QCOMPARE(Warnings(dialogs), warnings);
        QCOMPARE(LoadedScreenNames(), next);
        // The file is asked for once all checks have passed, and once only. A refused press must
        // not bring up the chooser.
        QCOMPARE(dialogs.fileRequests.size(), std::size_t(next == "Entries" ? 0 : 1));
        // The window is looked at just when it is still the loaded screen; after a change of
        // screen it may already be gone. What the user typed must survive a refusal, and value(0)
        // gives an empty text for a row without aircraft.
        if (next == "Entries") {
            QVERIFY(entries.isVisible());
            QCOMPARE(entries.ACI[0]->text(), aci.value(0));
        }
        QCOMPARE(program.ends, 0);
    }

    void entriesAreStoredUpperCasedAsTyped() {
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        // With a path already set, Monitor is reached without an answer from the chooser.
        StartModule().PlanFilePath = "/tmp/plans.txt";
        Entries& entries = program.Start();
        FillColumn(&entries, "ACI", {" 30", "45a"});
        FillColumn(&entries, "ACO", {"1102"});
        Type(&entries, "REG", "lp");
        // Random keeps both counts as entered, 2 and 1. In Direct the second aircraft would have
        // no partner and would be dropped.
        Click(&entries, "OptionRandom");
        Click(&entries, "Proceed");
        QVERIFY(dialogs.warnings.empty());
        const SharedState& state = StartModule();
        QCOMPARE(state.Region, std::string("LP"));
        QCOMPARE(state.AciCount, 2);
        QCOMPARE(state.AcoCount, 1);
        // Monitor has turned the counted entries into keys.
        QCOMPARE(state.AciList[1], std::string("AC# 30,"));
        QCOMPARE(state.AciList[2], std::string("AC#45A,"));
        QCOMPARE(state.AcoList[1], std::string("AC#1102,"));
        // Slot 0 is never filled, and slot 3 lies beyond the count of 2, so neither may have been
        // turned into a key.
        QVERIFY(state.AciList[0].empty());
        QVERIFY(state.AciList[3].empty());
    }

    void directModePairsTheCounts_data() {
        QTest::addColumn<bool>("random");
        QTest::addColumn<QStringList>("aco");
        QTest::addColumn<int>("aciCount");
        QTest::addColumn<int>("acoCount");
        const QStringList one{"1102"};
        const QStringList four{"1102", "1103", "1104", "1105"};
        QTest::newRow("Direct") << false << one << 1 << 1;
        QTest::newRow("Random") << true << one << 3 << 1;
        QTest::newRow("Direct, more replacements") << false << four << 3 << 3;
        QTest::newRow("Random, more replacements") << true << four << 3 << 4;
    }

    void directModePairsTheCounts() {
        QFETCH(bool, random);
        QFETCH(QStringList, aco);
        QFETCH(int, aciCount);
        QFETCH(int, acoCount);
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        StartModule().PlanFilePath = "/tmp/plans.txt";
        Entries& entries = program.Start();
        FillColumn(&entries, "ACI", {"30", "31", "45"});
        FillColumn(&entries, "ACO", aco);
        if (random) Click(&entries, "OptionRandom");
        Click(&entries, "Proceed");
        QVERIFY(dialogs.warnings.empty());
        QVERIFY(screens::Loaded<Monitor>() != nullptr);
        QCOMPARE(StartModule().AciCount, aciCount);
        QCOMPARE(StartModule().AcoCount, acoCount);
    }

    void chooserAsksForATextFile() {
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        // The blank in the name shows that the path is stored exactly as the chooser returned it.
        dialogs.fileAnswers = {"/data/My Plans.txt"};
        Entries& entries = program.Start();
        FillColumn(&entries, "ACI", {"30"});
        FillColumn(&entries, "ACO", {"1102"});
        Click(&entries, "Proceed");
        QCOMPARE(dialogs.fileRequests.size(), std::size_t(1));
        const platform::OpenFileRequest& asked = dialogs.fileRequests.front();
        QCOMPARE(asked.title, std::string("Load Flight Plans File"));
        QCOMPARE(asked.filter, std::string("*.txt"));
        QCOMPARE(asked.presetFileName, std::string("C:\\*.txt"));
        QCOMPARE(StartModule().PlanFilePath, std::string("/data/My Plans.txt"));
    }

    // No answer is prepared at first, which stands for a cancelled chooser. Cancelling is no
    // error: there is no warning, no path is stored, and the next press asks again.
    void cancelledChooserStaysAndAsksAgain() {
        ProgramUnderTest program;
        RecordingDialogs dialogs;
        Entries& entries = program.Start();
        FillColumn(&entries, "ACI", {"30"});
        Click(&entries, "FlightRemoval");
        QCOMPARE(dialogs.fileRequests.size(), std::size_t(1));
        QCOMPARE(LoadedScreenNames(), QString("Entries"));
        QVERIFY(entries.isVisible());
        QVERIFY(StartModule().PlanFilePath.empty());
        QVERIFY(dialogs.warnings.empty());

        dialogs.fileAnswers = {"/tmp/plans.txt"};
        Click(&entries, "FlightRemoval");
        QCOMPARE(dialogs.fileRequests.size(), std::size_t(2));
        QCOMPARE(LoadedScreenNames(), QString("Removal"));
        QCOMPARE(StartModule().PlanFilePath, std::string("/tmp/plans.txt"));
    }

    void exitEndsTheProgram() {
        ProgramUnderTest program;
        Entries& entries = program.Start();
        // A QPointer turns null when its object is destroyed, so the test can ask about the window
        // without touching freed memory.
        QPointer<Entries> window(&entries);
        Click(&entries, "Exit");
        QCOMPARE(program.ends, 1);
        QVERIFY(screens::detail::LoadedScreens().empty());
        // The window is hidden at once but destroyed only when pending events are handled. Its own
        // button is still in the middle of the click, so it must not be deleted straight away.
        QVERIFY(!window->isVisible());
        ProgramUnderTest::Settle();
        QVERIFY(window.isNull());
    }

    // Closing by the window frame must end the program exactly once, as the Exit button does.
    void closingTheWindowEndsTheProgram() {
        ProgramUnderTest program;
        Entries& entries = program.Start();
        QVERIFY(entries.close() == false);  // the screen unloads itself instead
        QCOMPARE(program.ends, 1);
        QVERIFY(screens::detail::LoadedScreens().empty());
    }
};

}  // namespace
}  // namespace testing_support

QTEST_MAIN(testing_support::EntriesTest)
#include "EntriesTest.moc"
