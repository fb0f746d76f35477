/*
 * Presents the Monitor screen to a replacement run: the base receives its status, count and
 * progress labels, and the file path makes room for them.
 */
#include "MonitorDisplay.h"

#include "Monitor.h"

MonitorDisplay::MonitorDisplay(Monitor& screen)
    : ScreenRunDisplay(*screen.BatchTitle, *screen.Replaced, *screen.ProgInd, screen.Run),
      screen_(screen) {}

void MonitorDisplay::ShowRunLabels() {
    screen_.Label10->hide();
    screen_.PathVerify->hide();
    for (QLabel* runLabel :
         {screen_.ReplaceLabel, screen_.Replaced, screen_.ProgLabel, screen_.ProgInd}) {
        runLabel->show();
    }
}
