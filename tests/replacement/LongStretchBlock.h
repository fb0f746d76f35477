#pragma once

#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

// One long stretch that few CRs or none cut: keys with fields of every
// length between them, lines run together or joined by ";", some with few
// commas, and a tail that often holds keys with fewer than ten commas left.
// Many walks then share their fields, their line end and their airport runs.
inline std::string LongStretchBlock(std::mt19937& random, const std::vector<std::string>& keys) {
    const char* tokens[] = {",", ",", ",", ",", "LPPT", "EGLL", "LP", "x", ";", "AC#"};
    std::string block;
    const int keyCount = static_cast<int>(random() % 60);
    for (int k = 0; k < keyCount; ++k) {
        block += keys[random() % keys.size()];
        const int length = static_cast<int>(random() % (random() % 4 == 0 ? 4 : 40));
        for (int t = 0; t < length; ++t) {
            block += tokens[random() % std::size(tokens)];
            if (random() % 200 == 0) block += random() % 2 == 0 ? "\r\n" : "\r";
        }
    }
    return block;
}

}  // namespace testing_support
