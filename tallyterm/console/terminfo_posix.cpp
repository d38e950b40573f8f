// The terminal's own sequences from the terminfo database. term.h defines a macro for every
// capability name, so nothing else is included after it.
#include <string>
#include <vector>

#include "screen_controls.h"

#include <curses.h>
#include <term.h>

namespace Console {

namespace {

std::string Capability(const char* name) {
    char* value = tigetstr(const_cast<char*>(name));
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
    return value;
}

class TerminfoControls : public ScreenControls {
  public:
    TerminfoControls()
        : clear_(Capability("clear")),
          el_(Capability("el")),
          cup_(Capability("cup")),
          hpa_(Capability("hpa")),
          cuf_(Capability("cuf")) {}

    std::string Clear() const override { return clear_.empty() ? ScreenControls::Clear() : clear_; }
    std::string ClearToEndOfLine() const override {
        return el_.empty() ? ScreenControls::ClearToEndOfLine() : el_;
    }
    std::string MoveTo(unsigned int row, unsigned int col) const override {
        if (cup_.empty()) return ScreenControls::MoveTo(row, col);
        return Expand(cup_, static_cast<int>(row) - 1, static_cast<int>(col) - 1);
    }
    std::string MoveToColumn(unsigned int col) const override {
        if (!hpa_.empty()) return Expand(hpa_, static_cast<int>(col) - 1);
        if (col <= 1) return "\r";
        if (!cuf_.empty()) {
            std::string out(1, '\r');
            out += Expand(cuf_, static_cast<int>(col) - 1);
            return out;
        }
        return ScreenControls::MoveToColumn(col);
    }

  private:
    static std::string Expand(const std::string& cap, int a, int b = 0) {
        const char* out = tiparm(cap.c_str(), a, b);
        return out ? std::string(out) : std::string();
    }

    std::string clear_, el_, cup_, hpa_, cuf_;
};

}  // namespace

std::unique_ptr<ScreenControls> LoadTerminalDescription(int fd, std::vector<KeySequence>& keys) {
    int error = 0;
    if (setupterm(nullptr, fd, &error) != OK) return std::make_unique<ScreenControls>();
    static const struct {
        const char* name;
        KeyClass key_class;
    } kKeys[] = {
        {"kcuu1", ARROW_UP}, {"kcud1", ARROW_DOWN}, {"kcub1", ARROW_LEFT}, {"kcuf1", ARROW_RIGHT},
        {"khome", HOME},     {"kend", END},         {"kich1", INSERT},     {"kdch1", DELETE},
        {"kpp", PAGE_UP},    {"knp", PAGE_DOWN},    {"kent", ENTER},
    };
    for (const auto& k : kKeys) {
        std::string bytes = Capability(k.name);
        if (!bytes.empty()) keys.push_back({bytes, k.key_class});
    }
    return std::make_unique<TerminfoControls>();
}

}  // namespace Console
