#include "result_output.h"

#include <algorithm>
#include <cstdio>

#include "text_export.h"
#include "visible_text.h"

namespace hsweep::cli {
namespace {

constexpr const char* kCellKeys[kCellCount] = {"workgroup_name", "host_name", "user", "mac_address",
                                               "port"};

std::string JsonString(const std::string& text) {
    // Bytes that are not UTF-8 (a list file in another code page) become U+FFFD.
    const std::string valid = ValidUtf8(text);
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

// Texts from outside (names from a hosts file, entries of a list) reach a spreadsheet or a
// terminal with their control bytes shown as marks.
std::string CsvField(const std::string& raw) {
    const std::string text = VisibleText(raw);
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// How the scan left the row: found by ping, by ARP discovery alone, asked without an answer, or
// not asked (a stop came first).
const char* RowMark(const THostRow& row) {
    if (row.Alive) return row.ArpOnly ? "alive-arp" : "alive";
    return row.Probed ? "dead" : "not-scanned";
}

std::string WithoutTrailingBlanks(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// Collects the text and hands it to the stream in large pieces.
class TWriter {
  public:
    explicit TWriter(std::FILE* out) : out_(out) {}
    void operator+=(const std::string& text) {
        buffer_ += text;
        if (buffer_.size() >= 1 << 16) Flush();
    }
    bool Finish() {
        Flush();
        return ok_ && std::fflush(out_) == 0;
    }

  private:
    void Flush() {
        if (!buffer_.empty() &&
            std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size()) {
            ok_ = false;
        }
        buffer_.clear();
    }
    std::FILE* out_;
    std::string buffer_;
    bool ok_ = true;
};

}  // namespace

bool WriteResults(std::FILE* out, TOutputFormat format, bool aliveOnly, const THostList& list,
                  const TRunSummary& summary, const TMacVendors& vendors) {
    TWriter writer(out);
    // Rows are visited one at a time: a copy of them all as text would cost more than they do.
    const auto forEachPrinted = [&](const std::function<void(const THostRow&)>& visit) {
        list.ForEach([&](const THostRow& row) {
            if (row.Alive || !aliveOnly) visit(row);
        });
    };
    switch (format) {
        case TOutputFormat::Json: {
            const size_t alive = list.CountAlive();
            writer +=
                "{\"start\":" + JsonString(summary.Start) + ",\"end\":" + JsonString(summary.End) +
                ",\"list\":" + (summary.ListFile.empty() ? "null" : JsonString(summary.ListFile)) +
                ",\"stopped\":" + (summary.Stopped ? "true" : "false") +
                ",\"elapsed_ms\":" + std::to_string(summary.ElapsedMs) +
                ",\"count\":" + std::to_string(aliveOnly ? alive : list.Count()) +
                ",\"alive\":" + std::to_string(alive) + ",\"rows\":[";
            bool first = true;
            forEachPrinted([&](const THostRow& row) {
                std::string line = first ? "\n" : ",\n";
                first = false;
                line += "{\"ip\":" + JsonString(row.Address) +
                        ",\"alive\":" + (row.Alive ? "true" : "false");
                for (int cell = 0; cell < kCellCount; ++cell) {
                    line +=
                        ",\"" + std::string(kCellKeys[cell]) + "\":" + JsonString(row.Cells[cell]);
                }
                line += ",\"vendor\":" + JsonString(vendors.Lookup(row.Cells[kMacAddressCell])) +
                        ",\"mark\":\"" + RowMark(row) + "\"}";
                writer += line;
            });
            writer += "]}\n";
            break;
        }
        case TOutputFormat::Csv: {
            std::string header = "ip,alive";
            for (const char* key : kCellKeys) header += std::string(",") + key;
            writer += header + ",vendor,mark\n";
            forEachPrinted([&](const THostRow& row) {
                std::string line = CsvField(row.Address) + (row.Alive ? ",1" : ",0");
                for (const auto& cell : row.Cells) line += "," + CsvField(cell);
                writer += line + "," + CsvField(vendors.Lookup(row.Cells[kMacAddressCell])) + "," +
                          RowMark(row) + "\n";
            });
            break;
        }
        case TOutputFormat::Table:
            if (aliveOnly) {
                forEachPrinted(
                    [&](const THostRow& row) { writer += VisibleText(row.Address) + "\n"; });
                break;
            }
            {
                // The export's header and row lines, with plain line ends and no trailing blanks.
                const size_t width = ExportFieldWidth(list);
                writer += WithoutTrailingBlanks(ExportHeaderLine(width)) + "\n";
                forEachPrinted([&](const THostRow& row) {
                    THostRow shown{VisibleText(row.Address), {}, row.Alive};
                    shown.ArpOnly = row.ArpOnly;
                    for (int cell = 0; cell < kCellCount; ++cell) {
                        shown.Cells[cell] = VisibleText(row.Cells[cell]);
                    }
                    writer += WithoutTrailingBlanks(ExportRowLine(shown, width)) + "\n";
                });
            }
            break;
    }
    return writer.Finish();
}

}  // namespace hsweep::cli
