#pragma once

#include <cstdint>
#include <string>

#include "RemovalDisplay.h"
#include "ReplacementDisplay.h"

namespace bench {

// Shows nothing and never waits, for either run: what the benchmark times is
// the run's own work. The fuzzers' display overrides what it checks.
class SilentDisplay : public replacement::ReplacementDisplay, public removal::RemovalDisplay {
  public:
    void ShowStatus(const std::string&) override {}
    void ShowCount(std::int64_t) override {}
    void ShowProgress(const std::string&) override {}
    void Pause(double) override {}
    void ShowRunLabels() override {}
    void ShowCountLabels(bool) override {}
    void ShowReplaceLabel(const std::string&) override {}
    void ShowProgressLabels() override {}
    void HidePathVerify() override {}
    void ShowPathVerify(const std::string&) override {}
    void ShowPathVerifyR(const std::string&) override {}
};

}  // namespace bench
