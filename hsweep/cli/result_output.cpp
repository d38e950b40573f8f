#include "result_output.h"

#include <QString>
#include <algorithm>
#include <cstdio>

#include "text_export.h"

namespace hsweep::cli {
namespace {

constexpr const char* kCellKeys[kCellCount] = {"workgroup_name", "host_name", "user", "mac_address",
                                               "port"};

std::string JsonString(const std::string& text) {
    // Bytes that are not UTF-8 (a list file in another code page) become U+FFFD.
    const std::string valid = QString::fromUtf8(text).toStdString();
    std::string quoted = "\"";
    for (unsigned char c : valid) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string FormatJson(const std::vector<THostRow>& rows, const TRunSummary& summary,
                       const TMacVendors& vendors) {
    const auto alive = std::count_if(rows.begin(), rows.end(), [](auto& r) { return r.Alive; });
    std::string json =
        "{\"start\":" + JsonString(summary.Start) + ",\"end\":" + JsonString(summary.End) +
        ",\"list\":" + (summary.ListFile.empty() ? "null" : JsonString(summary.ListFile)) +
        ",\"stopped\":" + (summary.Stopped ? "true" : "false") +
        ",\"elapsed_ms\":" + std::to_string(summary.ElapsedMs) +
        ",\"count\":" + std::to_string(rows.size()) + ",\"alive\":" + std::to_string(alive) +
        ",\"rows\":[";
    for (size_t i = 0; i < rows.size(); ++i) {
        json += i == 0 ? "\n" : ",\n";
        json += "{\"ip\":" + JsonString(rows[i].Address) +
                ",\"alive\":" + (rows[i].Alive ? "true" : "false");
        for (int cell = 0; cell < kCellCount; ++cell) {
            json += ",\"" + std::string(kCellKeys[cell]) + "\":" + JsonString(rows[i].Cells[cell]);
        }
        json += ",\"vendor\":" + JsonString(vendors.Lookup(rows[i].Cells[kMacAddressCell])) + "}";
    }
    return json + "]}\n";
}

std::string FormatCsv(const std::vector<THostRow>& rows, const TMacVendors& vendors) {
    std::string csv = "ip,alive";
    for (const char* key : kCellKeys) csv += std::string(",") + key;
    csv += ",vendor\n";
    for (const auto& row : rows) {
        csv += CsvField(row.Address) + (row.Alive ? ",1" : ",0");
        for (const auto& cell : row.Cells) csv += "," + CsvField(cell);
        csv += "," + CsvField(vendors.Lookup(row.Cells[kMacAddressCell])) + "\n";
    }
    return csv;
}

std::string FormatAddresses(const std::vector<THostRow>& rows) {
    std::string text;
    for (const auto& row : rows) text += row.Address + "\n";
    return text;
}

std::string FormatTable(const std::vector<THostRow>& rows) {
    // The export's header and row lines, with plain line ends and no trailing blanks.
    const std::string text = BuildExportText(rows, "", "");
    std::string table;
    size_t lineStart = 0;
    int lineNumber = 0;
    while (lineStart < text.size()) {
        const size_t end = text.find("\r\n", lineStart);
        std::string line = text.substr(lineStart, end - lineStart);
        lineStart = end + 2;
        if (++lineNumber < 6 || line.empty()) continue;
        line.erase(line.find_last_not_of(' ') + 1);
        table += line + "\n";
    }
    return table;
}

}  // namespace hsweep::cli
