#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "flightplans/TextBuffer.h"

namespace replacement {

// The blocks of the replacement run: the file's text read in one
// allocation and cut into views of it; a block that changes takes a copy
// of its own. The text that changed blocks replace is given back where it
// spans whole huge pages, so that a changed text takes memory about once.
class ReplacementBlocks {
  public:
    // Cuts the file's text into blocks.
    explicit ReplacementBlocks(flightplans::TextBuffer text);

    std::size_t Count() const { return blocks_.size(); }
    std::string_view operator[](std::size_t k) const { return blocks_[k]; }
    // Every block in order, for the save.
    std::span<const std::string_view> Blocks() const { return blocks_; }

    // Block k will change: its text as read is not read again. Blocks are
    // told in increasing order, each once, before they are stored.
    void Changing(std::size_t k);
    // Block k takes the text of edited, at its exact size; a block larger
    // than a huge page takes edited itself, which is left empty.
    void Store(std::size_t k, std::string& edited);

  private:
    flightplans::TextBuffer text_;
    std::vector<std::string_view> blocks_;
    std::vector<std::string> stored_;  // the changed blocks' own texts
    // The text as read, from here to the end of the last block changing,
    // is not read again: the blocks between are all changing.
    std::size_t unreadFrom_ = 0;
    std::size_t unreadTo_ = 0;
    std::size_t releasedTo_ = 0;  // nothing before it is left to give back
};

}  // namespace replacement
