#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace bench {

// A flight plans text of about the given size (whole lines, CR LF ends),
// the same for the same seed. Most lines fly aircraft 30 to 37, so that
// keys of the benchmarks and the example have work to do. Joined, the same
// lines are separated by ";" instead, with one CR LF at the end: a file that
// is one block.
std::string SyntheticFlightPlans(std::size_t bytes, std::uint64_t seed, bool joined = false);

}  // namespace bench
