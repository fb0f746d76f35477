#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the runs read a flight plan line inside the block in hand: fields
// separated by commas, the aircraft key in field 1, the first airport in
// field 11 and a further airport every 6th field after it. Positions are
// indices into the block, counted from 0.
namespace flightplans {

inline constexpr std::size_t NotFound = std::string::npos;

// The key of an aircraft entry as typed: "AC#" + entry + ",". The comma makes
// it match the whole aircraft number only (AC#12, is not in AC#123,).
inline std::string AircraftKey(std::string_view entry) { return "AC#" + std::string(entry) + ","; }

// Keys are compared without regard to case, ASCII letters only: the text
// is bytes, not characters.
inline char FoldCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool BeginsWithFoldingCase(std::string_view text, std::string_view key);

// The first byte in [from, to), or NotFound.
std::size_t FindByteBetween(std::string_view text, char byte, std::size_t from, std::size_t to);

// The n-th occurrence (n from 1) of the byte at or after from, or NotFound.
std::size_t NthByteFrom(std::string_view text, char byte, std::size_t from, int n);

// One past the first comma at or after x; with no comma there, the block's
// first character, so that the next step searches from the beginning again.
std::size_t CommaStep(std::string_view block, std::size_t x);
std::size_t CommaSteps(std::string_view block, std::size_t x, int count);

// The position of the n-th comma counted back from the block's end, or
// NotFound: a line start at or before it has n commas ahead.
std::size_t CommaFromEnd(std::string_view block, int n);

// The first occurrence of the key at or after from, letters compared
// without regard to case; NotFound when there is none.
std::size_t FindKey(std::string_view block, std::string_view key, std::size_t from);

// Where the airport-field walk of a line starting at lineStart runs: from
// the first airport field (ten comma steps on) up to the line end, one past
// the CR that ends the line. With no CR after the first field, or one that
// lies before the line start, the line ends at the block's last character
// and reachesBlockEnd tells so.
struct LineExtent {
    std::size_t firstField = 0;
    std::size_t lineEnd = 0;
    bool reachesBlockEnd = false;
};
LineExtent LocateLine(std::string_view block, std::size_t lineStart);

// Whether the field at q begins with the region, compared exactly as to
// case; an empty region passes every field.
bool RegionPasses(std::string_view block, std::size_t q, std::string_view region);

// Tests the airport fields of a located line in order: all of them up to
// the line end in Complete scope, the first only in Partial scope.
bool WalkAirportFields(std::string_view block, const LineExtent& line, std::string_view region,
                       bool completeScope);

// Both steps of the walk from a line start.
bool LineMatches(std::string_view block, std::size_t lineStart, std::string_view region,
                 bool completeScope);

// Finds every occurrence of the key in the block and calls act(lineStart)
// for each line whose walk matches. The action may edit the block from the
// line start on; the scan goes on one character after the line start in the
// block as the action left it.
template <typename Action>
void ScanBlock(std::string& block, std::string_view key, std::string_view region,
               bool completeScope, Action&& act) {
    std::size_t searchStart = 0;
    for (;;) {
        const std::size_t lineStart = FindKey(block, key, searchStart);
        if (lineStart == NotFound) return;
        if (LineMatches(block, lineStart, region, completeScope)) act(lineStart);
        searchStart = lineStart + 1;
    }
}

}  // namespace flightplans
