#include "line_faults.h"

#include <cstdlib>

namespace {

constexpr std::size_t kMostNoiseBytes = 8;

}  // namespace

bool ParseLineFault(std::string_view text, LineFaultRule& rule) {
    static const std::pair<std::string_view, LineFaultKind> kKinds[] = {
        {"drop", LineFaultKind::kDrop},
        {"change", LineFaultKind::kChange},
        {"noise", LineFaultKind::kNoise},
        {"pause", LineFaultKind::kPause},
    };
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    bool known = false;
    for (const auto& [name, kind] : kKinds) {
        if (name == text.substr(0, colon)) {
            rule.kind = kind;
            known = true;
        }
    }
    const std::string value(text.substr(colon + 1));
    char* end = nullptr;
    rule.probability = std::strtod(value.c_str(), &end);
    return known && !value.empty() && *end == '\0' && rule.probability >= 0 &&
           rule.probability <= 1;
}

LineFaults::LineFaults(const LineFaultOptions& options, std::uint32_t seed)
    : options_(options), random_(seed) {}

bool LineFaults::Strikes(LineFaultKind kind) {
    for (const LineFaultRule& rule : options_.rules) {
        if (rule.kind == kind && std::bernoulli_distribution(rule.probability)(random_)) {
            return true;
        }
    }
    return false;
}

void LineFaults::Spoil(std::string& bytes) {
    if (bytes.empty()) return;
    std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
    if (Strikes(LineFaultKind::kDrop)) bytes.erase(position(random_), 1);
    if (!bytes.empty() && Strikes(LineFaultKind::kChange)) {
        // A change that leaves the byte as it was is no change: flip at least one bit.
        const auto flip = std::uniform_int_distribution<int>(1, 255)(random_);
        char& byte =
            bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random_)];
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ flip);
    }
}

std::string LineFaults::ToClient(std::string_view bytes) {
    std::string out;
    if (Strikes(LineFaultKind::kNoise)) {
        const auto count = std::uniform_int_distribution<std::size_t>(1, kMostNoiseBytes)(random_);
        std::uniform_int_distribution<int> any_byte(0, 255);
        for (std::size_t i = 0; i < count; ++i) out += static_cast<char>(any_byte(random_));
    }
    std::string burst(bytes);
    Spoil(burst);
    return out + burst;
}

std::string LineFaults::ToPrinter(std::string_view bytes) {
    std::string burst(bytes);
    Spoil(burst);
    return burst;
}

bool LineFaults::Pauses() {
    return Strikes(LineFaultKind::kPause);
}
