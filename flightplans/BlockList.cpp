#include "flightplans/BlockList.h"

#include <algorithm>
#include <cstring>

namespace flightplans {

BlockList CutIntoBlocks(std::string_view text) {
    BlockList blocks;
    blocks.reserve(text.size() / BlockSize + 1);
    std::size_t start = 0;
    while (start + BlockSize < text.size()) {
        const std::size_t searchFrom = start + BlockSize - 1;
        const void* cr = std::memchr(text.data() + searchFrom, '\r', text.size() - searchFrom);
        if (cr == nullptr) break;
        const std::size_t c = static_cast<const char*>(cr) - text.data();
        // The CR and the one character after it, whatever it is.
        const std::size_t end = std::min(c + 2, text.size());
        blocks.emplace_back(text.substr(start, end - start));
        start = end;
    }
    blocks.emplace_back(start < text.size() ? text.substr(start) : std::string_view{});
    return blocks;
}

std::size_t TotalLength(const BlockList& blocks) {
    std::size_t length = 0;
    for (const auto& block : blocks) length += block.size();
    return length;
}

}  // namespace flightplans
