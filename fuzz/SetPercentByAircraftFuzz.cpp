// SetPercentByAircraft on random blocks and keys, fixing or drawing, gives
// what the plain in-place scan gives; in that scan each counted change
// writes 0..100 into the PercentField of a key's line, and nothing else
// changes.
#include "FuzzSupport.h"
#include "PlainScanners.h"
#include "RecordingDisplay.h"
#include "RemovalScanners.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const bool fix = provider.ConsumeBool();
    const std::string proba = std::to_string(provider.ConsumeIntegralInRange(0, 100));
    fuzz::ScanInput input = fuzz::ReadScanInput(provider);
    // The scans edit their blocks in place, so this untouched copy is what both later runs start
    // from.
    const fuzz::ScanInput given = input;
    fuzz::CheckingRandom random;
    auto percentage =
        fix ? removal::NewPercentage::Fixed(proba) : removal::NewPercentage::Around(proba, random);
    // Holds the blocks as of the last counted change. It starts equal to the input and moves
    // forward at each count, so every check compares the states just before and after one change,
    // never several at once.
    flightplans::BlockList snapshot = input.blocks;
    fuzz::CheckingDisplay display;
    display.onCount = [&] {
        // An edit that writes the value already there shows no change.
        fuzz::CheckPercentEdit(snapshot, input.blocks, input.keys, false);
        snapshot = input.blocks;
    };
    // An edit made without a count would leave the snapshot behind the blocks and fail here at the
    // next progress report.
    display.onProgress = [&] { fuzz::Require(snapshot == input.blocks, "changes are counted"); };

    const auto count = testing_support::PlainSetPercentByAircraft(
        input.blocks, input.keys, input.region, percentage, display);

    fuzz::Require(count == display.counts, "the count is what was shown");
    // A fixed percentage must never touch the generator, while a drawn one reseeds once per
    // counted change: 3 changes need exactly 3 reseeds.
    fuzz::Require(fix ? random.reseeds == 0 : random.reseeds == count, "one draw per change");
    fuzz::Require(display.lastProgress == 100, "progress ends at 100%");

    // The plain scan runs a second time because the display of the first run checks and this one
    // records a log to compare. Generator and percentage are built anew, so nothing carries over
    // from the first run.
    fuzz::ScanInput plain = given;
    fuzz::CheckingRandom plainRandom;
    auto plainPercentage = fix ? removal::NewPercentage::Fixed(proba)
                               : removal::NewPercentage::Around(proba, plainRandom);
    testing_support::RecordingDisplay plainDisplay;
    testing_support::PlainSetPercentByAircraft(plain.blocks, plain.keys, plain.region,
                                               plainPercentage, plainDisplay);
    // Starts from the given input, not from the plain result, which already holds the edits.
    fuzz::ScanInput scanned = given;
    fuzz::CheckingRandom scanRandom;
    auto scanPercentage = fix ? removal::NewPercentage::Fixed(proba)
                              : removal::NewPercentage::Around(proba, scanRandom);
    testing_support::RecordingDisplay scannedDisplay;
    const auto scanCount = removal::SetPercentByAircraft(
        scanned.blocks, scanned.keys, scanned.region, scanPercentage, scannedDisplay);
    fuzz::Require(scanned.blocks == plain.blocks, "the blocks as the plain scan leaves them");
    fuzz::Require(scanCount == count, "the count of the plain scan");
    fuzz::Require(scanRandom.reseeds == plainRandom.reseeds, "the draws of the plain scan");
    fuzz::Require(scannedDisplay.log == plainDisplay.log, "what the plain scan shows");
    return 0;
}
