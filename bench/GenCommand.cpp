/*
 * Builds the whole text in memory, then writes it over any file already there.
 */
#include <fstream>
#include <iostream>

#include "BenchCommands.h"
#include "SyntheticPlans.h"

namespace bench {

int GenCommand(const BenchOptions& options) {
    const std::string text =
        SyntheticFlightPlans(std::stoull(options.Value("bytes")),
                             std::stoull(options.ValueOr("seed", "1")), options.Has("joined"));
    std::ofstream out(options.Value("out"), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a write that fails late, as on a full disk, still shows in
    // the test below.
    out.close();
    if (!out) {
        std::cerr << "cannot write " << options.Value("out") << "\n";
        return 1;
    }
    std::cout << "written: " << text.size() << " bytes\n";
    return 0;
}

}  // namespace bench
