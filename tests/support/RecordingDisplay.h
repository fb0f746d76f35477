#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "RemovalDisplay.h"
#include "ReplacementDisplay.h"

namespace testing_support {

// Keeps what a run of either kind shows, in order, as "what:value" entries,
// a pause by its seconds in the fewest digits; onPause runs inside each
// pause, as the user's clicks would.
class RecordingDisplay final : public replacement::ReplacementDisplay,
                               public removal::RemovalDisplay {
  public:
    void ShowStatus(const std::string& text) override { Log("status", text); }
    void ShowCount(std::int64_t count) override { Log("count", std::to_string(count)); }
    void ShowProgress(const std::string& percent) override { Log("progress", percent); }
    void Pause(double seconds) override {
        char digits[32];
        char* end = std::to_chars(digits, std::end(digits), seconds).ptr;
        Log("pause", std::string(digits, end));
        if (onPause) onPause(seconds);
    }
    void ShowRunLabels() override { Log("run labels", "shown"); }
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
