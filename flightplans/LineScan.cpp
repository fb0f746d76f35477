/*
 * Finds flight plan lines and their fields inside one block by counting commas and looking for CR.
 * FindKey gives the place of an aircraft key, LocateLine turns a line start into the first airport
 * field and the line's end, and WalkAirportFields tests the airports between them against a
 * region. Comma steps that run out of commas go back to the block's first character, which
 * LocateLine and WalkAirportFields have to allow for. The vector loops only speed up searches that
 * the plain loops after them finish.
 */
#include "LineScan.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace flightplans {

namespace {

bool IsLetter(char c) { return FoldCase(c) >= 'A' && FoldCase(c) <= 'Z'; }

const char* FindByte(std::string_view block, std::size_t from, char byte) {
    if (from >= block.size()) return nullptr;
    return static_cast<const char*>(std::memchr(block.data() + from, byte, block.size() - from));
}

#if defined(__x86_64__)
// Thirty-two places at a time; leaves at where fewer than that remain.
__attribute__((target("avx2"))) const char* FindProbeWide(const char*& at, const char* end,
                                                          std::string_view probe) {
    const __m256i first = _mm256_set1_epi8(probe[0]);
    const __m256i second = _mm256_set1_epi8(probe.size() > 1 ? probe[1] : 0);
    const __m256i third = _mm256_set1_epi8(probe.size() > 2 ? probe[2] : 0);
    // A probe of 3 bytes is loaded at at, at + 1 and at + 2, so 34 bytes must remain for the last
    // load to stop at end.
    while (end - at >= static_cast<std::ptrdiff_t>(32 + probe.size() - 1)) {
        const auto* places0 = reinterpret_cast<const __m256i*>(at);
        __m256i same = _mm256_cmpeq_epi8(_mm256_loadu_si256(places0), first);
        if (probe.size() > 1) {
            const auto* places1 = reinterpret_cast<const __m256i*>(at + 1);
            same = _mm256_and_si256(same, _mm256_cmpeq_epi8(_mm256_loadu_si256(places1), second));
        }
        if (probe.size() > 2) {
            const auto* places2 = reinterpret_cast<const __m256i*>(at + 2);
            same = _mm256_and_si256(same, _mm256_cmpeq_epi8(_mm256_loadu_si256(places2), third));
        }
        // Bit i is set where the whole probe stands at at + i, so the lowest set bit is the first
        // match.
        const auto places = static_cast<unsigned>(_mm256_movemask_epi8(same));
        if (places != 0) return at + __builtin_ctz(places);
        at += 32;
    }
    return nullptr;
}
#endif

// The first place in [begin, end) where the whole probe (1 to 3 bytes)
// stands, or nullptr. Many places are tried at once where the processor
// allows it.
const char* FindProbe(const char* begin, const char* end, std::string_view probe) {
    const char* at = begin;
#if defined(__x86_64__)
    // Asked once; FindProbeWide is compiled for AVX2 and must not run on a processor without it.
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) {
        // After a miss at has moved on, and the loops below search only what is left.
        if (const char* hit = FindProbeWide(at, end, probe)) return hit;
    }
#endif
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(probe[0]);
    const __m128i second = _mm_set1_epi8(probe.size() > 1 ? probe[1] : 0);
    const __m128i third = _mm_set1_epi8(probe.size() > 2 ? probe[2] : 0);
    const auto load = [](const char* from) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    };
    while (end - at >= static_cast<std::ptrdiff_t>(16 + probe.size() - 1)) {
        __m128i same = _mm_cmpeq_epi8(load(at), first);
        if (probe.size() > 1) same = _mm_and_si128(same, _mm_cmpeq_epi8(load(at + 1), second));
        if (probe.size() > 2) same = _mm_and_si128(same, _mm_cmpeq_epi8(load(at + 2), third));
        const int places = _mm_movemask_epi8(same);
        if (places != 0) return at + __builtin_ctz(static_cast<unsigned>(places));
        at += 16;
    }
#endif
    while (end - at >= static_cast<std::ptrdiff_t>(probe.size())) {
        // Only places where the whole probe still fits are searched: with 5 bytes left and a probe
        // of 3, the first 3.
        at = static_cast<const char*>(std::memchr(at, probe[0], end - at - probe.size() + 1));
        if (at == nullptr) return nullptr;
        if (std::memcmp(at, probe.data(), probe.size()) == 0) return at;
        ++at;
    }
    return nullptr;
}

}  // namespace

bool BeginsWithFoldingCase(std::string_view text, std::string_view key) {
    if (text.size() < key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (FoldCase(text[i]) != FoldCase(key[i])) return false;
    }
    return true;
}

// to must not exceed text.size(), as the first loop reads without a check; from at or past to
// gives NotFound.
std::size_t FindByteBetween(std::string_view text, char byte, std::size_t from, std::size_t to) {
    // Fields are short: a plain look at the next few characters beats a call.
    const std::size_t nearEnd = std::min(to, from + 16);
    for (; from < nearEnd; ++from) {
        if (text[from] == byte) return from;
    }
    if (from >= to) return NotFound;
    const void* found = std::memchr(text.data() + from, byte, to - from);
    return found == nullptr ? NotFound : static_cast<const char*>(found) - text.data();
}

std::size_t CommaStep(std::string_view block, std::size_t x) {
    const std::size_t comma = FindByteBetween(block, ',', x, block.size());
    return comma == NotFound ? 0 : comma + 1;
}

std::size_t NthByteFrom(std::string_view text, char byte, std::size_t from, int n) {
    if (from > text.size()) return NotFound;
#if defined(__SSE2__)
    // Sixteen places at a time, since the fields between are short.
    const __m128i wanted = _mm_set1_epi8(byte);
    while (text.size() - from >= 16) {
        const __m128i places =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
        auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(places, wanted)));
        // Clearing the lowest set bit each time counts the matches from left to right.
        for (; found != 0; found &= found - 1) {
            if (--n == 0) return from + static_cast<std::size_t>(__builtin_ctz(found));
        }
        from += 16;
    }
#endif
    for (; from < text.size(); ++from) {
        if (text[from] == byte && --n == 0) return from;
    }
    return NotFound;
}

// Finding the count-th comma at once equals taking the steps singly, as long as enough commas
// follow x. When they do not, the steps are taken one by one: in "a,b,c" two steps from 2 go to 4
// and then back to 0.
std::size_t CommaSteps(std::string_view block, std::size_t x, int count) {
    if (count <= 0) return x;
    const std::size_t last = NthByteFrom(block, ',', x, count);
    if (last != NotFound) return last + 1;
    // The steps start again at the block's first character.
    for (int i = 0; i < count; ++i) x = CommaStep(block, x);
    return x;
}

// Counts from 1 at the last comma: "a,b,c" gives 3 for n = 1, 1 for n = 2 and NotFound for n = 3.
std::size_t CommaFromEnd(std::string_view block, int n) {
    std::size_t at = block.size();
    for (int i = 0; i < n; ++i) {
        // Without this test at - 1 would wrap, and rfind would search the whole block again.
        if (at == 0) return NotFound;
        at = block.rfind(',', at - 1);
        if (at == NotFound) return NotFound;
    }
    return at;
}

std::size_t FindKey(std::string_view block, std::string_view key, std::size_t from) {
    // The sizes are compared before they are subtracted, or the difference could wrap.
    if (key.empty() || key.size() > block.size() || from > block.size() - key.size()) {
        return NotFound;
    }
    // Anchor the search on the key's first non-letter ('#' in an aircraft
    // key) and the non-letters right after it: those compare exactly.
    std::size_t anchor = 0;
    while (anchor < key.size() && IsLetter(key[anchor])) ++anchor;
    const std::size_t last = block.size() - key.size();
    // A key of letters alone has no anchor: the probe is compared byte for byte and would miss
    // letters in the other case.
    if (anchor == key.size()) {
        for (std::size_t p = from; p <= last; ++p) {
            if (BeginsWithFoldingCase(block.substr(p), key)) return p;
        }
        return NotFound;
    }
    std::size_t probeLength = 1;
    while (probeLength < 3 && anchor + probeLength < key.size() &&
           !IsLetter(key[anchor + probeLength])) {
        ++probeLength;
    }
    // For "AC#30," the anchor is 2 and the probe "#30".
    const std::string_view probe = key.substr(anchor, probeLength);
    // The probe of a match at p ends within the block before last + key.size().
    const char* const probeEnd = block.data() + last + anchor + probeLength;
    std::size_t p = from;
    while (p <= last) {
        const char* hit = FindProbe(block.data() + p + anchor, probeEnd, probe);
        if (hit == nullptr) return NotFound;
        // The key would begin anchor characters before the hit, and never before p, since the
        // search began at p + anchor.
        p = static_cast<std::size_t>(hit - block.data()) - anchor;
        if (BeginsWithFoldingCase(block.substr(p), key)) return p;
        ++p;
    }
    return NotFound;
}

LineExtent LocateLine(std::string_view block, std::size_t lineStart) {
    LineExtent line;
    // In the lines SyntheticFlightPlans writes, the first airport follows the tenth comma.
    line.firstField = CommaSteps(block, lineStart, 10);
    const char* cr = FindByte(block, line.firstField, '\r');
    const std::size_t c = cr == nullptr ? NotFound : static_cast<std::size_t>(cr - block.data());
    // If the steps went back to the block's start, the CR found may belong to an earlier line; it
    // is then ignored and the line is taken to run to the block's end.
    if (c == NotFound || c + 1 < lineStart) {
        line.lineEnd = block.empty() ? 0 : block.size() - 1;
        line.reachesBlockEnd = true;
    } else {
        // The character after the CR, normally the LF: lineEnd names the line's last character,
        // not one past it.
        line.lineEnd = c + 1;
    }
    return line;
}

// Case counts here, unlike in FindKey, so the region must be in the file's own case. "LP" passes
// both LPPT and LPFR.
bool RegionPasses(std::string_view block, std::size_t q, std::string_view region) {
    if (region.empty()) return true;
    if (q > block.size() || block.size() - q < region.size()) return false;
    // A region is a few characters: compared in place, not by a call.
    for (std::size_t i = 0; i < region.size(); ++i) {
        if (block[q + i] != region[i]) return false;
    }
    return true;
}

// Without completeScope the first airport alone decides; with it, one airport that passes is
// enough. A line whose first field is at or past its end fails even with an empty region.
bool WalkAirportFields(std::string_view block, const LineExtent& line, std::string_view region,
                       bool completeScope) {
    std::size_t field = line.firstField;
    while (field < line.lineEnd) {
        if (RegionPasses(block, field, region)) return true;
        if (!completeScope) return false;
        // Six commas further is the airport of the next leg.
        const std::size_t next = CommaSteps(block, field, 6);
        // The commas ran out and the steps went back; going on could walk the same fields forever.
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
