#pragma once
// Options and positional arguments of one command, for the commands that take
// several options: "--name value", "--name=value", a short "-x value" alias
// and flags without a value. Each option may be given once.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvane::cli {

struct OptionSpec {
    std::string name;        // "--column"
    std::string shortName;   // "-o", or empty
    bool takesValue = true;  // false for a flag such as --sex-aware
};

struct ParsedOptions {
    std::map<std::string, std::string> values;  // by long name; "" for a flag given
    std::vector<std::string> positional;
    std::string error;  // empty when the arguments parsed

    bool has(const std::string& name) const { return values.count(name) != 0; }
    std::optional<std::string> value(const std::string& name) const {
        const auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

inline ParsedOptions parseOptions(const std::vector<std::string>& args,
                                  const std::vector<OptionSpec>& specs) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() < 2 || a[0] != '-') {
            parsed.positional.push_back(a);
            continue;
        }
        std::string name = a;
        std::optional<std::string> inlineValue;
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            name = a.substr(0, eq);
            inlineValue = a.substr(eq + 1);
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : specs) {
            if (s.name == name || (!s.shortName.empty() && s.shortName == name)) spec = &s;
        }
        if (!spec) {
            parsed.error = "unknown option '" + a + "'";
            return parsed;
        }
        if (parsed.has(spec->name)) {
            parsed.error = "option '" + spec->name + "' given twice";
            return parsed;
        }
        if (!spec->takesValue) {
            if (inlineValue) {
                parsed.error = "option '" + spec->name + "' takes no value";
                return parsed;
            }
            parsed.values[spec->name] = "";
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        }
        if (value.empty()) {
            parsed.error = "option '" + spec->name + "' needs a value";
            return parsed;
        }
        parsed.values[spec->name] = value;
    }
    return parsed;
}

}  // namespace orvane::cli
