#include "replacement/ReplacementBlocks.h"

#include <algorithm>

#include "flightplans/BlockList.h"

namespace replacement {

namespace {

// Beyond this a block's working copy is kept rather than copied again.
constexpr std::size_t LargeBlock = std::size_t{2} << 20;

}  // namespace

ReplacementBlocks::ReplacementBlocks(flightplans::TextBuffer text)
    : text_(std::move(text)),
      blocks_(flightplans::CutIntoBlockViews(text_.Text())),
      stored_(blocks_.size()) {}

void ReplacementBlocks::Changing(std::size_t k) {
    const std::size_t begin = static_cast<std::size_t>(blocks_[k].data() - text_.Text().data());
    if (begin != unreadTo_) unreadFrom_ = begin;
    unreadTo_ = begin + blocks_[k].size();
    releasedTo_ = text_.Release(std::max(unreadFrom_, releasedTo_), unreadTo_);
}

void ReplacementBlocks::Store(std::size_t k, std::string& edited) {
    if (edited.size() > LargeBlock) {
        stored_[k] = std::move(edited);
        edited = std::string();
    } else {
        stored_[k] = std::string(edited);
    }
    blocks_[k] = stored_[k];
}

}  // namespace replacement
