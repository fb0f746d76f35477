#pragma once

#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "EntryBox.h"
#include "LineShape.h"
#include "ScreenWindow.h"

// The start screen: up to 8 aircraft to be replaced, up to 8 replacement
// aircraft, the region and the two modes; it leads to Monitor or Removal.
class Entries final : public ScreenWindow {
  public:
    Entries();

    // Called right after every Show: Direct and Complete, straight lines.
    void Initial();

    void OptionDirect_Click();
    void OptionRandom_Click();
    void OptionComplete_Click();
    void OptionPartial_Click();
    void REG_GotFocus();
    void Proceed_Click();
    void FlightRemoval_Click();
    void Exit_Click();

    std::array<platform::EntryBox*, 8> ACI{};
    std::array<platform::EntryBox*, 8> ACO{};
    platform::EntryBox* REG = nullptr;
    std::array<platform::LineShape*, 64> Connect{};
    QRadioButton* OptionDirect = nullptr;
    QRadioButton* OptionRandom = nullptr;
    QRadioButton* OptionComplete = nullptr;
    QRadioButton* OptionPartial = nullptr;
    QPushButton* FlightRemoval = nullptr;
    QPushButton* Proceed = nullptr;
    QPushButton* Exit = nullptr;

  private:
    void BuildLayout();
    void ShowDirectLines();
    // Has the flight plans file chosen unless it is; false when cancelled.
    bool PlanFileChosen();
};
