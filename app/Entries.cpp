/*
 * Builds the start screen and turns what is typed there into the state the next screen works from.
 * The option handlers write their mode into the shared state at once, while the aircraft boxes are
 * copied there only by a click on Proceed or Removal. Such a click stores the entries, has them
 * checked, stores the counts, makes sure of a plans file and then unloads this screen before
 * moving on. A refusal or a cancelled dialog ends it early with the screen still up.
 */
#include "Entries.h"

#include <QWidget>
#include <string>
#include <variant>

#include "Controls.h"
#include "Dialogs.h"
#include "EntryChecks.h"
#include "Pictures.h"
#include "ScreenFonts.h"
#include "ScreenManager.h"
#include "ScreenMoves.h"
#include "StartModule.h"
#include "Twips.h"

using platform::TwipsPoint;
using platform::TwipsRect;

namespace {

constexpr int RowTwips = 360;

// Upper-cased letter by letter, blanks and all, as 8-bit text.
std::string UpperCasedText(const QLineEdit* box) {
    // QChar::toUpper maps one character to one, so the length stays as typed: "lppt" becomes
    // "LPPT", and a sharp s is not widened to two letters as QString::toUpper would do.
    QString text = box->text();
    for (QChar& c : text) c = c.toUpper();
    return text.toLatin1().toStdString();
}

// Slots 1 to 8 of the list take the column's boxes in order.
void StoreColumn(const std::array<platform::EntryBox*, 8>& boxes,
                 std::array<std::string, 9>& list) {
    // Slot 1 takes boxes[0] and slot 8 takes boxes[7]. Empty boxes are stored too, which wipes
    // what an earlier click left in their slots.
    for (int slot = 1; slot <= 8; ++slot) list[slot] = UpperCasedText(boxes[slot - 1]);
}

// The counts of an accepted click; a refused one shows its warning instead.
const entries::EntryCounts* AcceptedCounts(const entries::EntryVerdict& verdict) {
    if (const auto* refused = std::get_if<platform::RefusedEntry>(&verdict)) {
        platform::Warn(refused->prompt, refused->title);
        return nullptr;
    }
    // The pointer leads into the caller's verdict, so that has to be a variable that outlives its
    // use.
    return &std::get<entries::EntryCounts>(verdict);
}

}  // namespace

Entries::Entries()
    : ScreenWindow("Entries", "Aircrafts and Region Entries", QSize(640, 480),
                   pictures::EntriesBackground) {
    BuildLayout();
}

void Entries::BuildLayout() {
    using platform::AddLabel;
    const QFont bold = platform::SansSerifFont(9.75, true);
    const QFont buttons = platform::SansSerifFont(12, true);
    const QFont standard = font();

    AddLabel(this, "Title", TwipsRect(2640, 240, 4335, 615), "Aircrafts and Region",
             platform::TimesFont(24, true, true));
    AddLabel(this, "ACILabel", TwipsRect(960, 960, 3615, 255),
             "Enter the aircraft(s) to be replaced", bold);
    AddLabel(this, "ACOLabel", TwipsRect(5160, 960, 3255, 255), "Enter replacement aircraft(s)",
             bold);
    AddLabel(this, "ACIExample", TwipsRect(1920, 1320, 2175, 255), "Example: 30 for AC#30",
             standard);
    AddLabel(this, "ACOExample", TwipsRect(5640, 1320, 2415, 255), "Example: 1102 for AC#1102",
             standard);
    for (int i = 0; i < 8; ++i) {
        const int top = 1680 + RowTwips * i;
        ACI[i] = platform::AddEntryBox(this, qPrintable(QString("ACI%1").arg(i)),
                                       TwipsRect(2520, top, 615, 375), bold);
        ACO[i] = platform::AddEntryBox(this, qPrintable(QString("ACO%1").arg(i)),
                                       TwipsRect(6360, top, 615, 375), bold);
    }
    for (int k = 0; k < 64; ++k) {
        // Line k joins left box k / 8 to right box k % 8, so each of the 64 pairs has one: k = 10
        // runs from row 1, at 1920 + 360 = 2280, to row 2, at 2640.
        Connect[k] = new platform::LineShape(this, TwipsPoint(3240, 1920 + RowTwips * (k / 8)),
                                             TwipsPoint(6240, 1920 + RowTwips * (k % 8)));
        Connect[k]->setObjectName(QString("Connect%1").arg(k));
    }
    AddLabel(this, "REGLabel", TwipsRect(960, 5040, 3375, 255), "Enter ICAO code or its begining",
             bold);
    REG = platform::AddEntryBox(this, "REG", TwipsRect(4440, 5040, 735, 375), bold);
    QLabel* example = AddLabel(this, "REGExample", TwipsRect(720, 5400, 3735, 600),
                               "Example: LPPT for Lisbon, LP for Portugal, L for southern Europe, "
                               "etc. (No entry for the whole world)",
                               standard);
    example->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    example->setWordWrap(true);
    AddLabel(this, "RandomLabel", TwipsRect(6360, 5040, 3135, 255),
             "Select the replacement mode:", bold);

    // Radio buttons exclude one another among the children of one parent, so each pair needs a
    // frame of its own; in a shared one, choosing Random would uncheck Complete.
    QWidget* directRandom =
        platform::AddFrame(this, "DirectRandom", TwipsRect(6840, 5400, 975, 495));
    OptionDirect = platform::AddOptionButton(directRandom, "OptionDirect",
                                             TwipsRect(0, 0, 975, 255), "Direct");
    OptionRandom = platform::AddOptionButton(directRandom, "OptionRandom",
                                             TwipsRect(0, 240, 975, 255), "Random");
    QWidget* completePartial =
        platform::AddFrame(this, "CompletePartial", TwipsRect(8160, 5400, 975, 495));
    OptionComplete = platform::AddOptionButton(completePartial, "OptionComplete",
                                               TwipsRect(0, 0, 975, 255), "Complete");
    OptionPartial = platform::AddOptionButton(completePartial, "OptionPartial",
                                              TwipsRect(0, 240, 975, 255), "Partial");
    // Checked before the handlers are connected below, so this does not write the modes to the
    // shared state; Initial does that.
    OptionDirect->setChecked(true);
    OptionComplete->setChecked(true);
    OptionDirect->setToolTip(
        "Each aircraft in the \"to be replaced\" column is replaced by one specific aircraft in "
        "the \"replacement\" column");
    OptionRandom->setToolTip(
        "Each aircraft in the \"to be replaced\" column is randomly replaced by one aircraft in "
        "the \"replacement\" column");
    OptionComplete->setToolTip(
        "Each aircarft in the \"to be replaced\" column is replaced in all flightplans containing "
        "the entered region");
    OptionPartial->setToolTip(
        "Each aircarft in the \"to be replaced\" column is replaced in all flightplans with "
        "arrivals in the entered region");

    FlightRemoval = platform::AddCommandButton(
        this, "FlightRemoval", TwipsRect(2400, 6480, 1215, 375), "Removal", buttons);
    FlightRemoval->setToolTip("Proceed to removal window");
    Proceed = platform::AddCommandButton(this, "Proceed", TwipsRect(4200, 6480, 1215, 372),
                                         "Proceed", buttons);
    Proceed->setToolTip("Proceed to verification window for replacements");
    Exit =
        platform::AddCommandButton(this, "Exit", TwipsRect(6000, 6480, 1215, 372), "Exit", buttons);
    Exit->setToolTip("Exit program");

    QWidget* tabOrder[] = {ACI[0],        ACI[1],        ACI[2],       ACI[3],       ACI[4],
                           ACI[5],        ACI[6],        ACI[7],       ACO[0],       ACO[1],
                           ACO[2],        ACO[3],        ACO[4],       ACO[5],       ACO[6],
                           ACO[7],        REG,           OptionDirect, OptionRandom, OptionComplete,
                           OptionPartial, FlightRemoval, Proceed,      Exit};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    ACI[0]->setFocus();

    screens::OnSelect(OptionDirect, this, &Entries::OptionDirect_Click);
    screens::OnSelect(OptionRandom, this, &Entries::OptionRandom_Click);
    screens::OnSelect(OptionComplete, this, &Entries::OptionComplete_Click);
    screens::OnSelect(OptionPartial, this, &Entries::OptionPartial_Click);
    REG->OnFocus([this] {
        const screens::HandlerScope scope;
        REG_GotFocus();
    });
    screens::OnClick(FlightRemoval, this, &Entries::FlightRemoval_Click);
    screens::OnClick(Proceed, this, &Entries::Proceed_Click);
    screens::OnClick(Exit, this, &Entries::Exit_Click);
    OnClose([this] { Exit_Click(); });
}

// Sets the flags itself, since setChecked on a button that is already checked emits no toggled
// signal and so runs no handler.
void Entries::Initial() {
    StartModule().DirectMode = true;
    StartModule().CompleteMode = true;
    OptionDirect->setChecked(true);
    OptionComplete->setChecked(true);
    ShowDirectLines();
}

void Entries::ShowDirectLines() {
    // Multiples of 9 are the pairs with k / 8 equal to k % 8: 0, 9, 18 and so on up to 63, the
    // eight level lines from a box to the one opposite.
    for (int k = 0; k < 64; ++k) Connect[k]->setVisible(k % 9 == 0);
}

void Entries::OptionDirect_Click() {
    StartModule().DirectMode = true;
    ShowDirectLines();
}

void Entries::OptionRandom_Click() {
    StartModule().DirectMode = false;
    // In this mode a left box has no fixed partner, so all 64 lines show.
    for (auto* line : Connect) line->setVisible(true);
}

void Entries::OptionComplete_Click() { StartModule().CompleteMode = true; }

void Entries::OptionPartial_Click() { StartModule().CompleteMode = false; }

// Clears only the stored region; the next click on Proceed or Removal stores it again from the
// box.
void Entries::REG_GotFocus() { StartModule().Region.clear(); }

void Entries::Proceed_Click() {
    SharedState& state = StartModule();
    // The entries go into the shared state first because CheckProceed reads them from there. A
    // refused click therefore leaves them stored but the counts as they were.
    StoreColumn(ACI, state.AciList);
    StoreColumn(ACO, state.AcoList);
    state.Region = UpperCasedText(REG);
    const entries::EntryVerdict verdict = entries::CheckProceed(state);
    const entries::EntryCounts* counts = AcceptedCounts(verdict);
    if (counts == nullptr) return;
    // In Direct mode both counts are the smaller one: 3 aircraft and 2 replacements give 2 and 2,
    // which leaves the third aircraft out.
    state.AciCount = counts->aciCount;
    state.AcoCount = counts->acoCount;
    if (!PlanFileChosen()) return;
    // Unload only hides the screen and leaves its deletion to the end of the outermost handler
    // scope, so this code may go on. The move has to load the next screen before then, or the
    // program ends.
    screens::Unload(*this);
    screens::ProgramMoves().toMonitor();
}

// AcoList and AcoCount keep whatever they held, as they are neither stored nor checked here.
void Entries::FlightRemoval_Click() {
    SharedState& state = StartModule();
    StoreColumn(ACI, state.AciList);
    state.Region = UpperCasedText(REG);
    const entries::EntryVerdict verdict = entries::CheckFlightRemoval(state);
    const entries::EntryCounts* counts = AcceptedCounts(verdict);
    if (counts == nullptr) return;
    state.AciCount = counts->aciCount;  // the replacements are not Removal's
    if (!PlanFileChosen()) return;
    screens::Unload(*this);
    screens::ProgramMoves().toRemoval();
}

bool Entries::PlanFileChosen() {
    SharedState& state = StartModule();
    // A path chosen earlier is used again without asking; after a cancelled dialog it is still
    // empty, so the next click asks anew.
    if (state.PlanFilePath.empty()) {
        state.PlanFilePath = platform::ProgramDialogs().ChooseFileToOpen(
            {"Load Flight Plans File", "*.txt", "C:\\*.txt"});
    }
    return !state.PlanFilePath.empty();
}

// With no other screen loaded, the program ends when the outermost handler scope closes.
void Entries::Exit_Click() { screens::Unload(*this); }
