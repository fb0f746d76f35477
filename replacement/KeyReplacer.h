#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "LineWalks.h"

namespace replacement {

// One aircraft's pass over the blocks: the block scan for its key, with the
// key of every matching line rewritten. The block reads as the edits leave
// it, exactly as if each edit were made in place; the edited block is built
// once per pass instead of being shifted at every edit.
class KeyReplacer {
  public:
    // newKeys: every key that the pass may write.
    KeyReplacer(std::string oldKey, const std::vector<std::string>& newKeys, std::string region,
                bool completeScope);

    // chooseKey gives the key to write at a match, replaced is told after the
    // edit; when either throws, the block is left part edited. The block may
    // come back with room to spare: it is the run's working copy.
    void Pass(std::string& block, const std::function<const std::string&()>& chooseKey,
              const std::function<void()>& replaced);

    // The same pass, reading the block where it lies: when it changes
    // anything, edited holds the whole new block and it returns true. The
    // room for the new block is taken once, for as many edits as the block
    // can hold, so that edited never grows by copying itself. walks reads
    // this block with this pass's region; kept from the passes before over
    // the same text, it spares testing its fields again.
    bool Pass(std::string_view block, std::string& edited,
              const std::function<const std::string&()>& chooseKey,
              const std::function<void()>& replaced, flightplans::LineWalks& walks);

  private:
    bool PassInPlace(std::string_view block, std::string& edited,
                     const std::function<const std::string&()>& chooseKey,
                     const std::function<void()>& replaced);
    bool Matches(flightplans::LineWalks& walks, std::string_view rest, std::size_t restStart,
                 std::size_t found, const std::string& edited);

    std::string oldKey_;
    std::string region_;
    bool completeScope_;
    bool searchMaySkipNewKey_;
    std::size_t growthPerEdit_ = 0;  // how much longer the longest new key is
    std::string passed_;             // the new block, for a pass over a block in a string
    std::string joined_;             // the whole block as it stands, for walks that wrap
};

}  // namespace replacement
