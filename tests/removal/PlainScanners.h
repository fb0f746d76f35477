/*
 * Removes flight plan lines from the blocks, or sets their percentage, by editing each block where
 * it stands. Two of the functions search the blocks for the keys of aircraft; the other two walk a
 * block without keys. All four pass the region on to the test of a line's airports before they
 * touch the line, and show progress and pause after each block. Cuts go through PlainCut and
 * percentages through PlainReplacePercentField, so the index arithmetic sits in those two. The
 * caller's own blocks change, as they come in by reference.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "BlockList.h"
#include "LineScan.h"
#include "NewPercentage.h"
#include "RemovalDisplay.h"
#include "RunSteps.h"

// The four scanners done the plain way: each cut and each new percentage
// made in place in the block as it stands, aircraft after aircraft. What the
// scanners give, however they build the blocks, must be exactly this.
namespace testing_support {

using flightplans::NotFound;
using flightplans::ProgressText;
using flightplans::StepPause;

// The cut lines stand in removed with their line ends, in the order of cutting; with several keys
// that need not be their order in the blocks.
struct PlainRemoval {
    std::int64_t count = 0;
    std::string removed;
};

inline void PlainCut(std::string& block, std::size_t lineStart, std::size_t lineEnd,
                     PlainRemoval& result, removal::RemovalDisplay& display) {
    // lineEnd is the last character of the line, hence the + 1; the minimum keeps the length
    // inside a block that ends sooner. With lineStart 10 and lineEnd 19 the length is 10, but 9 in
    // a block of 19 characters.
    const std::size_t length = std::min(lineEnd + 1, block.size()) - lineStart;
    result.removed.append(block, lineStart, length);
    block.erase(lineStart, length);
    display.ShowCount(++result.count);
    display.Pause(StepPause);
}

inline PlainRemoval PlainRemoveByAircraft(flightplans::BlockList& blocks,
                                          std::span<const std::string> keys,
                                          std::string_view region,
                                          removal::RemovalDisplay& display) {
    using namespace flightplans;
    PlainRemoval result;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // One key goes through all blocks before the next key starts, so a later key searches
        // blocks that may already be shorter.
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            std::string& block = blocks[b];
            std::size_t searchStart = 0;
            for (;;) {
                const std::size_t lineStart = FindKey(block, keys[k], searchStart);
                if (lineStart == NotFound) break;
                const LineExtent line = LocateLine(block, lineStart);
                if (WalkAirportFields(block, line, region, true)) {
                    PlainCut(block, lineStart, line.lineEnd, result, display);
                    // The cut has moved the following text to lineStart; going on from the old
                    // line end would pass over part of it.
                    searchStart = lineStart;
                } else {
                    searchStart = line.lineEnd + 1;
                }
            }
            display.ShowProgress(ProgressText(b + 1, blocks.size(), k + 1, keys.size()));
            display.Pause(StepPause);
        }
    }
    return result;
}

inline PlainRemoval PlainRemoveByRegion(flightplans::BlockList& blocks, std::string_view region,
                                        removal::RemovalDisplay& display) {
    using namespace flightplans;
    PlainRemoval result;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        std::string& block = blocks[b];
        std::size_t lineStart = 0;
        // The + 1 stands on the left because size() - 1 would wrap round for an empty block.
        while (lineStart + 1 < block.size()) {
            const LineExtent line = LocateLine(block, lineStart);
            // A line that reaches the block end stops the walk and stays, whatever its airports.
            if (line.reachesBlockEnd) break;
            if (WalkAirportFields(block, line, region, true)) {
                PlainCut(block, lineStart, line.lineEnd, result, display);
            } else {
                lineStart = line.lineEnd + 1;
            }
        }
        display.ShowProgress(ProgressText(b + 1, blocks.size(), 1, 1));
        display.Pause(StepPause);
    }
    return result;
}

// Replaces the text between the second comma and the percent sign. In "AC#30,N30,20%,WEEK" the
// steps after the commas are 6 and 10 and the sign is at 12, so two characters from 10 are
// replaced. The new text may be longer or shorter, which shifts the rest of the block.
inline bool PlainReplacePercentField(std::string& block, std::size_t lineStart,
                                     removal::NewPercentage& percentage) {
    // Commas and the percent sign must lie before this limit, or a short line would borrow them
    // from the next one. Without a CR the block end is the limit.
    const std::size_t ownEnd = std::min(block.find('\r', lineStart), block.size());
    const std::size_t afterFirstComma = flightplans::CommaStep(block, lineStart);
    if (afterFirstComma == 0 || afterFirstComma > ownEnd) return false;
    const std::size_t afterSecondComma = flightplans::CommaStep(block, afterFirstComma);
    if (afterSecondComma == 0 || afterSecondComma > ownEnd) return false;
    const std::size_t percentSign = block.find('%', lineStart);
    if (percentSign < afterSecondComma || percentSign >= ownEnd) return false;
    // Next() is called only after all the checks, so a refused line uses up no percentage.
    block.replace(afterSecondComma, percentSign - afterSecondComma, percentage.Next());
    return true;
}

inline std::int64_t PlainSetPercentByAircraft(flightplans::BlockList& blocks,
                                              std::span<const std::string> keys,
                                              std::string_view region,
                                              removal::NewPercentage& percentage,
                                              removal::RemovalDisplay& display) {
    using namespace flightplans;
    display.ShowCountLabels(true);
    display.ShowReplaceLabel("Flightplans modified:");
    std::int64_t count = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            std::string& block = blocks[b];
            // The callback edits the same block that ScanBlock is given. A line whose percentage
            // field is refused is neither counted nor followed by a pause.
            ScanBlock(block, keys[k], region, true, [&](std::size_t lineStart) {
                if (!PlainReplacePercentField(block, lineStart, percentage)) return;
                display.ShowCount(++count);
                display.Pause(StepPause);
            });
            display.ShowProgress(ProgressText(b + 1, blocks.size(), k + 1, keys.size()));
            display.Pause(StepPause);
        }
    }
    return count;
}

inline std::int64_t PlainSetPercentAllAircraft(flightplans::BlockList& blocks,
                                               std::string_view region,
                                               removal::NewPercentage& percentage,
                                               removal::RemovalDisplay& display) {
    using namespace flightplans;
    std::int64_t changed = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        std::string& block = blocks[b];
        std::size_t lineStart = 0;
        while (lineStart + 1 < block.size()) {
            const LineExtent line = LocateLine(block, lineStart);
            if (!line.reachesBlockEnd && WalkAirportFields(block, line, region, true) &&
                PlainReplacePercentField(block, lineStart, percentage)) {
                ++changed;
            }
            // Searching from lineStart + 1 keeps the current line from being found again. With no
            // further key, lineStart becomes the block size and the loop ends.
            const std::size_t next = FindKey(block, "AC#", lineStart + 1);
            lineStart = next == NotFound ? block.size() : next;
        }
        display.ShowProgress(ProgressText(b + 1, blocks.size(), 1, 1));
        display.Pause(StepPause);
    }
    return changed;
}

}  // namespace testing_support
