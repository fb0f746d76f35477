#pragma once

#include <deque>
#include <string>

#include "platform/RandomSource.h"

namespace removal_tests {

// Hands out the given draws in order and counts the reseeds; each reseed is
// logged into `log` before the draws that follow it.
class ScriptedRandom final : public platform::RandomSource {
  public:
    explicit ScriptedRandom(std::deque<float> draws = {}) : draws(std::move(draws)) {}
    void ReseedFromClock() override {
        ++reseeds;
        log += "R";
    }
    float NextUniform() override {
        log += "d";
        if (draws.empty()) return 0.5f;
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }
    std::deque<float> draws;
    int reseeds = 0;
    std::string log;
};

}  // namespace removal_tests
