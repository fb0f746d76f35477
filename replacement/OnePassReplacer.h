#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace replacement {

// The passes of all aircraft over a block made as one, for Direct pairs
// whose keys cannot meet: every key is "AC#", then no A, then its only
// comma at its end, no new key begins with the key of a later aircraft,
// and the region cannot begin a key field. Then an edit changes no comma,
// no CR and no field that a region test can pass, so every line walks as
// it walks in the block as read, and no pass finds a key that another
// pass wrote or moved: one pass gives the text, and the count of each
// aircraft, that the passes aircraft after aircraft give.
class OnePassReplacer {
  public:
    static bool Applies(const std::vector<std::string>& oldKeys,
                        const std::vector<std::string>& newKeys, std::string_view region);

    // newKeys[i] replaces oldKeys[i]; Applies must hold.
    OnePassReplacer(std::vector<std::string> oldKeys, std::vector<std::string> newKeys,
                    std::string region, bool completeScope);

    // When it changes anything, edited holds the whole new block and it
    // returns true; replaced is told the aircraft of each replacement.
    bool Pass(std::string_view block, std::string& edited,
              const std::function<void(std::size_t)>& replaced) const;

  private:
    // The first aircraft whose key stands at p, or the aircraft count.
    std::size_t AircraftAt(std::string_view block, std::size_t p) const;

    std::vector<std::string> oldKeys_;
    std::vector<std::string> newKeys_;
    std::string region_;
    bool completeScope_;
    std::size_t growthPerEdit_ = 0;  // how much longer the longest new key is
    std::size_t shortestOldKey_ = 0;
};

}  // namespace replacement
