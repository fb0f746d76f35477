/*
 * Sorts the arguments of a subcommand into named values and bare flags, and splits comma lists;
 * wrong or missing arguments are reported by exception.
 */
#include "bench/BenchOptions.h"

#include <stdexcept>

namespace bench {

BenchOptions BenchOptions::Parse(const std::vector<std::string>& arguments) {
    BenchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name.rfind("--", 0) != 0) throw std::invalid_argument("unexpected argument " + name);
        // A name takes the next argument as its value unless that begins with "--" or is absent,
        // so "-5" can be a value but "--5" cannot. A repeated name keeps its last value.
        if (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) {
            options.values[name.substr(2)] = arguments[++i];
        } else {
            options.flags.insert(name.substr(2));
        }
    }
    return options;
}

const std::string& BenchOptions::Value(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end()) throw std::invalid_argument("missing --" + name);
    return found->second;
}

std::string BenchOptions::ValueOr(const std::string& name, const std::string& fallback) const {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto end = comma == std::string::npos ? text.size() : comma;
        // Empty items are dropped: "30,,31" gives two items and an empty text gives none.
        if (end > start) items.push_back(text.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

}  // namespace bench
