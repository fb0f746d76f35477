#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BlockList.h"
#include "LineScan.h"
#include "RandomSource.h"
#include "SilentDisplay.h"

// What the four scanner targets share: the input read as blocks, keys and a
// region, a display that checks the blocks at each report, and the checks.
namespace fuzz {

inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

struct ScanInput {
    flightplans::BlockList blocks;
    std::vector<std::string> keys;
    std::string region;
};

// Keys of one to three aircraft, a region of up to 4 characters, and one to
// four blocks: any partition of a text is a block list the scanners must
// handle.
inline ScanInput ReadScanInput(FuzzedDataProvider& data) {
    ScanInput input;
    input.region = data.ConsumeRandomLengthString(4);
    const int keyCount = data.ConsumeIntegralInRange(1, 3);
    for (int k = 0; k < keyCount; ++k) {
        input.keys.push_back(flightplans::AircraftKey(data.ConsumeRandomLengthString(3)));
    }
    const int blockCount = data.ConsumeIntegralInRange(1, 4);
    for (int b = 1; b < blockCount; ++b) input.blocks.push_back(data.ConsumeRandomLengthString());
    input.blocks.push_back(data.ConsumeRemainingBytesAsString());
    return input;
}

// Calls onCount at each count and onProgress at each block's progress, and
// checks that the counts and the progress run as they should.
class CheckingDisplay final : public bench::SilentDisplay {
  public:
    std::function<void()> onCount;
    std::function<void()> onProgress;
    std::int64_t counts = 0;
    int lastProgress = -1;

    void ShowCount(std::int64_t count) override {
        Require(count == ++counts, "the count rises by one");
        if (onCount) onCount();
    }
    void ShowProgress(const std::string& progress) override {
        Require(!progress.empty() && progress.back() == '%', "progress ends with %");
        const int percent = std::stoi(progress);
        Require(percent >= lastProgress && percent <= 100, "progress rises to at most 100");
        lastProgress = percent;
        if (onProgress) onProgress();
    }
    void Pause(double seconds) override { Require(seconds == 0.01, "scanners pause 0.01 s"); }
};

// Keeps, at each count of a removal scanner, the blocks as they stood
// before and after the removal just made.
class RemovalCuts {
  public:
    explicit RemovalCuts(flightplans::BlockList& blocks) : blocks_(blocks), snapshot_(blocks) {
        display.onCount = [this] {
            cuts.emplace_back(snapshot_, blocks_);
            snapshot_ = blocks_;
        };
        display.onProgress = [this] { Require(snapshot_ == blocks_, "changes are counted"); };
    }
    RemovalCuts(const RemovalCuts&) = delete;
    RemovalCuts& operator=(const RemovalCuts&) = delete;

    CheckingDisplay display;
    std::vector<std::pair<flightplans::BlockList, flightplans::BlockList>> cuts;

  private:
    flightplans::BlockList& blocks_;
    flightplans::BlockList snapshot_;
};

// Draws from a fixed sequence and tells each reseed, which comes right
// before a PercentField is written.
class CheckingRandom final : public platform::RandomSource {
  public:
    std::function<void()> onReseed;
    long long reseeds = 0;
    void ReseedFromClock() override {
        ++reseeds;
        if (onReseed) onReseed();
    }
    float NextUniform() override {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state_ >> 40) * 0x1.0p-24f;
    }

  private:
    unsigned long long state_ = 1;
};

bool StartsWithFoldingCase(const std::string& text, std::size_t at, const std::string& key);

// Checks that the blocks differ from the snapshot by exactly one cut whose
// piece is the next of `removed` from `offset` on, and moves offset past it.
// Returns the piece.
std::string CheckOneCut(const flightplans::BlockList& before, const flightplans::BlockList& after,
                        const std::string& removed, std::size_t& offset);

// Checks that the blocks differ from the snapshot by at most one edit, and
// that such an edit wrote 0..100 in plain digits into the PercentField of a
// line starting at a key (or, when blockStartCounts, at a block's first
// character). Returns whether there was an edit.
bool CheckPercentEdit(const flightplans::BlockList& before, const flightplans::BlockList& after,
                      const std::vector<std::string>& keys, bool blockStartCounts);

}  // namespace fuzz
