// The removal screen: Removal.Initial with its keys and labels, the check
// boxes with their greyed state, the action group, tab order, focus and the
// default button.
#include <QSignalSpy>
#include <QTest>

#include "RecordingDialogs.h"
#include "Removal.h"
#include "ScreenTesting.h"

namespace testing_support {
namespace {

using platform::GreyableCheckBox;

// As loaded, before Removal.Initial fills it.
const std::vector<FixedText> RemovalTexts = {
    {"Title", "Flights Percentages and Removal", ""},
    {"CheckAircraft", "", ""},
    {"Label1", "Flightplans containing the following aircraft(s):", ""},
    {"CheckRegion", "", ""},
    {"Label2", "Flightplans containing the following region:", ""},
    {"AptLabel", "Whole World", ""},
    {"OptionRemove", "", ""},
    {"Label3", "Remove flightplans", "Remove all flightplans meeting the above criteria"},
    {"OptionPercent", "", ""},
    {"Label4", "Set percentage around:",
     "Set flight percentage around the entered value (in flightplans meeting the above "
     "criteria)"},
    {"Label7", "}", ""},
    {"Label6", "%", ""},
    {"OptionFix", "", ""},
    {"Label5", "Fix percentage at:",
     "Fix flight percentage at the entered value (in flightplans meeting the above criteria)"},
    {"ReplaceLabel", "Flightplans removed:", ""},
    {"StartBatch", "Start", ""},
    {"Exit", "Exit", ""},
    {"Back", "Back", ""},
    {"ProgLabel", "Progress:", ""},
};

// Shown on the screen; no run starts here to read it.
const std::string PlansPath = "/tmp/plans.txt";

// Most tests open the screen through RemovalOn with a path, a list of aircraft and a region, then
// click and compare. Those on fixed texts and tooltips build a bare Removal, so that they see the
// layout before Initial has changed it.
class RemovalTest : public QObject {
    Q_OBJECT

  private:
    // Shared by all tests of this class, as none of them makes its own recorder. It lives as long
    // as the test object.
    RecordingDialogs dialogs;

  private slots:
    // The box columns hold the values of GreyableCheckBox: 1 is checked and 2 is greyed. A
    // criterion that was entered starts at 1, one left empty starts at 2.
    void initialShowsCriteriaAndMakesKeys_data() {
        QTest::addColumn<QStringList>("aci");
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("aircraftBox");
        QTest::addColumn<int>("regionBox");
        QTest::addColumn<QString>("acString");
        QTest::addColumn<QString>("acLabel");
        QTest::addColumn<QString>("aptLabel");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("three aircraft and a region")
            << QStringList{"30", "31", "45"} << "lp" << 1 << 1 << "AC# 30, 31, 45"
            << "AC# 30, 31, 45"
            << "LP" << QStringList{"AC#30,", "AC#31,", "AC#45,"};
        QTest::newRow("one aircraft") << QStringList{"30"} << "" << 1 << 2 << "AC# 30"
                                      << "AC# 30"
                                      << "Whole World" << QStringList{"AC#30,"};
        // The stored AcString stays empty here, and only the label says "All Aircrafts".
        QTest::newRow("nothing entered") << QStringList{} << "" << 2 << 2 << ""
                                         << "All Aircrafts"
                                         << "Whole World" << QStringList{};
        // Entries are put in capitals but not trimmed: "8a" becomes "8A", while " 7" keeps its
        // blank, which gives two blanks in the label and the key "AC# 7,". A region of one letter
        // is taken as it is.
        QTest::newRow("eight aircraft, as typed")
            << QStringList{"1", "2", "3", "4", "5", "6", " 7", "8a"} << "L" << 1 << 1
            << "AC# 1, 2, 3, 4, 5, 6,  7, 8A"
            << "AC# 1, 2, 3, 4, 5, 6,  7, 8A"
            << "L" << QStringList{"AC#1,", "AC#2,", "AC#3,",  "AC#4,",
                                  "AC#5,", "AC#6,", "AC# 7,", "AC#8A,"};
    }

    void initialShowsCriteriaAndMakesKeys() {
        QFETCH(QStringList, aci);
        QFETCH(QString, region);
        QFETCH(int, aircraftBox);
        QFETCH(int, regionBox);
        QFETCH(QString, acString);
        QFETCH(QString, acLabel);
        QFETCH(QString, aptLabel);
        QFETCH(QStringList, keys);
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, PlansPath, aci, region);
        QCOMPARE(removal.CheckAircraft->GetValue(), aircraftBox);
        QCOMPARE(removal.CheckRegion->GetValue(), regionBox);
        QCOMPARE(QString::fromStdString(removal.AcString), acString);
        QCOMPARE(removal.ACLabel->text(), acLabel);
        QCOMPARE(removal.AptLabel->text(), aptLabel);
        const SharedState& state = StartModule();
        QCOMPARE(state.AciCount, keys.size());
        // The list in the shared state starts at index 1, so keys[0] is compared with AciList[1].
        // When nothing was entered the count is 0 and the loop does not run.
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(QString::fromStdString(state.AciList[i + 1]), keys[i]);
        }
        QCOMPARE(Caption(&removal, "PathVerify"), std::string("Flightplans file: /tmp/plans.txt"));
    }

    // Gives one row for each entry of RemovalTexts, so a wrong text or tooltip is reported under
    // its own row.
    void fixedTextsAndTooltips_data() { AddFixedTextRows(RemovalTexts); }

    void fixedTextsAndTooltips() {
        Removal removal;
        CompareFixedText(&removal);
    }

    // The row test looks only at the controls in the table. Comparing the whole lists of names
    // also finds a tooltip on a control whose entry has none.
    void noOtherControlHasATooltip() {
        Removal removal;
        QCOMPARE(NamesWithTooltips(&removal), NamesWithTooltips(RemovalTexts));
    }

    void emptyPathShowsTheLeadAlone() {
        ProgramUnderTest program;
        const screens::HandlerScope handler;
        // Shown and filled by hand instead of through RemovalOn, because no path is set here. The
        // caption must then end after the blank that follows the colon.
        Removal& removal = screens::Show<Removal>();
        removal.Initial();
        QCOMPARE(Caption(&removal, "PathVerify"), std::string("Flightplans file: "));
    }

    void startsFromItsLayout() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, PlansPath, {"30"}, "LP");
        QCOMPARE(removal.windowTitle(), QString("Flights Percentages / Removal"));
        QCOMPARE(removal.size(), QSize(640, 478));
        QCOMPARE(Caption(&removal, "Title"), std::string("Flights Percentages and Removal"));
        QVERIFY(removal.OptionFix->isChecked());
        QVERIFY(!removal.OptionRemove->isChecked());
        QVERIFY(!removal.OptionPercent->isChecked());
        QVERIFY(removal.Proba->text().isEmpty());
        QVERIFY(removal.PathVerifyR->text().isEmpty());
        // The labels that report on a run stay hidden until there is something to report.
        // isVisibleTo looks at each label's own state and not at the window's.
        for (const QLabel* hidden :
             {removal.ReplaceLabel, removal.Replaced, removal.ProgLabel, removal.ProgInd}) {
            QVERIFY(!hidden->isVisibleTo(&removal));
        }
        // The window remembers which child has its focus even when it is not the active window, so
        // no activation is needed here, unlike in the tab order test.
        QCOMPARE(removal.focusWidget(), removal.CheckRegion);
    }

    void userClicksToggleCheckedAndUnchecked() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, PlansPath, {"30", "31"}, "LP");
        Click(&removal, "CheckAircraft");
        // Unchecking a box drops its criterion, so the label widens to all aircraft. Checking it
        // again must bring back the text made from the entries.
        QCOMPARE(removal.CheckAircraft->GetValue(), 0);
        QCOMPARE(removal.ACLabel->text(), QString("All Aircrafts"));
        Click(&removal, "CheckAircraft");
        QCOMPARE(removal.CheckAircraft->GetValue(), 1);
        QCOMPARE(removal.ACLabel->text(), QString("AC# 30, 31"));
        Click(&removal, "CheckRegion");
        QCOMPARE(removal.CheckRegion->GetValue(), 0);
        QCOMPARE(removal.AptLabel->text(), QString("Whole World"));
        Click(&removal, "CheckRegion");
        QCOMPARE(removal.CheckRegion->GetValue(), 1);
        QCOMPARE(removal.AptLabel->text(), QString("LP"));
        // The space bar must act like a click and take the box from 1 to 0.
        QTest::keyClick(removal.CheckRegion, Qt::Key_Space);
        QCOMPARE(removal.CheckRegion->GetValue(), 0);
    }

    void greyedBoxesStayGreyed() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, PlansPath, {}, "");
        // A greyed box on its own goes to checked when clicked, so it is the screen that must put
        // it back to 2 while its criterion is empty. The second round shows that this holds for
        // repeated clicks.
        for (int click = 0; click < 2; ++click) {
            Click(&removal, "CheckAircraft");
            Click(&removal, "CheckRegion");
            QCOMPARE(removal.CheckAircraft->GetValue(), 2);
            QCOMPARE(removal.CheckRegion->GetValue(), 2);
            QCOMPARE(removal.ACLabel->text(), QString("All Aircrafts"));
            QCOMPARE(removal.AptLabel->text(), QString("Whole World"));
        }
    }

    // A run that scans with the region box unchecked empties the region.
    void regionEmptiedDuringTheVisitGreysItsBox() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, PlansPath, {"30"}, "LP");
        // The box is unchecked while the region is still "LP". The region is emptied only
        // afterwards, so the next click tries to check a box that has nothing left to stand for.
        Click(&removal, "CheckRegion");
        StartModule().Region.clear();
        QCOMPARE(removal.AptLabel->text(), QString("Whole World"));
        Click(&removal, "CheckRegion");
        // The click would give 1 if a region were there; with an empty one the box ends at 2 and
        // stays there on the next click.
        QCOMPARE(removal.CheckRegion->GetValue(), 2);
        QCOMPARE(removal.AptLabel->text(), QString("Whole World"));
        Click(&removal, "CheckRegion");
        QCOMPARE(removal.CheckRegion->GetValue(), 2);
    }

    void actionsFormOneGroup() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, PlansPath, {"30"}, "LP");
        Click(&removal, "OptionRemove");
        QVERIFY(removal.OptionRemove->isChecked());
        QVERIFY(!removal.OptionFix->isChecked());
        Click(&removal, "OptionPercent");
        QVERIFY(removal.OptionPercent->isChecked());
        QVERIFY(!removal.OptionRemove->isChecked());
        // A second click on the chosen action must leave it chosen, since the group may not end up
        // with no action at all.
        Click(&removal, "OptionPercent");
        QVERIFY(removal.OptionPercent->isChecked());
    }

    // Tab stops at the selected action only.
    void tabOrderFollowsTheLayout() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, PlansPath, {"30"}, "LP");
        removal.activateWindow();
        // QApplication::focusWidget returns null while no window of the program is active, so the
        // test has to wait before it reads the focus.
        QVERIFY(QTest::qWaitForWindowActive(&removal));
        QCOMPARE(QApplication::focusWidget(), removal.CheckRegion);
        // Seven steps lead once round the ring and back to CheckRegion. OptionFix is the only
        // action visited because it is the one selected.
        QCOMPARE(TabVisits(7), (QStringList{"CheckAircraft", "Proba", "Exit", "Back", "StartBatch",
                                            "OptionFix", "CheckRegion"}));
        // Selecting another action moves the stop: OptionRemove comes between CheckAircraft and
        // Proba, while OptionFix came after StartBatch.
        Click(&removal, "OptionRemove");
        // The click may have moved the focus, so it is set back to make both walks start at the
        // same control.
        removal.CheckRegion->setFocus();
        QCOMPARE(TabVisits(7), (QStringList{"CheckAircraft", "OptionRemove", "Proba", "Exit",
                                            "Back", "StartBatch", "CheckRegion"}));
    }

    void startKeepsItsDefaultLookWhereverTheFocusIs() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, PlansPath, {"30"}, "LP");
        removal.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&removal));
        // The ring has seven stops, so nine steps pass every one of them, Exit and Back included,
        // and go on into a second round. The check comes before the Tab key, so the first control
        // is tested too.
        for (int step = 0; step < 9; ++step) {
            QVERIFY2(removal.StartBatch->isDefault(),
                     qPrintable("focus on " + QApplication::focusWidget()->objectName()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    void enterPressesStartUnlessAnotherButtonHasTheFocus() {
        ProgramUnderTest program;
        Removal& removal = RemovalOn(program, PlansPath, {"30"}, "LP");
        QSignalSpy started(removal.StartBatch, &QPushButton::clicked);
        // The list names its type because the four pointers have different classes and need
        // QWidget as their common one.
        for (QWidget* focused : std::initializer_list<QWidget*>{
                 removal.CheckRegion, removal.Proba, removal.OptionFix, removal.StartBatch}) {
            // The key goes straight to the given control. Each one must give exactly one click,
            // also StartBatch itself, which makes four in all.
            QTest::keyClick(focused, Qt::Key_Return);
        }
        QCOMPARE(started.size(), 4);
        // Return on Back presses Back and not Start: the count stays at 4 and the entries screen
        // is loaded.
        QTest::keyClick(removal.Back, Qt::Key_Return);
        QCOMPARE(started.size(), 4);
        QVERIFY(screens::Loaded<Entries>() != nullptr);
        // The reference can still be used because the screen has been unloaded but its deletion
        // waits until events are handled, and no Settle has run since.
        QVERIFY(!screens::IsLoaded(removal));
    }
};

}  // namespace
}  // namespace testing_support

QTEST_MAIN(testing_support::RemovalTest)
#include "RemovalTest.moc"
