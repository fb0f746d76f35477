/*
 * Runs the benchmark command named by the first argument on the options parsed from the rest. The
 * command's result is the exit code; a missing or unknown name gives 2, and a standard exception
 * gives 1 with its message.
 */
#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchCommands.h"

int main(int argc, char* argv[]) {
    const std::map<std::string, std::function<int(const bench::BenchOptions&)>> commands = {
        {"gen", bench::GenCommand},
        {"replace", bench::ReplaceCommand},
        {"remove-aircraft", bench::RemoveAircraftCommand},
        {"remove-region", bench::RemoveRegionCommand},
        {"percent-aircraft", bench::PercentAircraftCommand},
        {"percent-all", bench::PercentAllCommand},
    };
    // argc is tested first, since without arguments argv[1] is null and cannot become a map key.
    if (argc < 2 || commands.count(argv[1]) == 0) {
        std::cerr << "usage: fpbatch-bench gen|replace|remove-aircraft|remove-region|"
                     "percent-aircraft|percent-all [options]\n";
        return 2;
    }
    try {
        return commands.at(argv[1])(
            bench::BenchOptions::Parse(std::vector<std::string>(argv + 2, argv + argc)));
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
}
