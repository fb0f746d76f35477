#pragma once

#include <cstdint>

#include "Clock.h"
#include "ProgramSeam.h"

namespace platform {

// Uniform single-precision draws in [0, 1), strictly below 1.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void ReseedFromClock() = 0;
    virtual float NextUniform() = 0;
};

// A reseed mixes the clock reading into the current state rather than
// replacing it: many reseeds within one step of the clock must still give
// fresh draws.
class ClockSeededRandom final : public RandomSource {
  public:
    explicit ClockSeededRandom(Clock& clock, std::uint64_t state = 0x9E3779B97F4A7C15ull);
    void ReseedFromClock() override;
    float NextUniform() override;

  private:
    std::uint64_t NextBits();

    Clock& clock_;
    std::uint64_t state_;
};

// The one program-wide source, seeded from the program clock; a test may
// install another.
template <>
RandomSource& ProgramSeam<RandomSource>::Default();
inline RandomSource& ProgramRandom() { return ProgramSeam<RandomSource>::Program(); }

}  // namespace platform
