#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "PlanFileReader.h"

namespace replacement {

// The blocks of the replacement run, views into the file's text read in one
// allocation. From the first block that changes on, every block is settled
// from the front of that allocation, into the room before the text and the
// text already done, so that the edited text takes no new memory while its
// growth fits that room. A block that no longer fits takes a copy of its
// own; a block larger than a huge page keeps its working copy, and the text
// it replaces is given back.
class ReplacementBlocks {
  public:
    explicit ReplacementBlocks(flightplans::PlanText text);

    std::size_t Count() const { return blocks_.size(); }
    std::string_view operator[](std::size_t k) const { return blocks_[k]; }
    // Every block in order, for the save.
    std::span<const std::string_view> Blocks() const { return blocks_; }

    // Block k will change: its text as read is not read again.
    void Changing(std::size_t k);
    // Block k is done, with its new text in edited when it changed; a large
    // block takes edited itself, which is left empty. Every block is told,
    // in increasing order.
    void Settle(std::size_t k, std::string* edited);

  private:
    std::string_view Place(std::string_view text);

    flightplans::TextBuffer buffer_;
    std::vector<std::string_view> blocks_;
    std::vector<std::string> stored_;  // the texts of blocks that did not fit
    bool settling_ = false;            // a block has changed
    // What lies in the buffer from freeFrom_ to freeTo_ is read no more.
    std::size_t freeFrom_ = 0;
    std::size_t freeTo_ = 0;
};

}  // namespace replacement
