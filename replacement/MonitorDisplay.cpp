#include "replacement/MonitorDisplay.h"

#include "app/ScreenManager.h"
#include "flightplans/Pause.h"
#include "flightplans/RunAbandoned.h"
#include "platform/QtEventPump.h"
#include "replacement/Monitor.h"

namespace {

QString Text(const std::string& bytes) { return QString::fromLatin1(bytes); }

}  // namespace

void MonitorDisplay::ShowStatus(const std::string& text) {
    screen_.BatchTitle->setText(Text(text));
}

void MonitorDisplay::ShowRunLabels() {
    screen_.Label10->hide();
    screen_.PathVerify->hide();
    for (QLabel* runLabel :
         {screen_.ReplaceLabel, screen_.Replaced, screen_.ProgLabel, screen_.ProgInd}) {
        runLabel->show();
    }
}

void MonitorDisplay::ShowCount(const std::string& digits) {
    screen_.Replaced->setText(Text(digits));
}

void MonitorDisplay::ShowProgress(const std::string& percent) {
    screen_.ProgInd->setText(Text(percent));
}

void MonitorDisplay::Pause(double seconds) {
    flightplans::Pause(seconds, platform::ProgramClock(), platform::ProgramEventPump());
    // Whatever took the screen away, the run must not touch it again.
    if (screen_.LeaveRequested() || !screens::IsLoaded(screen_)) throw flightplans::RunAbandoned{};
}
