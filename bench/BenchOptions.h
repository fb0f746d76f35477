#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace bench {

// One option a subcommand takes: "--name VALUE" when valueName is set,
// a bare "--name" otherwise.
struct OptionSyntax {
    std::string name;
    std::string valueName;
    std::string help;  // one line
    bool required = false;
};

// Options of which at most one may be given; with required, exactly one.
struct OptionChoice {
    std::vector<std::string> names;
    bool required = false;
};

// What one subcommand takes, for parsing and for its help.
struct CommandSyntax {
    std::vector<OptionSyntax> options;
    std::vector<OptionChoice> choices;
};

// The "--name value" pairs and bare "--flag"s of one subcommand.
struct BenchOptions {
    std::map<std::string, std::string> values;
    std::set<std::string> flags;

    // Throws std::invalid_argument for an option the subcommand does not
    // take, a value missing, a required option left out, or options that
    // exclude each other given together.
    static BenchOptions Parse(std::span<const std::string> arguments, const CommandSyntax& syntax);
    bool Has(const std::string& flag) const { return flags.count(flag) != 0; }
    // Throws std::invalid_argument naming the missing option.
    const std::string& Value(const std::string& name) const;
    std::string ValueOr(const std::string& name, const std::string& fallback) const;
};

// "30,31" -> {"30", "31"}
std::vector<std::string> SplitList(const std::string& text);

}  // namespace bench
