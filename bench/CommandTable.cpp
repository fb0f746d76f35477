/*
 * Ties each subcommand's name to its help text, its option syntax and the function that runs it.
 * main looks a name up here, parses the arguments against the syntax it finds and passes the
 * result to run. Option names are plain strings that the commands look up again, so a name changed
 * here must change in the command too.
 */
#include "CommandTable.h"

#include <algorithm>

#include "BenchCommands.h"

namespace bench {

namespace {

const OptionSyntax File{"file", "F", "the flight plans file, edited in place", true};
const OptionSyntax Region{"region", "R",
                          "the region: the beginning of an ICAO code (default none)"};
// With no value name this is a bare flag, so RequestFor asks Has for it, not Value.
const OptionSyntax NoRegion{"no-region", "", "the region typed, but its box left unchecked"};
const OptionSyntax Fix{"fix", "N", "write N as the percentage"};
const OptionSyntax Around{"around", "N", "write a percentage drawn around N"};
// Required, so exactly one of the two is given; RequestFor relies on this when it reads "around"
// wherever "fix" is absent.
const OptionChoice FixOrAround{{"fix", "around"}, true};

OptionSyntax Aircraft(std::string help) { return {"aci", "LIST", std::move(help), true}; }

}  // namespace

const std::vector<Command>& Commands() {
    // Built on the first call and never changed, so the pointers FindCommand gives out stay valid
    // while the program runs. It copies the constants above, so the first call must come after
    // they are initialized, as it does from main.
    static const std::vector<Command> commands = {
        {"gen",
         "make a synthetic flight plans file (CR LF lines, most of aircraft 30 to 37)",
         {{{"bytes", "N", "its size in bytes, rounded up to a whole line", true},
           {"seed", "S", "the seed of its draws (default 1): the same seed, the same file"},
           {"out", "F", "the file to write", true},
           {"joined", "",
            "lines separated by \";\", one CR LF at the end: a file that is one block"}},
          {}},
         GenCommand},
        {"replace",
         "the replacement run, pauses off (timed: read, scan and save with their syncs)",
         {{File,
           Aircraft("the aircraft to replace, e.g. 30,31"),
           {"aco", "LIST", "their replacements, e.g. 1102,1103", true},
           Region,
           {"partial", "", "Partial scope: test the first airport only (default Complete)"},
           {"random", "", "Random pairing: draw a replacement per line (default Direct)"},
           {"real-pause", "", "wait as the screen does, and tell where the time went"}},
          {}},
         ReplaceCommand},
        {"remove-aircraft",
         "remove the aircraft's flight plans into the .rem file beside the file",
         {{File, Aircraft("the aircraft to remove, e.g. 30,31"), Region, NoRegion}, {}},
         RemoveAircraftCommand},
        {"remove-region",
         "remove the flight plans of the region into the .rem file beside the file",
         {{File, Region, NoRegion}, {}},
         RemoveRegionCommand},
        {"percent-aircraft",
         "set the percentage of the aircraft's flight plans",
         {{File, Aircraft("the aircraft whose flight plans change, e.g. 30,31"), Region, NoRegion,
           Fix, Around},
          {FixOrAround}},
         PercentAircraftCommand},
        {"percent-all",
         "set the percentage of every flight plan (of the region, if one is given)",
         {{File, Region, NoRegion, Fix, Around}, {FixOrAround}},
         PercentAllCommand},
    };
    return commands;
}

const Command* FindCommand(const std::string& name) {
    const auto& commands = Commands();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&](const Command& c) { return c.name == name; });
    return found == commands.end() ? nullptr : &*found;
}

}  // namespace bench
