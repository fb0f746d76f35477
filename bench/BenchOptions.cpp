/*
 * Reads a subcommand's arguments against its syntax table. Parse stores each option as a flag or a
 * value, and checks required options and choices only after the last argument, so the order of the
 * options on the command line does not matter to them. Bad input is reported by throwing
 * std::invalid_argument.
 */
#include "BenchOptions.h"

#include <algorithm>
#include <stdexcept>

namespace bench {

namespace {

// The whole argument has to match, so "--name=value" counts as unknown. The result refers into
// syntax, which must outlive it.
const OptionSyntax& SyntaxOf(const CommandSyntax& syntax, const std::string& argument) {
    const auto found =
        std::find_if(syntax.options.begin(), syntax.options.end(),
                     [&](const OptionSyntax& o) { return "--" + o.name == argument; });
    if (found == syntax.options.end()) throw std::invalid_argument("unknown option " + argument);
    return *found;
}

// Names a and b with the joint ", " give "--a, --b".
std::string Listed(const std::vector<std::string>& names, const char* joint) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "--" : std::string(joint) + "--") + name;
    return text;
}

void CheckChoice(const OptionChoice& choice, const BenchOptions& options) {
    std::vector<std::string> given;
    for (const auto& name : choice.names) {
        if (options.values.count(name) != 0 || options.Has(name)) given.push_back(name);
    }
    if (given.size() > 1) {
        throw std::invalid_argument(Listed(given, " and ") + " exclude each other");
    }
    if (given.empty() && choice.required) {
        throw std::invalid_argument("one of " + Listed(choice.names, ", ") + " is needed");
    }
}

}  // namespace

BenchOptions BenchOptions::Parse(std::span<const std::string> arguments,
                                 const CommandSyntax& syntax) {
    BenchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const OptionSyntax& option = SyntaxOf(syntax, arguments[i]);
        if (option.valueName.empty()) {
            options.flags.insert(option.name);
            continue;
        }
        if (i + 1 == arguments.size()) {
            throw std::invalid_argument("--" + option.name + " needs a value");
        }
        // Takes the next argument as it is, even one starting with "--", and steps over it. A
        // repeated option keeps its last value.
        options.values[option.name] = arguments[++i];
    }
    for (const auto& option : syntax.options) {
        if (option.required && options.values.count(option.name) == 0) {
            throw std::invalid_argument("missing --" + option.name);
        }
    }
    for (const auto& choice : syntax.choices) CheckChoice(choice, options);
    return options;
}

const std::string& BenchOptions::Value(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end()) throw std::invalid_argument("missing --" + name);
    return found->second;
}

// Returns a copy, so the fallback may be a temporary.
std::string BenchOptions::ValueOr(const std::string& name, const std::string& fallback) const {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

// Empty items are dropped: "30,,1102" gives 30 and 1102, and an empty text gives no items. Blanks
// around an item are kept.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto end = comma == std::string::npos ? text.size() : comma;
        if (end > start) items.push_back(text.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

}  // namespace bench
