// SetPercentByAircraft on random blocks and keys, fixing or drawing: each
// counted change writes 0..100 into the PercentField of a key's line, and
// nothing else changes.
#include "FuzzSupport.h"
#include "removal/RemovalScanners.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const bool fix = provider.ConsumeBool();
    const std::string proba = std::to_string(provider.ConsumeIntegralInRange(0, 100));
    fuzz::ScanInput input = fuzz::ReadScanInput(provider);
    fuzz::CheckingRandom random;
    auto percentage =
        fix ? removal::NewPercentage::Fixed(proba) : removal::NewPercentage::Around(proba, random);
    flightplans::BlockList snapshot = input.blocks;
    fuzz::CheckingDisplay display;
    display.onCount = [&] {
        // An edit that writes the value already there shows no change.
        fuzz::CheckPercentEdit(snapshot, input.blocks, input.keys, false);
        snapshot = input.blocks;
    };
    display.onProgress = [&] { fuzz::Require(snapshot == input.blocks, "changes are counted"); };

    const auto count =
        removal::SetPercentByAircraft(input.blocks, input.keys, input.region, percentage, display);

    fuzz::Require(count == display.counts, "the count is what was shown");
    fuzz::Require(fix ? random.reseeds == 0 : random.reseeds == count, "one draw per change");
    fuzz::Require(display.lastProgress == 100, "progress ends at 100%");
    return 0;
}
