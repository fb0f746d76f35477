// RemoveByRegion on random blocks: each removal cuts one piece out of one
// block, the pieces in order are the removed text, and each piece ends with
// its line's CR and the character after it.
#include "FuzzSupport.h"
#include "removal/RemovalScanners.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    fuzz::ScanInput input = fuzz::ReadScanInput(provider);
    fuzz::RemovalCuts recorded(input.blocks);
    auto& display = recorded.display;
    const auto& cuts = recorded.cuts;

    const removal::RemovalResult result =
        removal::RemoveByRegion(input.blocks, input.region, display);

    std::size_t offset = 0;
    for (const auto& [before, after] : cuts) {
        const std::string piece = fuzz::CheckOneCut(before, after, result.removed, offset);
        const bool endsAfterCr = piece.size() >= 2 && piece[piece.size() - 2] == '\r';
        fuzz::Require(endsAfterCr || piece.back() == '\r', "a removed piece ends its line");
    }
    fuzz::Require(offset == result.removed.size(), "the removed text is the pieces cut");
    fuzz::Require(result.count == static_cast<long long>(cuts.size()), "each removal is counted");
    fuzz::Require(display.lastProgress == 100, "progress ends at 100%");
    return 0;
}
