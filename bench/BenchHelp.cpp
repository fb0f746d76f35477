/*
 * Writes the help from the command table, so the text follows the same syntax data that describes
 * the options.
 */
#include "BenchHelp.h"

#include <iomanip>

namespace bench {

namespace {

// An option n with the value name N gives "--n N" if required and "[--n N]" if not; a flag has no
// value name and gives just its name.
std::string Usage(const OptionSyntax& option) {
    std::string text = "--" + option.name;
    if (!option.valueName.empty()) text += " " + option.valueName;
    return option.required ? text : "[" + text + "]";
}

}  // namespace

void PrintCommandHelp(std::ostream& out, const Command& command) {
    out << "fpbatch-bench " << command.name;
    for (const auto& option : command.syntax.options) out << " " << Usage(option);
    out << "\n  " << command.summary << "\n";
    for (const auto& option : command.syntax.options) {
        std::string name = "--" + option.name;
        if (!option.valueName.empty()) name += " " + option.valueName;
        // setw holds for the next item only, so it is set anew for each option; it pads shorter
        // names to 16 characters.
        out << "    " << std::left << std::setw(16) << name << option.help << "\n";
    }
    for (const auto& choice : command.syntax.choices) {
        out << "    " << (choice.required ? "exactly one of" : "at most one of");
        for (const auto& name : choice.names) out << " --" << name;
        out << "\n";
    }
}

void PrintProgramHelp(std::ostream& out) {
    out << "fpbatch-bench SUBCOMMAND [options]: the runs of fpbatch timed on a file, and a\n"
           "maker of synthetic files. Entries are upper-cased as the screens do. Each\n"
           "subcommand takes -h.\n";
    for (const auto& command : Commands()) {
        out << "\n";
        PrintCommandHelp(out, command);
    }
}

}  // namespace bench
