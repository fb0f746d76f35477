/*
 * Stands in for the display in tests and turns each call into one text entry of a single log.
 * Tests compare the whole log for the order of steps, or ask Values for the entries of one kind.
 * Nothing here clears the log, so the entries of several runs on one display add up.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "removal/RemovalDisplay.h"

namespace testing_support {

// Keeps what a run shows, in order, as "what:value" entries; onPause runs
// inside each pause, as the user's clicks would.
class RecordingDisplay final : public removal::RemovalDisplay {
  public:
    void ShowStatus(const std::string& text) override { Log("Title", text); }
    void ShowCount(std::int64_t count) override { Log("Replaced", std::to_string(count)); }
    void ShowProgress(const std::string& percent) override { Log("ProgInd", percent); }
    void Pause(double seconds) override {
        // Four characters keep two decimals of a one-digit number: 2.01 becomes "2.010000" and
        // then "2.01". The entry is made before the callback, so it stays even when onPause
        // throws.
        Log("pause", std::to_string(seconds).substr(0, 4));
        // Calling an empty std::function would throw, so a display without a callback just goes
        // on.
        if (onPause) onPause(seconds);
    }
    void ShowCountLabels(bool shown) override { Log("count labels", shown ? "shown" : "hidden"); }
    void ShowReplaceLabel(const std::string& caption) override { Log("ReplaceLabel", caption); }
    void ShowProgressLabels() override { Log("progress labels", "shown"); }
    void HidePathVerify() override { Log("PathVerify", "hidden"); }
    void ShowPathVerify(const std::string& text) override { Log("PathVerify", text); }
    void ShowPathVerifyR(const std::string& text) override { Log("PathVerifyR", text); }

    // The values shown by one kind of entry, in order.
    std::vector<std::string> Values(const std::string& what) const {
        std::vector<std::string> values;
        for (const auto& entry : log) {
            // The match is tied to the start of the entry, and the colon keeps "PathVerify" from
            // also finding "PathVerifyR".
            if (entry.rfind(what + ":", 0) == 0) values.push_back(entry.substr(what.size() + 1));
        }
        return values;
    }

    std::vector<std::string> log;
    std::function<void(double)> onPause;

  private:
    void Log(const std::string& what, const std::string& value) {
        log.push_back(what + ":" + value);
    }
};

}  // namespace testing_support
