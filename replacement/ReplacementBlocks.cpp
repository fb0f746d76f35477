#include "ReplacementBlocks.h"

#include <cstring>

#include "BlockList.h"

namespace replacement {

namespace {

// Beyond this a block's working copy is kept rather than copied again.
constexpr std::size_t LargeBlock = std::size_t{2} << 20;

}  // namespace

ReplacementBlocks::ReplacementBlocks(flightplans::PlanText text)
    : buffer_(std::move(text.buffer)),
      blocks_(flightplans::CutIntoBlockViews(buffer_.Text().substr(text.textBegin))),
      stored_(blocks_.size()),
      freeTo_(text.textBegin) {}

void ReplacementBlocks::Changing(std::size_t k) {
    const std::size_t begin = static_cast<std::size_t>(blocks_[k].data() - buffer_.Data());
    if (blocks_[k].size() > LargeBlock) buffer_.Release(begin, begin + blocks_[k].size());
}

// Moves the text to the front of the free part, or gives it a copy of its
// own when it does not fit there.
std::string_view ReplacementBlocks::Place(std::string_view text) {
    if (text.size() > freeTo_ - freeFrom_) return text;
    char* const at = buffer_.Data() + freeFrom_;
    if (text.data() != at) std::memmove(at, text.data(), text.size());
    freeFrom_ += text.size();
    return {at, text.size()};
}

void ReplacementBlocks::Settle(std::size_t k, std::string* edited) {
    const std::string_view original = blocks_[k];
    const std::size_t begin = static_cast<std::size_t>(original.data() - buffer_.Data());
    if (edited == nullptr && !settling_) return;
    if (!settling_) {
        // The blocks before stand unchanged; they move to the front with it.
        settling_ = true;
        const std::size_t before = begin - freeTo_;
        std::memmove(buffer_.Data(), buffer_.Data() + freeTo_, before);
        for (std::size_t i = 0; i < k; ++i)
            blocks_[i] = {blocks_[i].data() - freeTo_, blocks_[i].size()};
        freeFrom_ = before;
    }
    // Its text as read is done with, whether it moves or changed.
    freeTo_ = begin + original.size();
    if (edited == nullptr) {
        blocks_[k] = Place(original);
        return;
    }
    if (edited->size() > LargeBlock) {
        stored_[k] = std::move(*edited);
        *edited = std::string();
        blocks_[k] = stored_[k];
        return;
    }
    blocks_[k] = Place(*edited);
    if (blocks_[k].data() == edited->data()) {
        stored_[k] = *edited;
        blocks_[k] = stored_[k];
    }
}

}  // namespace replacement
