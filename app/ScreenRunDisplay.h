#pragma once

#include <QLabel>

#include "RunDisplay.h"
#include "ScreenRun.h"

// A screen's status line, count and progress labels as the display of its
// run, whose pauses are the screen run's. Each screen's display adds the
// labels of its own run.
class ScreenRunDisplay : public virtual flightplans::RunDisplay {
  public:
    ScreenRunDisplay(QLabel& status, QLabel& count, QLabel& progress, ScreenRun& run)
        : status_(status), count_(count), progress_(progress), run_(run) {}

    void ShowStatus(const std::string& text) override;
    void ShowCount(std::int64_t count) override;
    void ShowProgress(const std::string& percent) override;
    void Pause(double seconds) override;

  private:
    QLabel& status_;
    QLabel& count_;
    QLabel& progress_;
    ScreenRun& run_;
};
