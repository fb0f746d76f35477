// Start on the removal screen: the entry checks with their warnings, then the
// run with the screen as its display.
#include <QFile>

#include "Dialogs.h"
#include "Removal.h"
#include "RemovalChecks.h"
#include "RemovalRun.h"
#include "ScreenRunDisplay.h"
#include "ScreenText.h"
#include "StartModule.h"

namespace {

using platform::GreyableCheckBox;
using platform::ScreenText;

// The screen's labels as the run's display. Its pauses let the screen work;
// once the user has left the screen during one, the run stops there.
class ScreenDisplay final : public ScreenRunDisplay, public removal::RemovalDisplay {
  public:
    explicit ScreenDisplay(Removal& screen)
        : ScreenRunDisplay(*screen.Title, *screen.Replaced, *screen.ProgInd, screen.Run),
          screen_(screen) {}

    void ShowCountLabels(bool shown) override {
        screen_.ReplaceLabel->setVisible(shown);
        screen_.Replaced->setVisible(shown);
    }
    void ShowReplaceLabel(const std::string& caption) override {
        screen_.ReplaceLabel->setText(ScreenText(caption));
    }
    void ShowProgressLabels() override {
        screen_.ProgLabel->show();
        screen_.ProgInd->show();
    }
    void HidePathVerify() override { screen_.PathVerify->hide(); }
    void ShowPathVerify(const std::string& text) override {
        screen_.PathVerify->setText(QFile::decodeName(text.c_str()));
        screen_.PathVerify->show();
    }
    void ShowPathVerifyR(const std::string& text) override {
        screen_.PathVerifyR->setText(QFile::decodeName(text.c_str()));
    }

  private:
    Removal& screen_;
};

// What the screen holds now; the run reads nothing of it later.
removal::RemovalRequest RequestFrom(const Removal& screen) {
    const SharedState& state = StartModule();
    removal::RemovalRequest request;
    request.action = screen.OptionRemove->isChecked()    ? removal::RemovalAction::Remove
                     : screen.OptionPercent->isChecked() ? removal::RemovalAction::Percent
                                                         : removal::RemovalAction::Fix;
    request.checkAircraft = screen.CheckAircraft->GetValue() == GreyableCheckBox::Checked;
    // A box left checked over an emptied region has nothing to select by.
    request.checkRegion =
        screen.CheckRegion->GetValue() == GreyableCheckBox::Checked && !state.Region.empty();
    request.proba = screen.Proba->text().toLatin1().toStdString();
    request.keys.assign(state.AciList.begin() + 1, state.AciList.begin() + 1 + state.AciCount);
    request.planFilePath = state.PlanFilePath;
    return request;
}

}  // namespace

void Removal::StartBatch_Click() {
    Run.Go(
        [this] {
            const removal::RemovalRequest request = RequestFrom(*this);
            if (const auto refused = removal::CheckRemovalEntries(request)) {
                platform::Warn(refused->prompt, refused->title);
                return;
            }
            ScreenDisplay display(*this);
            removal::RunRemoval(request, StartModule().Region, display, platform::ProgramRandom());
        },
        [this] { Exit_Click(); });
}
