#include "window_texts.h"

namespace hsweep::ui {

bool SaysScanRuns(const std::string& status) {
    return status.rfind("Scanning", 0) == 0;
}

std::string GroupDigits(unsigned long long value) {
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

std::string AnsweredText(size_t alive) {
    if (alive == 0) return "No host answered";
    return GroupDigits(alive) + (alive == 1 ? " host answered" : " hosts answered");
}

std::string OverwriteQuestion(const std::string& path) {
    return path + kOverwriteQuestion;
}

std::string NotAHostText(const std::string& address) {
    return address + " is not an IP address or host name.";
}

}  // namespace hsweep::ui
