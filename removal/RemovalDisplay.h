#pragma once

#include <string>

namespace removal {

// What the scanners show while they work: the count of changed flight plans,
// the progress, and their pauses. Pause may throw flightplans::RunAbandoned
// when the user has left the screen meanwhile.
class ScanDisplay {
  public:
    virtual ~ScanDisplay() = default;
    virtual void ShowCountLabels(bool shown) = 0;  // ReplaceLabel and Replaced
    virtual void SetReplaceLabel(const std::string& caption) = 0;
    virtual void SetReplaced(const std::string& count) = 0;
    virtual void SetProgInd(const std::string& progress) = 0;
    virtual void Pause(double seconds) = 0;
};

// Everything else a removal run shows: the status line and the path labels.
// Texts are bytes, paths as the file system spells them.
class RemovalDisplay : public ScanDisplay {
  public:
    virtual void SetTitle(const std::string& status) = 0;
    virtual void ShowProgressLabels() = 0;  // ProgLabel and ProgInd
    virtual void HidePathVerify() = 0;
    virtual void ShowPathVerify(const std::string& text) = 0;
    virtual void ShowPathVerifyR(const std::string& text) = 0;
};

}  // namespace removal
