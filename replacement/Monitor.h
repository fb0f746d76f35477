#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "LineShape.h"
#include "ScreenRun.h"
#include "ScreenWindow.h"

// The batch replacement screen: shows the entries for checking, then hosts
// the replacement run behind Start.
class Monitor final : public ScreenWindow {
  public:
    Monitor();

    // Called right after Show: fills the screen from the shared state and
    // turns the counted entries of both lists into aircraft keys.
    void Initial();

    // The replacement run. While it goes on, Start starts nothing, and Back
    // or Exit (closing the window is Exit) is made once the run has stopped
    // at the end of the pause in which it was clicked.
    void StartBatch_Click();
    void BackBatch_Click();
    void ExitBatch_Click();

    ScreenRun Run{*this};

    QLabel* BatchTitle = nullptr;  // the run's status line
    std::array<QLabel*, 8> ACIVerify{};
    std::array<QLabel*, 8> ACOVerify{};
    std::array<platform::LineShape*, 64> Connect{};
    QLabel* REGVerify = nullptr;
    QLabel* PartialVerify = nullptr;
    QLabel* Label10 = nullptr;     // hidden by the run
    QLabel* PathVerify = nullptr;  // hidden by the run
    QLabel* ReplaceLabel = nullptr;
    QLabel* Replaced = nullptr;  // the run's count
    QLabel* ProgLabel = nullptr;
    QLabel* ProgInd = nullptr;  // the run's progress
    QPushButton* StartBatch = nullptr;
    QPushButton* ExitBatch = nullptr;
    QPushButton* BackBatch = nullptr;

  private:
    void BuildLayout();
};
