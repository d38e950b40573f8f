#include "mac_vendor.h"

#include <fstream>
#include <optional>

namespace hsweep {
namespace {

constexpr int kDigits[3] = {9, 7, 6};  // longest first
constexpr int kSlot[10] = {-1, -1, -1, -1, -1, -1, 2, 1, -1, 0};

// The fields of one CSV line; quoted fields may hold commas and doubled quotes.
std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

std::optional<uint64_t> HexValue(const std::string& text) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value << 4 | static_cast<uint64_t>(digit);
    }
    return value;
}

}  // namespace

TMacVendors TMacVendors::LoadInstalled() {
    TMacVendors vendors;
    for (const char* file : {"oui.csv", "mam.csv", "oui36.csv"}) {
        vendors.Load(std::string(kIeeeDataFolder) + file);
    }
    return vendors;
}

bool TMacVendors::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = CsvFields(line);
        if (fields.size() < 3) continue;
        const std::string& assignment = fields[1];
        const auto value = HexValue(assignment);
        if (!value || assignment.size() > 9 || kSlot[assignment.size()] < 0) continue;
        std::string organization = fields[2];
        const size_t end = organization.find_last_not_of(' ');
        organization.erase(end == std::string::npos ? 0 : end + 1);
        byLength_[kSlot[assignment.size()]].emplace(*value, std::move(organization));
    }
    return true;
}

std::string TMacVendors::Lookup(const std::string& mac) const {
    if (mac.size() != 17) return "";
    std::string digits;
    for (size_t i = 0; i < mac.size(); ++i) {
        if (i % 3 == 2) {
            if (mac[i] != ':' && mac[i] != '-') return "";
        } else {
            digits += mac[i];
        }
    }
    const auto value = HexValue(digits);
    if (!value) return "";
    for (int length : kDigits) {
        const auto& table = byLength_[kSlot[length]];
        const auto found = table.find(*value >> (4 * (12 - length)));
        if (found != table.end()) return found->second;
    }
    return "";
}

size_t TMacVendors::Count() const {
    return byLength_[0].size() + byLength_[1].size() + byLength_[2].size();
}

}  // namespace hsweep
