#include "flightplans/LineScan.h"

#include <cstring>

namespace flightplans {

namespace {

char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsLetter(char c) { return FoldCase(c) >= 'A' && FoldCase(c) <= 'Z'; }

bool EqualFoldingCase(const char* text, std::string_view key) {
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (FoldCase(text[i]) != FoldCase(key[i])) return false;
    }
    return true;
}

const char* FindByte(std::string_view block, std::size_t from, char byte) {
    if (from >= block.size()) return nullptr;
    return static_cast<const char*>(std::memchr(block.data() + from, byte, block.size() - from));
}

}  // namespace

std::size_t CommaStep(std::string_view block, std::size_t x) {
    const char* comma = FindByte(block, x, ',');
    return comma == nullptr ? 0 : static_cast<std::size_t>(comma - block.data()) + 1;
}

std::size_t CommaSteps(std::string_view block, std::size_t x, int count) {
    for (int i = 0; i < count; ++i) x = CommaStep(block, x);
    return x;
}

std::size_t FindKey(std::string_view block, std::string_view key, std::size_t from) {
    if (key.empty() || key.size() > block.size() || from > block.size() - key.size()) {
        return NotFound;
    }
    // Anchor the search on the key's first non-letter ('#' in an aircraft
    // key), which memchr can look for without regard to case.
    std::size_t anchor = 0;
    while (anchor < key.size() && IsLetter(key[anchor])) ++anchor;
    const std::size_t last = block.size() - key.size();
    if (anchor == key.size()) {
        for (std::size_t p = from; p <= last; ++p) {
            if (EqualFoldingCase(block.data() + p, key)) return p;
        }
        return NotFound;
    }
    std::size_t p = from;
    while (p <= last) {
        const char* hit = FindByte(block.substr(0, last + anchor + 1), p + anchor, key[anchor]);
        if (hit == nullptr) return NotFound;
        p = static_cast<std::size_t>(hit - block.data()) - anchor;
        if (EqualFoldingCase(block.data() + p, key)) return p;
        ++p;
    }
    return NotFound;
}

LineExtent LocateLine(std::string_view block, std::size_t lineStart) {
    LineExtent line;
    line.firstField = CommaSteps(block, lineStart, 10);
    const char* cr = FindByte(block, line.firstField, '\r');
    const std::size_t c = cr == nullptr ? NotFound : static_cast<std::size_t>(cr - block.data());
    if (c == NotFound || c + 1 < lineStart) {
        line.lineEnd = block.empty() ? 0 : block.size() - 1;
        line.reachesBlockEnd = true;
    } else {
        line.lineEnd = c + 1;
    }
    return line;
}

bool RegionPasses(std::string_view block, std::size_t q, std::string_view region) {
    if (region.empty()) return true;
    if (q > block.size() || block.size() - q < region.size()) return false;
    return block.compare(q, region.size(), region) == 0;
}

bool WalkAirportFields(std::string_view block, const LineExtent& line, std::string_view region,
                       bool completeScope) {
    std::size_t field = line.firstField;
    while (field < line.lineEnd) {
        if (RegionPasses(block, field, region)) return true;
        if (!completeScope) return false;
        const std::size_t next = CommaSteps(block, field, 6);
        if (next <= field) return false;
        field = next;
    }
    return false;
}

bool LineMatches(std::string_view block, std::size_t lineStart, std::string_view region,
                 bool completeScope) {
    return WalkAirportFields(block, LocateLine(block, lineStart), region, completeScope);
}

}  // namespace flightplans
