/*
 * Checks both commas and the percent sign against the line's end before it touches the block or
 * draws a percentage.
 */
#include "removal/PercentField.h"

#include "flightplans/LineScan.h"

namespace removal {

bool ReplacePercentField(std::string& block, std::size_t lineStart, NewPercentage& percentage) {
    // With no CR left, find gives npos and min turns it into the block's size.
    const std::size_t ownEnd = std::min(block.find('\r', lineStart), block.size());
    const std::size_t afterFirstComma = flightplans::CommaStep(block, lineStart);
    if (afterFirstComma == 0 || afterFirstComma > ownEnd) return false;
    const std::size_t afterSecondComma = flightplans::CommaStep(block, afterFirstComma);
    if (afterSecondComma == 0 || afterSecondComma > ownEnd) return false;
    const std::size_t percentSign = block.find('%', lineStart);
    // A '%' ahead of the second comma also leaves the line unchanged.
    if (percentSign < afterSecondComma || percentSign >= ownEnd) return false;
    // The block may change length here, which shifts later positions.
    block.replace(afterSecondComma, percentSign - afterSecondComma, percentage.Next());
    return true;
}

}  // namespace removal
