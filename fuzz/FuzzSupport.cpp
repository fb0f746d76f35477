/*
 * Finds what changed between two copies of a block list and aborts through Require when it is not
 * the one edit expected. Both public checks locate the single changed block, then use the common
 * prefix and suffix of its old and new text to bound where the edit can lie. They try each place
 * in that range, because repeated characters can let one edit be read at several offsets.
 * CheckOneCut also advances the caller's offset, so cuts must be checked in the order they were
 * made.
 */
#include "FuzzSupport.h"

#include <algorithm>

namespace fuzz {

namespace {

char Fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The one block that differs; npos when none does.
std::size_t ChangedBlock(const flightplans::BlockList& before,
                         const flightplans::BlockList& after) {
    // Equal sizes also keep after[b] in range in the loop.
    Require(before.size() == after.size(), "the number of blocks stays");
    std::size_t changed = std::string::npos;
    for (std::size_t b = 0; b < before.size(); ++b) {
        if (before[b] == after[b]) continue;
        Require(changed == std::string::npos, "one block changes at a time");
        changed = b;
    }
    return changed;
}

std::size_t CommonPrefix(const std::string& a, const std::string& b) {
    // Stopping at the shorter length keeps std::mismatch from reading past the end of b.
    return static_cast<std::size_t>(
        std::mismatch(a.begin(), a.begin() + static_cast<long>(std::min(a.size(), b.size())),
                      b.begin())
            .first -
        a.begin());
}

// The result may overlap the common prefix: "aaa" and "aa" share a prefix of 2 and a suffix of 2.
std::size_t CommonSuffix(const std::string& a, const std::string& b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
    return n;
}

bool IsPlainPercentage(const std::string& text) {
    if (text.empty() || text.size() > 3) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // The checks above leave one to three digits, so std::stoi can neither throw nor overflow. "0"
    // passes, "07" does not.
    return (text.size() == 1 || text[0] != '0') && std::stoi(text) <= 100;
}

// Whether the first `head` characters of the old block end in the first two
// fields of a line that starts at a key, or at the block's first character.
// A key read from the old block may run on past the edit.
bool EndsInLineHead(const std::string& was, std::size_t head, const std::vector<std::string>& keys,
                    bool blockStartCounts) {
    // The comma before head is the first one counted going back. With key "AC#" and "AC#1,50," the
    // second comma is at 4, and the walk then reaches the key at 0. A third comma means the field
    // lies too far along the line.
    if (head == 0 || was[head - 1] != ',') return false;
    std::size_t commas = 0;
    for (std::size_t start = head; start-- > 0;) {
        const char c = was[start];
        if (c == '\r' || c == '%') return false;
        if (c == ',' && ++commas > 2) return false;
        if (commas != 2) continue;
        if (blockStartCounts && start == 0) return true;
        for (const auto& key : keys) {
            if (StartsWithFoldingCase(was, start, key)) return true;
        }
    }
    return false;
}

}  // namespace

bool StartsWithFoldingCase(const std::string& text, std::size_t at, const std::string& key) {
    // Testing at first keeps the unsigned subtraction from wrapping.
    if (at > text.size() || text.size() - at < key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (Fold(text[at + i]) != Fold(key[i])) return false;
    }
    return true;
}

std::string CheckOneCut(const flightplans::BlockList& before, const flightplans::BlockList& after,
                        const std::string& removed, std::size_t& offset) {
    const std::size_t b = ChangedBlock(before, after);
    Require(b != std::string::npos, "a removal changes a block");
    const std::string& was = before[b];
    const std::string& is = after[b];
    Require(is.size() < was.size(), "a removal shortens its block");
    const std::size_t length = was.size() - is.size();
    Require(removed.size() - offset >= length, "the removed text holds the piece");
    const std::string piece = removed.substr(offset, length);
    offset += length;
    const std::size_t prefix = CommonPrefix(was, is);
    const std::size_t suffix = CommonSuffix(was, is);
    // A cut at `at` needs at <= prefix and is.size() - at <= suffix. For "abab" cut to "ab" both
    // are 2, so 0 to 2 are tried, and the piece "ba" is found at 1.
    for (std::size_t at = is.size() - std::min(suffix, is.size()); at <= prefix; ++at) {
        if (was.compare(at, length, piece) == 0) return piece;
    }
    Require(false, "the block is the old one with the removed piece cut out");
    return piece;
}

bool CheckPercentEdit(const flightplans::BlockList& before, const flightplans::BlockList& after,
                      const std::vector<std::string>& keys, bool blockStartCounts) {
    const std::size_t b = ChangedBlock(before, after);
    if (b == std::string::npos) return false;
    const std::string& was = before[b];
    const std::string& is = after[b];
    const std::size_t prefix = CommonPrefix(was, is);
    const std::size_t suffix = CommonSuffix(was, is);
    // was = head + old field + tail, is = head + new digits + tail.
    const std::size_t lowest = is.size() > suffix + 3 ? is.size() - suffix - 3 : 0;
    // With at most three digits and a tail within the suffix, no edit can start before lowest.
    // When "AC#1,50,7%" becomes "AC#1,50,57%", prefix is 8, suffix 2 and lowest 6; the match is at
    // 8 with two digits and tail "%".
    for (std::size_t at = lowest; at <= prefix; ++at) {
        for (std::size_t digits = 1; digits <= 3 && at + digits <= is.size(); ++digits) {
            const std::size_t tail = is.size() - at - digits;
            // An empty tail has no room for the '%', and an old block shorter than head plus tail
            // would make the old field's length wrap.
            if (tail > suffix || tail == 0 || was.size() < at + tail) continue;
            if (is[at + digits] != '%') continue;
            const std::string oldField = was.substr(at, was.size() - at - tail);
            if (oldField.find_first_of("%\r") != std::string::npos) continue;
            if (!IsPlainPercentage(is.substr(at, digits))) continue;
            if (EndsInLineHead(was, at, keys, blockStartCounts)) return true;
        }
    }
    Require(false, "the edit wrote a percentage into a PercentField");
    return true;
}

}  // namespace fuzz
