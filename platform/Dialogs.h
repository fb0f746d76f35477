#pragma once

#include <string>

#include "ProgramSeam.h"

namespace platform {

// What the open-file chooser is asked to show.
struct OpenFileRequest {
    std::string title;
    std::string filter;          // a single pattern, listed alone as the file type
    std::string presetFileName;  // where the chooser starts on Windows
};

// The program's modal boxes behind one seam, so that a test can answer them.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A warning with an exclamation icon and an OK button only; returns once
    // the user has closed it.
    virtual void Warn(const std::string& prompt, const std::string& title) = 0;
    // The chosen path as the file system spells it, or empty when cancelled.
    virtual std::string ChooseFileToOpen(const OpenFileRequest& request) = 0;
};

// The program's dialogs: the Qt ones unless a test installs others.
template <>
Dialogs& ProgramSeam<Dialogs>::Default();
inline Dialogs& ProgramDialogs() { return ProgramSeam<Dialogs>::Program(); }

// Shorthand for ProgramDialogs().Warn.
inline void Warn(const std::string& prompt, const std::string& title) {
    ProgramDialogs().Warn(prompt, title);
}

}  // namespace platform
