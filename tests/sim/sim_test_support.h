// Helpers of the stand-in printer's tests: a printer of a given model, answers split into
// fields, and a sink that collects what the engine sends.
#ifndef TESTS_SIM_SIM_TEST_SUPPORT_H
#define TESTS_SIM_SIM_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "byte_sink.h"
#include "fiscal_printer.h"
#include "printer_profiles.h"
#include "sim_config.h"

// A printer of model `name` (empty: the generic stand-in), with its configuration kept alive.
struct TestPrinter {
    explicit TestPrinter(const std::string& name = "") {
        if (!name.empty()) config.profile = FindProfile(name);
        printer = std::make_unique<FiscalPrinter>(config);
    }
    // The answer of `command` as "PPPP|FFFF|field|field...", fields joined with '|'.
    std::string Run(const std::string& command) {
        CommandAnswer answer = printer->Execute(command);
        char words[16];
        std::snprintf(words, sizeof words, "%04X|%04X", answer.printer_status,
                      answer.fiscal_status);
        std::string text = words;
        for (const std::string& field : answer.fields) text += "|" + field;
        return text;
    }
    CommandAnswer Answer(const std::string& command) { return printer->Execute(command); }

    SimConfig config;
    std::unique_ptr<FiscalPrinter> printer;
};

// Field `i` of an answer written as Run gives it (0 and 1 are the status words).
inline std::string FieldOf(const std::string& answer, std::size_t i) {
    std::size_t at = 0;
    for (; i > 0; --i) {
        at = answer.find('|', at);
        if (at == std::string::npos) return "<missing>";
        ++at;
    }
    return answer.substr(at, answer.find('|', at) - at);
}

// A command: opcode and fields separated by FS.
inline std::string Cmd(char opcode, const std::vector<std::string>& fields = {}) {
    std::string text(1, opcode);
    for (const std::string& field : fields) text += '\x1c' + field;
    return text;
}

class CollectingSink : public ByteSink {
  public:
    void Send(std::string_view bytes) override { bytes_.append(bytes); }
    void Drop() override { dropped_ = true; }
    std::string Take() { return std::exchange(bytes_, std::string()); }
    bool dropped() const { return dropped_; }

  private:
    std::string bytes_;
    bool dropped_ = false;
};

#endif
