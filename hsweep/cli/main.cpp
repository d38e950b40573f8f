// hsweep-cli: the scan engine of the host scanner on the command line (see --help).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "cli_options.h"
#include "cli_view.h"
#include "custom_list_file.h"
#include "ini_file.h"
#include "ip_helpers.h"
#include "result_output.h"
#include "scan_controller.h"
#include "terminal.h"
#include "text_export.h"

namespace hsweep::cli {
namespace {

constexpr int kRuntimeError = 1;
constexpr int kBadArguments = 2;

void PrintError(const std::string& message) {
    std::fprintf(stderr, "hsweep-cli: %s\n", message.c_str());
}

// In list mode the export's "Scanned IP" line shows the stored range, as the window would.
TRangeTexts RangeOf(const TCliOptions& options, const TOptionsSetting& settings) {
    if (options.ListFile.empty()) return {options.Start, options.End};
    const auto valid = [](const std::string& text) {
        return ParseDottedAddress(text) ? text : std::string("0.0.0.0");
    };
    return {valid(settings.FirstIP), valid(settings.EndIP)};
}

// Prints the results and writes the files asked for; false after a file error.
bool DeliverResults(const TCliOptions& options, const THostList& list, const TRunSummary& summary) {
    const std::vector<THostRow> rows = list.Rows();
    std::string output;
    switch (options.Format) {
        case TOutputFormat::Json:
            output = FormatJson(rows, summary);
            break;
        case TOutputFormat::Csv:
            output = FormatCsv(rows);
            break;
        case TOutputFormat::Table:
            output = FormatTable(rows);
            break;
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
    std::fflush(stdout);
    try {
        if (!options.ExportFile.empty()) {
            ExportToFile(list, summary.Start, summary.End, options.ExportFile);
        }
        if (!options.SaveListFile.empty()) SaveCustomList(list, options.SaveListFile);
    } catch (const EFileError& error) {
        PrintError(error.what());
        return false;
    }
    return true;
}

int Run(const TCliOptions& options, TOptionsSetting settings) {
    std::vector<std::string> listed;
    if (!options.ListFile.empty()) {
        auto addresses = LoadCustomList(options.ListFile);
        if (!addresses) {
            PrintError(options.ListFile + " holds no addresses (no [IP List] section with Count)");
            return kRuntimeError;
        }
        listed = std::move(*addresses);
    }
    const TRangeTexts range = RangeOf(options, settings);
    auto probes = MakeDefaultNetProbes();
    TScanController* controllerRef = nullptr;
    TCliView view(range, !options.ListFile.empty(), StandardErrorIsTerminal(),
                  [&controllerRef] { return controllerRef ? controllerRef->Progress() : 0; });
    TScanController controller(view, settings, *probes);
    controllerRef = &controller;

    TRunSummary summary{range.Start, range.End, options.ListFile, false, 0};
    QElapsedTimer clock;
    view.OnFinished = [&](const std::string& error) {
        if (!error.empty()) {
            PrintError(error);
            QCoreApplication::exit(kRuntimeError);
            return;
        }
        summary.ElapsedMs = clock.elapsed();
        const bool delivered = DeliverResults(options, controller.List(), summary);
        QCoreApplication::exit(delivered ? 0 : kRuntimeError);
    };
    TInterruptNotifier interrupt;
    QObject::connect(&interrupt, &TInterruptNotifier::Interrupted, &controller, [&] {
        summary.Stopped = true;
        controller.StopScan();
    });
    QTimer::singleShot(0, &controller, [&] {
        clock.start();
        if (!listed.empty()) {
            std::vector<THostRow> rows;
            for (const auto& address : listed) rows.push_back(THostRow{address, {}, false});
            controller.List().Replace(std::move(rows));
        }
        controller.StartScan();
    });
    return QCoreApplication::exec();
}

}  // namespace
}  // namespace hsweep::cli

int main(int argc, char** argv) {
    using namespace hsweep;
    using namespace hsweep::cli;
    std::string error;
    const auto options = ParseCommandLine(argc, argv, &error);
    if (!options) {
        PrintError(error);
        std::fputs("Try 'hsweep-cli --help'.\n", stderr);
        return kBadArguments;
    }
    if (options->Help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    try {
        TOptionsSetting settings =
            LoadSettings(options->ConfigFile.empty() ? LocateOptionsFile() : options->ConfigFile);
        options->ApplyTo(settings);
        return Run(*options, settings);
    } catch (const EFileError& fileError) {
        PrintError(fileError.what());
        return kRuntimeError;
    }
}
