/*
 * Builds the batch replacement screen, fills it with the chosen entries and ties its buttons to
 * the run. The constructor creates the widgets; Initial then reads the shared state, shows it,
 * turns the listed aircraft into keys in place and reveals the lines that join replaced aircraft
 * to replacements. Start later builds its request from that same state, so Initial has to come
 * first. Back and Exit ask Run before they unload the screen, because a run may still be going on.
 */
#include "Monitor.h"

#include <QFile>

#include "Controls.h"
#include "LineScan.h"
#include "Pictures.h"
#include "ScreenFonts.h"
#include "ScreenManager.h"
#include "ScreenMoves.h"
#include "ScreenText.h"
#include "StartModule.h"
#include "Twips.h"

using platform::AddBorderedLabel;
using platform::AddLabel;
using platform::ScreenText;
using platform::TwipsPoint;
using platform::TwipsRect;

namespace {

// Height of one aircraft row. Labels and connecting lines both step by it, so the line ends stay
// level with their labels.
constexpr int RowTwips = 360;

}  // namespace

Monitor::Monitor()
    : ScreenWindow("Monitor", "Batch Replacement", QSize(639, 480), pictures::MonitorBackground) {
    BuildLayout();
}

// Sets the widget pointers that Initial and MonitorDisplay dereference, so it must finish before
// either is used.
void Monitor::BuildLayout() {
    const QFont bold = platform::SansSerifFont(9.75, true);
    const QFont large = platform::SansSerifFont(13.5, true);
    const QFont buttons = platform::SansSerifFont(12, true);
    const QFont standard = font();

    BatchTitle = AddLabel(this, "BatchTitle", TwipsRect(1560, 120, 6855, 615),
                          "Batch Replacement Verification", platform::TimesFont(24, true, true));
    AddLabel(this, "Label6", TwipsRect(1560, 960, 2775, 255), "Aircraft(s) to be Replaced", bold);
    AddLabel(this, "Label7", TwipsRect(5640, 960, 2535, 255), "Replacement Aircraft(s)", bold);
    for (int i = 0; i < 8; ++i) {
        const int top = 1440 + RowTwips * i;
        ACIVerify[i] = AddBorderedLabel(this, qPrintable(QString("ACIVerify%1").arg(i)),
                                        TwipsRect(2760, top, 615, 255), bold);
        ACOVerify[i] = AddBorderedLabel(this, qPrintable(QString("ACOVerify%1").arg(i)),
                                        TwipsRect(6600, top, 615, 255), bold);
    }
    // One line for each pair of rows, numbered 8 * left + right: Connect[10] runs from left row 1
    // (y = 1920) to right row 2 (y = 2280). They stay hidden until Initial picks the pairs in use.
    for (int k = 0; k < 64; ++k) {
        Connect[k] = new platform::LineShape(this, TwipsPoint(3480, 1560 + RowTwips * (k / 8)),
                                             TwipsPoint(6480, 1560 + RowTwips * (k % 8)));
        Connect[k]->setObjectName(QString("Connect%1").arg(k));
        Connect[k]->hide();
    }
    AddLabel(this, "Label9", TwipsRect(2040, 4800, 2655, 255), "Region of Replacement:", bold);
    REGVerify = AddBorderedLabel(this, "REGVerify", TwipsRect(4800, 4800, 660, 300), bold);
    PartialVerify = AddLabel(this, "PartialVerify", TwipsRect(2040, 5040, 2775, 255),
                             "Replacement mode", standard);
    Label10 = AddLabel(this, "Label10", TwipsRect(360, 5400, 1695, 255), "FlightPlans File:", bold);
    PathVerify = AddLabel(this, "PathVerify", TwipsRect(2160, 5400, 7335, 495), "", bold);
    PathVerify->setWordWrap(true);
    ReplaceLabel =
        AddLabel(this, "ReplaceLabel", TwipsRect(1680, 5520, 2775, 375), "Number Replaced:", large);
    Replaced = AddLabel(this, "Replaced", TwipsRect(4560, 5520, 1335, 495), "", large);
    ProgLabel = AddLabel(this, "ProgLabel", TwipsRect(7440, 5640, 735, 255), "Progress:", standard);
    ProgInd = AddLabel(this, "ProgInd", TwipsRect(8160, 5640, 615, 255), "", standard);
    // The count and progress labels lie over the area of the file path, so only one of the two
    // groups can be visible at a time.
    for (QLabel* runLabel : {ReplaceLabel, Replaced, ProgLabel, ProgInd}) runLabel->hide();

    StartBatch = platform::AddCommandButton(this, "StartBatch", TwipsRect(3000, 6480, 972, 372),
                                            "Start", buttons);
    ExitBatch = platform::AddCommandButton(this, "ExitBatch", TwipsRect(4440, 6480, 972, 372),
                                           "Exit", buttons);
    BackBatch = platform::AddCommandButton(this, "BackBatch", TwipsRect(5880, 6480, 972, 372),
                                           "Back", buttons);
    SetDefaultButton(StartBatch);
    setTabOrder(StartBatch, ExitBatch);
    setTabOrder(ExitBatch, BackBatch);
    StartBatch->setFocus();

    screens::OnClick(StartBatch, this, &Monitor::StartBatch_Click);
    screens::OnClick(ExitBatch, this, &Monitor::ExitBatch_Click);
    screens::OnClick(BackBatch, this, &Monitor::BackBatch_Click);
    // Closing the window takes the same way as the Exit button, so a running replacement is
    // stopped by the same rule.
    OnClose([this] { ExitBatch_Click(); });
}

void Monitor::Initial() {
    SharedState& state = StartModule();
    const int aciCount = state.AciCount;
    // The lists count from slot 1 and the labels from 0. There are eight labels a side, so neither
    // count may exceed 8.
    for (int i = 1; i <= aciCount; ++i) {
        // The label has to take the entry first, since the next statement overwrites that entry
        // with its key. A second call would show the keys and convert them again.
        ACIVerify[i - 1]->setText(ScreenText(state.AciList[i]));
        state.AciList[i] = flightplans::AircraftKey(state.AciList[i]);
    }
    const int acoCount = state.AcoCount;
    for (int i = 1; i <= acoCount; ++i) {
        ACOVerify[i - 1]->setText(ScreenText(state.AcoList[i]));
        state.AcoList[i] = flightplans::AircraftKey(state.AcoList[i]);
    }
    REGVerify->setText(state.Region.empty() ? QString("World") : ScreenText(state.Region));
    // An empty region means the whole world, which leaves nothing for the arrival mode to select.
    // This is stored before the mode text is chosen, and the run reads the same flag.
    if (state.Region.empty()) state.CompleteMode = true;
    PartialVerify->setText(state.CompleteMode ? "(Flights containing this region)"
                                              : "(Flights arriving in this region)");
    PathVerify->setText(QFile::decodeName(state.PlanFilePath.c_str()));
    if (state.DirectMode) {
        for (int k = 0; k <= 9 * (state.AciCount - 1); ++k) Connect[k]->setVisible(k % 9 == 0);
    } else {
        for (int a = 0; a < state.AciCount; ++a) {
            for (int b = 0; b < state.AcoCount; ++b) Connect[8 * a + b]->show();
        }
    }
}

void Monitor::BackBatch_Click() {
    // When Run keeps the click, this handler returns at once and is called again through the
    // lambda after the run has stopped. The screen is thus not unloaded under a running
    // replacement.
    if (Run.Kept([this] { BackBatch_Click(); })) return;
    screens::Unload(*this);
    screens::ProgramMoves().toEntries();
}

void Monitor::ExitBatch_Click() {
    if (Run.Kept([this] { ExitBatch_Click(); })) return;
    screens::Unload(*this);
}
