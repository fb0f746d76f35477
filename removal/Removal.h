#pragma once

#include <QLabel>
#include <QPushButton>
#include <string>

#include "EntryBox.h"
#include "GreyableCheckBox.h"
#include "ScreenRun.h"
#include "ScreenWindow.h"

// The removal and percentages screen: chooses flight plans by aircraft, by
// region or both, and hosts the run of one of three actions behind Start.
class Removal final : public ScreenWindow {
  public:
    Removal();

    // Called right after Show: fills the screen from the shared state and
    // turns the counted aircraft entries into aircraft keys.
    void Initial();

    void CheckAircraft_Click();
    void CheckRegion_Click();
    // The removal or percentage run.
    void StartBatch_Click();
    // Back and Exit; closing the window is Exit.
    void Back_Click();
    void Exit_Click();

    ScreenRun Run{*this};

    // The aircraft entries as typed, for display: "AC# 30, 31".
    std::string AcString;

    QLabel* Title = nullptr;  // the run's status line
    platform::GreyableCheckBox* CheckAircraft = nullptr;
    QLabel* ACLabel = nullptr;
    platform::GreyableCheckBox* CheckRegion = nullptr;
    QLabel* AptLabel = nullptr;
    QPushButton* OptionRemove = nullptr;
    QPushButton* OptionPercent = nullptr;
    QPushButton* OptionFix = nullptr;
    platform::EntryBox* Proba = nullptr;
    QLabel* PathVerify = nullptr;
    QLabel* PathVerifyR = nullptr;
    QLabel* ReplaceLabel = nullptr;
    QLabel* Replaced = nullptr;
    QLabel* ProgLabel = nullptr;
    QLabel* ProgInd = nullptr;
    QPushButton* StartBatch = nullptr;
    QPushButton* Exit = nullptr;
    QPushButton* Back = nullptr;

  private:
    void BuildLayout();
};
