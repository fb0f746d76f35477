/*
 * Passes a run's status, count and progress to three labels, and its pauses to the screen run,
 * which may throw to stop it.
 */
#include "ScreenRunDisplay.h"

#include "ScreenText.h"

using platform::ScreenText;

void ScreenRunDisplay::ShowStatus(const std::string& text) { status_.setText(ScreenText(text)); }

void ScreenRunDisplay::ShowCount(std::int64_t count) { count_.setText(QString::number(count)); }

void ScreenRunDisplay::ShowProgress(const std::string& percent) {
    progress_.setText(ScreenText(percent));
}

void ScreenRunDisplay::Pause(double seconds) { run_.Pause(seconds); }
