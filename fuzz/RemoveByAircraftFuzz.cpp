// RemoveByAircraft on random blocks and keys: each removal cuts one piece
// out of one block, the pieces in order are the removed text, and each
// piece begins where a key stands.
#include "FuzzSupport.h"
#include "removal/RemovalScanners.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    fuzz::ScanInput input = fuzz::ReadScanInput(provider);
    fuzz::RemovalCuts recorded(input.blocks);
    auto& display = recorded.display;
    const auto& cuts = recorded.cuts;

    const removal::RemovalResult result =
        removal::RemoveByAircraft(input.blocks, input.keys, input.region, display);

    std::size_t offset = 0;
    for (const auto& [before, after] : cuts) {
        const std::string piece = fuzz::CheckOneCut(before, after, result.removed, offset);
        bool startsWithKey = false;
        for (const auto& key : input.keys) {
            // A key with a CR in it can end its own line.
            startsWithKey =
                startsWithKey || fuzz::StartsWithFoldingCase(piece, 0, key.substr(0, piece.size()));
        }
        fuzz::Require(startsWithKey, "a removed piece begins with its key");
    }
    fuzz::Require(offset == result.removed.size(), "the removed text is the pieces cut");
    fuzz::Require(result.count == static_cast<long long>(cuts.size()), "each removal is counted");
    fuzz::Require(display.lastProgress == 100, "progress ends at 100%");
    return 0;
}
