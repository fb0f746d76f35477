#include "Removal.h"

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

using platform::AddLabel;
using platform::GreyableCheckBox;
using platform::ScreenText;
using platform::TwipsRect;

Removal::Removal()
    : ScreenWindow("Removal", "Flights Percentages / Removal", QSize(640, 478),
                   pictures::RemovalBackground) {
    BuildLayout();
}

void Removal::BuildLayout() {
    const QFont bold = platform::SansSerifFont(9.75, true);
    const QFont buttons = platform::SansSerifFont(12, true);
    const QFont standard = font();

    // Child positions are in twips while the window size is in pixels: 1560, 360, 6675, 615 become
    // 104, 24, 445, 41.
    Title = AddLabel(this, "Title", TwipsRect(1560, 360, 6675, 615),
                     "Flights Percentages and Removal", platform::TimesFont(24, true, true));
    CheckAircraft = platform::AddCheckBox(this, "CheckAircraft", TwipsRect(1320, 2160, 135, 255));
    AddLabel(this, "Label1", TwipsRect(1680, 2160, 4815, 255),
             "Flightplans containing the following aircraft(s):", bold);
    ACLabel = AddLabel(this, "ACLabel", TwipsRect(6480, 2160, 3015, 495), "", bold);
    ACLabel->setWordWrap(true);
    CheckRegion = platform::AddCheckBox(this, "CheckRegion", TwipsRect(1320, 2640, 135, 255));
    AddLabel(this, "Label2", TwipsRect(1680, 2640, 4815, 255),
             "Flightplans containing the following region:", bold);
    AptLabel = AddLabel(this, "AptLabel", TwipsRect(6240, 2640, 1455, 255), "Whole World", bold);
    // Set before the handlers are connected below, so building the screen does not run the click
    // handlers, which read the shared state.
    CheckAircraft->SetValue(GreyableCheckBox::Checked);
    CheckRegion->SetValue(GreyableCheckBox::Checked);

    OptionRemove =
        platform::AddGraphicalOptionButton(this, "OptionRemove", TwipsRect(1320, 3840, 255, 195));
    AddLabel(this, "Label3", TwipsRect(1680, 3840, 2415, 255), "Remove flightplans", bold)
        ->setToolTip("Remove all flightplans meeting the above criteria");
    OptionPercent =
        platform::AddGraphicalOptionButton(this, "OptionPercent", TwipsRect(1320, 4320, 255, 195));
    AddLabel(this, "Label4", TwipsRect(1680, 4320, 2535, 255), "Set percentage around:", bold)
        ->setToolTip(
            "Set flight percentage around the entered value (in flightplans meeting the above "
            "criteria)");
    // The brace runs from 4320 to 5055 and so spans the rows of both percentage options, which
    // share the one Proba box.
    AddLabel(this, "Label7", TwipsRect(4200, 4320, 300, 735), "}", platform::TimesFont(30));
    Proba = platform::AddEntryBox(this, "Proba", TwipsRect(4560, 4560, 375, 255), standard);
    AddLabel(this, "Label6", TwipsRect(4920, 4560, 255, 255), "%", platform::SansSerifFont(9.75));
    OptionFix =
        platform::AddGraphicalOptionButton(this, "OptionFix", TwipsRect(1320, 4800, 255, 195));
    OptionFix->setChecked(true);
    AddLabel(this, "Label5", TwipsRect(1680, 4800, 2535, 255), "Fix percentage at:", bold)
        ->setToolTip(
            "Fix flight percentage at the entered value (in flightplans meeting the above "
            "criteria)");

    PathVerify = AddLabel(this, "PathVerify", TwipsRect(720, 5400, 8775, 495), "", bold);
    PathVerify->setWordWrap(true);
    PathVerifyR = AddLabel(this, "PathVerifyR", TwipsRect(240, 5880, 9255, 495), "", bold);
    PathVerifyR->setWordWrap(true);
    ReplaceLabel = AddLabel(this, "ReplaceLabel", TwipsRect(7200, 6360, 1575, 255),
                            "Flightplans removed:", standard);
    Replaced = AddLabel(this, "Replaced", TwipsRect(8880, 6360, 615, 255), "",
                        platform::SansSerifFont(8.25, true));
    StartBatch = platform::AddCommandButton(this, "StartBatch", TwipsRect(3000, 6480, 972, 372),
                                            "Start", buttons);
    Exit =
        platform::AddCommandButton(this, "Exit", TwipsRect(4440, 6480, 975, 372), "Exit", buttons);
    Back =
        platform::AddCommandButton(this, "Back", TwipsRect(5880, 6480, 975, 372), "Back", buttons);
    ProgLabel = AddLabel(this, "ProgLabel", TwipsRect(8040, 6600, 735, 255), "Progress:", standard);
    ProgInd = AddLabel(this, "ProgInd", TwipsRect(8880, 6600, 615, 255), "", standard);
    for (QLabel* runLabel : {ReplaceLabel, Replaced, ProgLabel, ProgInd}) runLabel->hide();
    SetDefaultButton(StartBatch);

    QWidget* tabOrder[] = {CheckRegion, CheckAircraft, OptionRemove, OptionPercent, Proba,
                           Exit,        Back,          StartBatch,   OptionFix};
    // Each step links a widget to the one before it, so the loop starts at 1 and the pairs must be
    // linked in order. Without this, focus would follow creation order, with the aircraft box
    // ahead of the region box.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    CheckRegion->setFocus();

    // Runs for changes made by code too, so a SetValue inside the handler enters it again, with a
    // scope of its own.
    CheckAircraft->OnChange([this] {
        const screens::HandlerScope scope;
        CheckAircraft_Click();
    });
    CheckRegion->OnChange([this] {
        const screens::HandlerScope scope;
        CheckRegion_Click();
    });
    screens::OnClick(StartBatch, this, &Removal::StartBatch_Click);
    screens::OnClick(Exit, this, &Removal::Exit_Click);
    screens::OnClick(Back, this, &Removal::Back_Click);
    OnClose([this] { Exit_Click(); });
}

// Meant to run once for each filling of AciList: it overwrites the typed entries with keys, so a
// second call would build the display text from the keys.
void Removal::Initial() {
    SharedState& state = StartModule();
    // The path is decoded as the file system spells it, unlike the region and aircraft texts,
    // which are read one character a byte.
    PathVerify->setText("Flightplans file: " + QFile::decodeName(state.PlanFilePath.c_str()));
    AptLabel->setText(state.Region.empty() ? QString("Whole World") : ScreenText(state.Region));
    CheckRegion->SetValue(state.Region.empty() ? GreyableCheckBox::Greyed
                                               : GreyableCheckBox::Checked);
    // If this changes the value, CheckAircraft_Click runs at once and writes ACLabel from the old
    // AcString. The label is therefore set again at the end, after the text is rebuilt.
    CheckAircraft->SetValue(state.AciCount == 0 ? GreyableCheckBox::Greyed
                                                : GreyableCheckBox::Checked);
    AcString.clear();
    if (state.AciCount > 0) {
        AcString = "AC# ";
        // Entries are counted from 1. The typed text must be copied before the key replaces it.
        for (int i = 1; i <= state.AciCount; ++i) {
            AcString += state.AciList[i] + ", ";
            state.AciList[i] = flightplans::AircraftKey(state.AciList[i]);
        }
        // Drops the last comma and space: entries 30 and 31 give "AC# 30, 31, ", cut to "AC# 30,
        // 31".
        AcString.resize(AcString.size() - 2);
    }
    ACLabel->setText(state.AciCount == 0 ? QString("All Aircrafts") : ScreenText(AcString));
}

void Removal::CheckAircraft_Click() {
    // With no aircraft listed, a click that checks the box is undone here. The assignment runs
    // this handler once more, nested; that inner call assigns the value already held, which raises
    // no signal, so the nesting ends there.
    if (StartModule().AciCount == 0) CheckAircraft->SetValue(GreyableCheckBox::Greyed);
    // Unchecked and greyed read the same: either way the aircraft do not narrow the choice shown.
    ACLabel->setText(CheckAircraft->GetValue() == GreyableCheckBox::Checked ? ScreenText(AcString)
                                                                            : "All Aircrafts");
}

void Removal::CheckRegion_Click() {
    const std::string& region = StartModule().Region;
    // Works like the aircraft box: an empty region forces greyed, and the nested call stops after
    // one level.
    if (region.empty()) CheckRegion->SetValue(GreyableCheckBox::Greyed);
    AptLabel->setText(CheckRegion->GetValue() == GreyableCheckBox::Checked ? ScreenText(region)
                                                                           : "Whole World");
}

void Removal::Back_Click() {
    if (Run.Kept([this] { Back_Click(); })) return;
    screens::Unload(*this);
    screens::ProgramMoves().toEntries();
}

void Removal::Exit_Click() {
    // Closing the window also comes through here, so it is held up by Run just as the button is.
    if (Run.Kept([this] { Exit_Click(); })) return;
    screens::Unload(*this);
}
