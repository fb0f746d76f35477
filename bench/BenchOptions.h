#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace bench {

// "--name value" pairs and bare "--flag"s of one subcommand.
struct BenchOptions {
    std::map<std::string, std::string> values;
    std::set<std::string> flags;

    static BenchOptions Parse(const std::vector<std::string>& arguments);
    bool Has(const std::string& flag) const { return flags.count(flag) != 0; }
    // Throws std::invalid_argument naming the missing option.
    const std::string& Value(const std::string& name) const;
    std::string ValueOr(const std::string& name, const std::string& fallback) const;
};

// "30,31" -> {"30", "31"}
std::vector<std::string> SplitList(const std::string& text);

}  // namespace bench
