/*
 * Cuts the text of the flight plans file into blocks. BlockLengthAt decides where one block stops
 * and can also answer for a caller that holds only part of the text. CutIntoBlockViews applies it
 * block after block, and CutIntoBlocks copies the views into strings that outlive the text.
 */
#include "BlockList.h"

#include <algorithm>
#include <cstring>

namespace flightplans {

std::size_t BlockLengthAt(std::string_view available, std::size_t restLength) {
    if (restLength <= BlockSize) return RestIsLastBlock;
    const std::size_t searchFrom = BlockSize - 1;
    const void* cr =
        available.size() > searchFrom
            ? std::memchr(available.data() + searchFrom, '\r', available.size() - searchFrom)
            : nullptr;
    if (cr == nullptr) return available.size() >= restLength ? RestIsLastBlock : NeedMoreText;
    const std::size_t c = static_cast<const char*>(cr) - available.data();
    // The CR and the one character after it, whatever it is.
    const std::size_t end = std::min(c + 2, restLength);
    // The CR may be the last character at hand, with the one after it still to come.
    return end <= available.size() ? end : NeedMoreText;
}

std::vector<std::string_view> CutIntoBlockViews(std::string_view text) {
    std::vector<std::string_view> blocks;
    blocks.reserve(text.size() / BlockSize + 1);
    std::size_t start = 0;
    for (;;) {
        const std::string_view rest = text.substr(start);
        // The whole rest is at hand, so NeedMoreText, which would loop forever here, cannot come
        // back.
        const std::size_t length = BlockLengthAt(rest, rest.size());
        if (length == RestIsLastBlock) break;
        blocks.push_back(rest.substr(0, length));
        start += length;
    }
    // Added even when empty: 10,001 characters ending in their only CR LF give one full block and
    // an empty one.
    blocks.push_back(text.substr(start));
    return blocks;
}

BlockList CutIntoBlocks(std::string_view text) {
    const std::vector<std::string_view> views = CutIntoBlockViews(text);
    return BlockList(views.begin(), views.end());
}

}  // namespace flightplans
