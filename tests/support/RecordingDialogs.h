#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Dialogs.h"

namespace testing_support {

// Answers the program's modal boxes without showing them, and keeps what
// they were asked, in order. Installed for its lifetime.
class RecordingDialogs final : public platform::Dialogs {
  public:
    struct Warning {
        std::string prompt;
        std::string title;
    };

    void Warn(const std::string& prompt, const std::string& title) override {
        warnings.push_back({prompt, title});
        if (onWarn) onWarn();
    }

    // The next queued answer; a chooser with none queued is cancelled.
    std::string ChooseFileToOpen(const platform::OpenFileRequest& request) override {
        fileRequests.push_back(request);
        if (fileAnswers.empty()) return {};
        std::string answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }

    std::deque<std::string> fileAnswers;
    std::vector<Warning> warnings;
    std::function<void()> onWarn;  // runs while the box would stand
    std::vector<platform::OpenFileRequest> fileRequests;

  private:
    platform::Installed<platform::Dialogs> installed_{*this};
};

}  // namespace testing_support
