/*
 * Looks at the LFs of the blocks in order and throws at the first one without a CR before it. A
 * text with no LF at all is then searched for CR, which there means lines ending with CR alone. A
 * text with neither, such as an empty one, passes.
 */
#include "LineEndCheck.h"

#include <cstring>

#include "PlanError.h"

namespace flightplans {

namespace {

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
    throw PlanError("Cannot use the flight plans file " + path + ": " + reason);
}

template <typename Blocks>
void RequireCrLfLineEndsIn(const Blocks& blocks, const std::string& path) {
    std::size_t lines = 0;
    char before = '\0';  // the character before the block in hand, across borders
    for (const auto& block : blocks) {
        const char* const begin = block.data();
        const char* const end = begin + block.size();
        for (const char* at = begin;; ++at) {
            at = static_cast<const char*>(std::memchr(at, '\n', end - at));
            if (at == nullptr) break;
            ++lines;
            if ((at == begin ? before : at[-1]) != '\r') {
                Refuse(path, "line " + std::to_string(lines) + " ends with LF alone, not CR LF");
            }
        }
        // An empty block leaves the earlier character in place, so a CR LF split around it still
        // passes.
        if (!block.empty()) before = block.back();
    }
    if (lines != 0) return;
    for (const auto& block : blocks) {
        if (block.find('\r') != std::string_view::npos)
            Refuse(path, "the lines of the file do not end with CR LF");
    }
}

}  // namespace

void RequireCrLfLineEnds(const BlockList& blocks, const std::string& path) {
    RequireCrLfLineEndsIn(blocks, path);
}

void RequireCrLfLineEnds(std::span<const std::string_view> blocks, const std::string& path) {
    RequireCrLfLineEndsIn(blocks, path);
}

}  // namespace flightplans
