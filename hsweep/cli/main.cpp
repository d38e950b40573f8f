// hsweep-cli: the scan engine of the host scanner on the command line (see --help).
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>

#include "cli_options.h"
#include "cli_view.h"
#include "custom_list_file.h"
#include "ini_file.h"
#include "ip_helpers.h"
#include "mac_vendor.h"
#include "port_list.h"
#include "result_output.h"
#include "scan_controller.h"
#include "targets.h"
#include "terminal.h"
#include "text_export.h"

namespace hsweep::cli {
namespace {

void PrintError(const std::string& message) {
    std::fprintf(stderr, "hsweep-cli: %s\n", message.c_str());
}

// What the run sweeps, read before the scan starts.
struct TSweep {
    TRangeTexts Range;                // the range, or what the export's "Scanned IP" line shows
    bool CustomList = false;          // rows given up front (--list, several targets, files)
    std::vector<std::string> Rows;    // --list: the texts of its entries
    std::vector<uint32_t> Addresses;  // several targets: the addresses
};

TSweep PlanSweep(const TCliOptions& options, const TOptionsSetting& settings, TNetProbes& probes) {
    TSweep sweep;
    if (!options.ListFile.empty()) {
        auto texts = LoadCustomList(options.ListFile);
        if (!texts) {
            throw EFileError(options.ListFile +
                             " holds no addresses (no [IP List] section with Count)");
        }
        // The export's "Scanned IP" line shows the stored range, as the window's would.
        const auto valid = [](const std::string& text) {
            return ParseDottedAddress(text) ? text : std::string("0.0.0.0");
        };
        sweep.Range = {valid(settings.FirstIP), valid(settings.EndIP)};
        sweep.CustomList = true;
        sweep.Rows = std::move(*texts);
        return sweep;
    }
    TTargetPlan plan = PlanTargets(
        options.Targets, options.TargetFiles, std::cin,
        [&probes](const std::string& name) { return probes.ResolveName(name, nullptr); },
        PrintError);
    sweep.Range = {plan.Start, plan.End};
    sweep.CustomList = !plan.IsRange;
    sweep.Addresses = std::move(plan.Addresses);
    return sweep;
}

// Prints the results and writes the files asked for; the exit status.
int DeliverResults(const TCliOptions& options, const THostList& list, const TRunSummary& summary) {
    TMacVendors vendors;
    if (options.Format != TOutputFormat::Table) {
        if (options.OuiFile.empty()) {
            vendors = TMacVendors::LoadInstalled();
        } else if (!vendors.Load(options.OuiFile)) {
            PrintError("Cannot read " + options.OuiFile);
            return kExitRuntimeError;
        }
    }
    if (!WriteResults(stdout, options.Format, options.AliveOnly, list, summary, vendors)) {
        PrintError("Cannot write the results to standard output");
        return kExitRuntimeError;
    }
    try {
        if (!options.ExportFile.empty()) {
            ExportToFile(list, summary.Start, summary.End, options.ExportFile);
        }
        if (!options.SaveListFile.empty()) SaveCustomList(list, options.SaveListFile);
    } catch (const EFileError& error) {
        PrintError(error.what());
        return kExitRuntimeError;
    }
    return list.CountAlive() > 0 ? kExitSomeAlive : kExitNoneAlive;
}

int Run(const TCliOptions& options, TOptionsSetting settings, TInterruptCatcher& interrupt) {
    auto probes = MakeDefaultNetProbes();
    TSweep sweep = PlanSweep(options, settings, *probes);
    TScanController* controllerRef = nullptr;
    TCliView view(sweep.Range, sweep.CustomList, StandardErrorIsTerminal(),
                  [&controllerRef] { return controllerRef ? controllerRef->Progress() : 0; });
    TScanController controller(view, settings, *probes);
    controllerRef = &controller;
    TControllerTimer barTimer(controller.Mailbox(), [&view] { view.DrawBar(); });
    view.SetBarTimer(&barTimer);
    interrupt.WakeOn(&controller.Mailbox().Wakeup());

    TRunSummary summary{sweep.Range.Start, sweep.Range.End, options.ListFile, false, 0};
    const auto started = std::chrono::steady_clock::now();
    std::optional<int> status;
    view.OnFinished = [&](const std::string& error) {
        if (!error.empty()) {
            PrintError(error);
            status = kExitRuntimeError;
            return;
        }
        summary.ElapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - started)
                                .count();
        status = DeliverResults(options, controller.List(), summary);
    };
    if (!sweep.Rows.empty()) {
        controller.List().ReplaceWithTexts(sweep.Rows);
        std::vector<std::string>().swap(sweep.Rows);  // the list holds them now
    } else if (sweep.CustomList) {
        controller.List().ReplaceWithAddresses(sweep.Addresses);
        std::vector<uint32_t>().swap(sweep.Addresses);
    }
    controller.StartScan();
    while (!status) {
        if (interrupt.Take()) {
            summary.Stopped = true;
            controller.StopScan();
            continue;
        }
        controller.Mailbox().RunOnce(std::chrono::seconds(1));
    }
    interrupt.WakeOn(nullptr);
    view.SetBarTimer(nullptr);
    return *status;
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
        return kExitBadArguments;
    }
    if (options->Help || options->Version) {
        std::fputs(options->Help ? UsageText().c_str() : VersionText().c_str(), stdout);
        return 0;
    }
    // Ctrl+C and SIGTERM are caught from here on, before anything slow.
    TInterruptCatcher interrupt;
    try {
        std::vector<std::string> warnings;
        TOptionsSetting settings = LoadSettings(
            options->ConfigFile.empty() ? LocateOptionsFile() : options->ConfigFile, &warnings);
        for (const auto& warning : warnings) PrintError("warning: " + warning);
        options->ApplyTo(settings);
        if (settings.ScanPort) {
            if (const std::string problem = PortListProblem(settings.PortList); !problem.empty()) {
                PrintError("the \"Port\" setting of options.ini: " + problem);
                return kExitBadArguments;
            }
        }
        return Run(*options, settings, interrupt);
    } catch (const ELimitError& limitError) {
        PrintError(limitError.what());
        return kExitBadArguments;
    } catch (const ETargetError& targetError) {
        PrintError(targetError.what());
        return kExitBadArguments;
    } catch (const EFileError& fileError) {
        PrintError(fileError.what());
        return kExitRuntimeError;
    }
}
