#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "RandomSource.h"

namespace testing_support {

// Hands out the given draws in order; counts the reseeds, and logs each
// reseed ("R") and draw ("d") in turn.
class ScriptedRandom final : public platform::RandomSource {
  public:
    // What a draw gives once the script is spent: the middle of the range,
    // or a failure of the run that wants it.
    enum class WhenSpent { DrawMiddle, Fail };

    explicit ScriptedRandom(std::deque<float> draws = {},
                            WhenSpent whenSpent = WhenSpent::DrawMiddle)
        : draws(std::move(draws)), whenSpent_(whenSpent) {}
    void ReseedFromClock() override {
        ++reseeds;
        log += "R";
    }
    float NextUniform() override {
        log += "d";
        if (draws.empty()) {
            if (whenSpent_ == WhenSpent::Fail) throw std::out_of_range("the script is spent");
            return 0.5f;
        }
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }
    std::deque<float> draws;
    int reseeds = 0;
    std::string log;

  private:
    WhenSpent whenSpent_;
};

}  // namespace testing_support
