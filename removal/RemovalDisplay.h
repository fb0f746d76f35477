#pragma once

#include <string>

#include "RunDisplay.h"

namespace removal {

// What a removal run shows besides its status, count and progress: the
// labels that the run and its scanners show, hide and caption. Texts are
// bytes, paths as the file system spells them.
class RemovalDisplay : public virtual flightplans::RunDisplay {
  public:
    virtual void ShowCountLabels(bool shown) = 0;  // ReplaceLabel and Replaced
    virtual void ShowReplaceLabel(const std::string& caption) = 0;
    virtual void ShowProgressLabels() = 0;  // ProgLabel and ProgInd
    virtual void HidePathVerify() = 0;
    virtual void ShowPathVerify(const std::string& text) = 0;
    virtual void ShowPathVerifyR(const std::string& text) = 0;
};

}  // namespace removal
