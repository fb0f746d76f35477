/*
 * Finds the subcommand named by the first argument, parses the rest against its syntax and runs
 * it. Status 2 means that the command line was not understood, status 1 that the run threw.
 * Otherwise the status is the command's own, or 0 after help.
 */
#include <algorithm>
#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "BenchHelp.h"
#include "CommandTable.h"

namespace {

bool AsksForHelp(std::span<const std::string> arguments) {
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string& a) { return a == "-h" || a == "--help"; });
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Just the first argument counts here; a later -h asks for the subcommand's own help.
    if (!arguments.empty() && AsksForHelp(std::span(arguments).first(1))) {
        bench::PrintProgramHelp(std::cout);
        return 0;
    }
    const bench::Command* command = arguments.empty() ? nullptr : bench::FindCommand(arguments[0]);
    if (command == nullptr) {
        if (!arguments.empty()) std::cerr << "unknown subcommand " << arguments[0] << "\n";
        std::cerr << "usage: fpbatch-bench SUBCOMMAND [options]; fpbatch-bench -h lists them\n";
        return 2;
    }
    const auto options = std::span(arguments).subspan(1);
    // Looked for before parsing, so that help comes even when required options are left out.
    if (AsksForHelp(options)) {
        bench::PrintCommandHelp(std::cout, *command);
        return 0;
    }
    bench::BenchOptions parsed;
    try {
        parsed = bench::BenchOptions::Parse(options, command->syntax);
    } catch (const std::exception& error) {
        std::cerr << command->name << ": " << error.what() << " (fpbatch-bench " << command->name
                  << " -h lists its options)\n";
        return 2;
    }
    // A bad value that only the command notices, such as a --bytes that is no number, ends here
    // with status 1.
    try {
        return command->run(parsed);
    } catch (const std::exception& error) {
        std::cerr << command->name << ": " << error.what() << "\n";
        return 1;
    }
}
