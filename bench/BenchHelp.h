#pragma once

#include <ostream>

#include "CommandTable.h"

namespace bench {

// The usage line of the command, then each option on a line of its own.
void PrintCommandHelp(std::ostream& out, const Command& command);

// Every subcommand with its options.
void PrintProgramHelp(std::ostream& out);

}  // namespace bench
