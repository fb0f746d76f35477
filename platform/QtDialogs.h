#pragma once

#include "Dialogs.h"

namespace platform {

// QMessageBox and QFileDialog, parented to the active window.
class QtDialogs final : public Dialogs {
  public:
    void Warn(const std::string& prompt, const std::string& title) override;
    std::string ChooseFileToOpen(const OpenFileRequest& request) override;
};

}  // namespace platform
