// The rows of hsweep-cli's --json output, for the end-to-end tests.
#pragma once

#include <map>
#include <sstream>
#include <string>

namespace hsweep::net::testing {

using Row = std::map<std::string, std::string>;  // JSON key -> value ("true"/"false" for alive)

// One value of a JSON object line, starting at text[at]: a string (escapes kept as written,
// which the texts compared here never need) or a bare word such as true.
inline std::string JsonValue(const std::string& text, size_t& at) {
    if (text[at] != '"') {
        const size_t end = text.find_first_of(",}", at);
        std::string word = text.substr(at, end - at);
        at = end;
        return word;
    }
    std::string value;
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') value += text[at++];
        value += text[at];
    }
    ++at;
    return value;
}

// The rows of the --json output (one object per line, as hsweep-cli writes them), by address.
inline std::map<std::string, Row> ParseRows(const std::string& json) {
    std::map<std::string, Row> rows;
    std::istringstream lines(json);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("{\"ip\":", 0) != 0) continue;
        Row row;
        size_t at = 1;
        while (at < line.size() && line[at] == '"') {
            const size_t colon = line.find("\":", at);
            if (colon == std::string::npos) break;
            const std::string key = line.substr(at + 1, colon - at - 1);
            at = colon + 2;
            row[key] = JsonValue(line, at);
            if (at < line.size() && line[at] == ',') ++at;
        }
        rows[row["ip"]] = row;
    }
    return rows;
}

}  // namespace hsweep::net::testing
