#include "PercentPass.h"

#include <cstring>

#include "ExactSize.h"
#include "LineScan.h"

namespace removal {

using flightplans::NotFound;

PercentPass::PercentPass(std::string& block, std::string_view region, Buffers& buffers)
    : block_(block), region_(region), buffers_(buffers), text_(block), walks_(region) {
    walks_.SetText(text_);
}

std::size_t PercentPass::FindKey(std::string_view key, std::size_t from) const {
    const std::size_t done = DoneSize();
    const std::size_t found = flightplans::FindKey(text_.substr(start_), key, from - done);
    return found == NotFound ? NotFound : done + found;
}

bool PercentPass::Matches(std::size_t lineStart, bool walkToBlockEnd) {
    using Walk = flightplans::LineWalks::Walk;
    const Walk walk = walks_.From(InText(lineStart), true, walkToBlockEnd);
    if (walk != Walk::Wraps) return walk == Walk::Matches;
    // The steps start again at the block's first character.
    if (!joinedCurrent_) {
        joined_.assign(block_, 0, DoneSize()).append(text_.substr(start_));
        joinedCurrent_ = true;
    }
    const auto line = flightplans::LocateLine(joined_, lineStart);
    if (line.reachesBlockEnd && !walkToBlockEnd) return false;
    return flightplans::WalkAirportFields(joined_, line, region_, true);
}

bool PercentPass::ReplacePercentField(std::size_t lineStart, NewPercentage& percentage) {
    const std::size_t at = InText(lineStart);
    const std::size_t cr = walks_.FindCr(at);
    const std::size_t ownEnd = cr == NotFound ? text_.size() : cr;
    flightplans::LineWalks::Comma first{};
    if (!walks_.NthComma(at, 1, first) || first.at + 1 > ownEnd) return false;
    flightplans::LineWalks::Comma second{};
    if (!walks_.NthComma(at, 2, second) || second.at + 1 > ownEnd) return false;
    const std::size_t percentSign = percent_.Find(text_, at);
    if (percentSign == NotFound || percentSign < second.at + 1 || percentSign >= ownEnd) {
        return false;
    }
    Write(at, second.at + 1, percentSign, percentage.Next());
    return true;
}

void PercentPass::Write(std::size_t at, std::size_t afterSecondComma, std::size_t percentSign,
                        const std::string& digits) {
    edited_ = true;
    joinedCurrent_ = false;
    const std::size_t field = percentSign - afterSecondComma;
    if (digits.size() == field &&
        flightplans::FindByteBetween(text_, ',', afterSecondComma, percentSign) == NotFound) {
        // Digits for digits: nothing moves, in the block itself until then.
        ForgetBefore(percentSign);
        char* place = copied_ ? buffers_.work.data() : block_.data();
        std::memcpy(place + afterSecondComma, digits.data(), field);
        return;
    }
    if (!copied_) {
        if (block_.size() < LongText) {
            buffers_.work.assign(block_);
            block_.clear();
        } else {
            // The block's own text moves into work, and the block starts
            // again in a new buffer with room for the block a little longer:
            // the text is never copied whole, the block never grows by
            // doubling while work is full, and the earlier pass's work is
            // given back.
            buffers_.work.swap(block_);
            GiveBack(block_);
            block_.reserve(buffers_.work.size() + buffers_.work.size() / 16);
        }
        text_ = buffers_.work;
        walks_.SetText(text_);
        copied_ = true;
    }
    std::string& work = buffers_.work;
    block_.append(work, start_, at + 1 - start_);
    const std::size_t head = afterSecondComma - (at + 1);
    if (at + 1 + field >= digits.size()) {
        const std::size_t newStart = at + 1 + field - digits.size();
        ForgetBefore(percentSign);
        std::memmove(work.data() + newStart, work.data() + at + 1, head);
        std::memcpy(work.data() + newStart + head, digits.data(), digits.size());
        start_ = newStart;
    } else {
        // Too near the front to make room there: the rest moves, this once.
        work.replace(afterSecondComma, field, digits);
        text_ = work;
        walks_.SetText(text_);
        start_ = at + 1;
        walks_.ForgetAll(start_);
        percent_.ForgetAll();
    }
}

void PercentPass::ForgetBefore(std::size_t at) {
    walks_.ForgetBefore(at);
    percent_.ForgetBefore(at);
}

void PercentPass::Finish() {
    if (!copied_) return;
    block_.append(text_.substr(start_));
    // Longer or shorter lines can have left it well below its room. Work is
    // given back first, so that the copy to its exact size is not a third.
    if (block_.capacity() - block_.size() > block_.size() / 8) {
        GiveBack(buffers_.work);
        block_.shrink_to_fit();
    }
}

}  // namespace removal
