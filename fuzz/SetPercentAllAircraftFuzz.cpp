// SetPercentAllAircraft on random blocks gives what the plain in-place scan
// gives; in that scan each draw is followed by one edit that writes 0..100
// into the PercentField of a line starting at "AC#" or at a block's first
// character, and nothing else changes.
#include "FuzzSupport.h"
#include "PlainScanners.h"
#include "RecordingDisplay.h"
#include "RemovalScanners.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string proba = std::to_string(provider.ConsumeIntegralInRange(0, 100));
    fuzz::ScanInput input = fuzz::ReadScanInput(provider);
    const fuzz::ScanInput given = input;
    fuzz::CheckingRandom random;
    auto percentage = removal::NewPercentage::Around(proba, random);
    const std::vector<std::string> lineStarts = {"AC#"};
    flightplans::BlockList snapshot = input.blocks;
    long long draws = 0;
    auto checkEdit = [&] {
        // Between two draws, and from a block's last draw to its progress,
        // at most the one edit of the first draw.
        fuzz::CheckPercentEdit(snapshot, input.blocks, lineStarts, true);
        snapshot = input.blocks;
    };
    random.onReseed = [&] {
        ++draws;
        checkEdit();
    };
    fuzz::CheckingDisplay display;
    display.onProgress = checkEdit;
    display.onCount = [] { fuzz::Require(false, "no count is shown"); };

    const auto changed = testing_support::PlainSetPercentAllAircraft(input.blocks, input.region,
                                                                     percentage, display);

    fuzz::Require(changed == draws, "one draw per changed line");
    fuzz::Require(display.lastProgress == 100, "progress ends at 100%");

    fuzz::ScanInput plain = given;
    fuzz::CheckingRandom plainRandom;
    auto plainPercentage = removal::NewPercentage::Around(proba, plainRandom);
    testing_support::RecordingDisplay plainDisplay;
    testing_support::PlainSetPercentAllAircraft(plain.blocks, plain.region, plainPercentage,
                                                plainDisplay);
    fuzz::ScanInput scanned = given;
    fuzz::CheckingRandom scanRandom;
    auto scanPercentage = removal::NewPercentage::Around(proba, scanRandom);
    testing_support::RecordingDisplay scannedDisplay;
    const auto scanChanged = removal::SetPercentAllAircraft(scanned.blocks, scanned.region,
                                                            scanPercentage, scannedDisplay);
    fuzz::Require(scanned.blocks == plain.blocks, "the blocks as the plain scan leaves them");
    fuzz::Require(scanChanged == changed, "the lines the plain scan changes");
    fuzz::Require(scanRandom.reseeds == plainRandom.reseeds, "the draws of the plain scan");
    fuzz::Require(scannedDisplay.log == plainDisplay.log, "what the plain scan shows");
    return 0;
}
