#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace flightplans {

// The text of the flight plans file cut into blocks: joined in order they
// give the text exactly. Block 1 of the file is element 0.
using BlockList = std::vector<std::string>;

// A block ends one character after the first CR at or after its
// BlockSize-th character; the rest of the text is the last block.
inline constexpr std::size_t BlockSize = 10000;

// Files this long or longer would need more than 32,767 blocks.
inline constexpr std::size_t MaxPlanFileBytes = 327670000;

BlockList CutIntoBlocks(std::string_view text);
// The same blocks, as views into the text.
std::vector<std::string_view> CutIntoBlockViews(std::string_view text);

// How the block at the start of the rest of a text ends, when only the
// first available characters of that rest are at hand: its length; RestIsLastBlock
// when the whole rest is the last block; NeedMoreText when the characters at
// hand cannot tell yet.
inline constexpr std::size_t RestIsLastBlock = std::string_view::npos;
inline constexpr std::size_t NeedMoreText = 0;
std::size_t BlockLengthAt(std::string_view available, std::size_t restLength);

}  // namespace flightplans
