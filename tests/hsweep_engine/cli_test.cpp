// hsweep-cli's command line: help, bad arguments and files it cannot use. Nothing here sends a
// packet: every case ends before a scan starts.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "ini_file.h"

namespace hsweep {
namespace {

struct TRun {
    int status = -1;
    std::string out, err;
};

TRun RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(TALLY_BUILD_DIR "/bin/hsweep-cli", arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(10000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(HsweepCli, HelpDescribesTheOptionsAndTheJsonShape) {
    const TRun run = RunCli({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"--threads N", "--timeout MS", "--ports LIST", "--port-timeout MS",
                             "--only-ip", "--hide-dead", "--export FILE", "--save-list FILE",
                             "--csv", "--json", "--list FILE", "\"mac_address\"", "Exit status"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

TEST(HsweepCli, BadArgumentsExitWithTwoAndSayWhy) {
    struct Case {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "no address range"},
        {{"10.0.0"}, "'10.0.0' is not an IPv4 address"},
        {{"10.0.0.1", "10.0.0.300"}, "'10.0.0.300' is not an IPv4 address"},
        {{"printer.lan"}, "is not an IPv4 address"},
        {{"0.0.0.0", "255.255.255.255"}, "4294967296 addresses"},
        {{"--threads", "0", "10.0.0.1"}, "--threads wants a whole number from 1"},
        {{"--threads=many", "10.0.0.1"}, "--threads wants"},
        {{"--timeout", "-5", "10.0.0.1"}, "--timeout wants"},
        {{"--port-timeout", "99999", "10.0.0.1"}, "--port-timeout wants"},
        {{"10.0.0.1", "--timeout"}, "--timeout wants a value"},
        {{"--bogus", "10.0.0.1"}, "unknown option --bogus"},
        {{"--list", "a.lst", "10.0.0.1"}, "not both"},
        {{"10.0.0.1", "10.0.0.2", "10.0.0.3"}, "too many arguments"},
    };
    for (const auto& c : cases) {
        const TRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(HsweepCli, FilesThatCannotBeUsedExitWithOne) {
    QTemporaryDir folder;
    const QString empty = folder.path() + "/empty.lst";
    WriteWholeFile(empty.toStdString(), "[IP List]\n1=10.0.0.1\n");
    const QString config = folder.path() + "/options.ini";
    WriteWholeFile(config.toStdString(), "[Options]\nScan Thread=4\n");
    struct Case {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--config", config, "--list", folder.path() + "/absent.lst"}, "absent.lst"},
        {{"--config", config, "--list", empty}, "holds no addresses"},
        {{"--config", folder.path(), "10.0.0.1"}, "Cannot read"},
    };
    for (const auto& c : cases) {
        const TRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace hsweep
