#include "RandomSource.h"

#include <bit>

namespace platform {

ClockSeededRandom::ClockSeededRandom(Clock& clock, std::uint64_t state)
    : clock_(clock), state_(state) {}

void ClockSeededRandom::ReseedFromClock() {
    const auto reading = std::bit_cast<std::uint32_t>(clock_.SecondsSinceMidnight());
    state_ ^= (static_cast<std::uint64_t>(reading) << 17) | reading;
    NextBits();  // spread the mixed-in bits before the next draw
}

// splitmix64: passes the usual statistical batteries and every state is valid.
std::uint64_t ClockSeededRandom::NextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float ClockSeededRandom::NextUniform() {
    // 24 bits fill a float's significand exactly, so the value stays below 1.
    return static_cast<float>(NextBits() >> 40) * 0x1.0p-24f;
}

namespace {
// Follows whichever clock is the program's at the moment of the reseed.
class ProgramClockProxy final : public Clock {
  public:
    float SecondsSinceMidnight() override { return ProgramClock().SecondsSinceMidnight(); }
};
}  // namespace

template <>
RandomSource& ProgramSeam<RandomSource>::Default() {
    static ProgramClockProxy clock;
    static ClockSeededRandom programRandom(clock);
    return programRandom;
}

}  // namespace platform
