/*
 * Forwards a replacement run's reports to the labels of the Monitor screen and its pauses to that
 * screen's Run, through a bare reference, so the screen must outlive the display.
 */
#include "replacement/MonitorDisplay.h"

#include "platform/ScreenText.h"
#include "replacement/Monitor.h"

using platform::ScreenText;

void MonitorDisplay::ShowStatus(const std::string& text) {
    screen_.BatchTitle->setText(ScreenText(text));
}

void MonitorDisplay::ShowRunLabels() {
    screen_.Label10->hide();
    screen_.PathVerify->hide();
    // The labels appear in list order, the sequence the interface asks for.
    for (QLabel* runLabel :
         {screen_.ReplaceLabel, screen_.Replaced, screen_.ProgLabel, screen_.ProgInd}) {
        runLabel->show();
    }
}

void MonitorDisplay::ShowCount(std::int64_t count) {
    screen_.Replaced->setText(QString::number(count));
}

void MonitorDisplay::ShowProgress(const std::string& percent) {
    screen_.ProgInd->setText(ScreenText(percent));
}

void MonitorDisplay::Pause(double seconds) { screen_.Run.Pause(seconds); }
