// RemoveByAircraft on random blocks and keys gives what the plain in-place
// scan gives; in that scan each removal cuts one piece out of one block, the
// pieces in order are the removed text, and each piece begins where a key
// stands.
#include "FuzzSupport.h"
#include "PlainScanners.h"
#include "RecordingDisplay.h"
#include "RemovalScanners.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    fuzz::ScanInput input = fuzz::ReadScanInput(provider);
    const fuzz::ScanInput given = input;
    fuzz::RemovalCuts recorded(input.blocks);
    auto& display = recorded.display;
    const auto& cuts = recorded.cuts;

    const testing_support::PlainRemoval result =
        testing_support::PlainRemoveByAircraft(input.blocks, input.keys, input.region, display);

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

    fuzz::ScanInput plain = given;
    testing_support::RecordingDisplay plainDisplay;
    testing_support::PlainRemoveByAircraft(plain.blocks, plain.keys, plain.region, plainDisplay);
    fuzz::ScanInput scanned = given;
    testing_support::RecordingDisplay scannedDisplay;
    const removal::RemovalResult scan =
        removal::RemoveByAircraft(scanned.blocks, scanned.keys, scanned.region, scannedDisplay);
    fuzz::Require(scanned.blocks == input.blocks, "the blocks as the plain scan leaves them");
    fuzz::Require(scan.removed == result.removed, "the removed text of the plain scan");
    fuzz::Require(scan.count == result.count, "the count of the plain scan");
    fuzz::Require(scannedDisplay.log == plainDisplay.log, "what the plain scan shows");
    return 0;
}
