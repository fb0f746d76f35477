#pragma once

#include <functional>
#include <string>
#include <vector>

#include "BenchOptions.h"

namespace bench {

struct Command {
    std::string name;
    std::string summary;  // one line
    CommandSyntax syntax;
    std::function<int(const BenchOptions&)> run;  // returns the exit status
};

// Every subcommand, in the order the help lists them.
const std::vector<Command>& Commands();

// The subcommand of that name, or nullptr.
const Command* FindCommand(const std::string& name);

}  // namespace bench
