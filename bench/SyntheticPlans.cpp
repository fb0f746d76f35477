/*
 * Writes random flight plan lines until the wanted size is reached. Every draw comes from one
 * seeded generator in a fixed order, so adding, dropping or moving a draw changes the file that a
 * given seed makes.
 */
#include "SyntheticPlans.h"

#include <array>
#include <cstdio>
#include <random>

namespace bench {

namespace {

constexpr std::array<const char*, 16> Airports = {"LPPT", "LPPR", "LPFR", "LEMD", "LEBL", "LFPG",
                                                  "LIRF", "EGLL", "EDDF", "EHAM", "KJFK", "KATL",
                                                  "KLAX", "CYYZ", "SBGR", "FAOR"};

// Wraps past midnight: 1535 minutes give "01:35:00".
std::string Clock(int minutes) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:00", (minutes / 60) % 24, minutes % 60);
    return text;
}

}  // namespace

std::string SyntheticFlightPlans(std::size_t bytes, std::uint64_t seed, bool joined) {
    std::mt19937_64 random(seed);
    // A plain remainder, since std::uniform_int_distribution may give other numbers with another
    // standard library.
    auto pick = [&](int below) { return static_cast<int>(random() % below); };
    std::string text;
    // The last line starts below the wanted size and is shorter than 256 characters, so the buffer
    // never has to grow.
    text.reserve(bytes + 256);
    int registration = 1000;
    while (text.size() < bytes) {
        // About eight lines in ten get 30 to 37, the others 1 to 200.
        const int aircraft = pick(10) < 8 ? 30 + pick(8) : 1 + pick(200);
        std::string line = "AC#";
        line.append(std::to_string(aircraft)).append(",N").append(std::to_string(registration++));
        line.append(",").append(std::to_string(pick(101))).append("%,WEEK,IFR");
        int minutes = pick(1440);
        const int legs = 2 + pick(4);
        for (int leg = 0; leg < legs; ++leg) {
            line.append(",").append(Clock(minutes)).append(",").append(Clock(minutes + 95));
            line.append(",").append(std::to_string(200 + pick(200))).append(",F,");
            line.append(std::to_string(100 + pick(9000))).append(",");
            line.append(Airports[pick(Airports.size())]);
            minutes += 180;
        }
        text += line;
        text += joined ? ";" : "\r\n";
    }
    if (joined) text.append("\r\n");
    return text;
}

}  // namespace bench
