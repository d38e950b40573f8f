// The programs: tallysim as a process on a loopback port, tally-exchange through the shared
// library, and the library's banner lines at unload.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

TEST(Programs, ExchangeThroughTheLibraryWithTallysim) {
    TempDir dir;
    ChildProcess sim(
        {BuildProgram("tallysim"), "--port-file", dir.File("port"), "--model", "PRUEBA"},
        dir.File("sim.out"));
    int port = WaitForPortFile(dir.File("port"));
    ASSERT_GT(port, 0);
    std::string log = dir.File("x.log");
    ChildProcess client({BuildProgram("tally-exchange"), "--tcp",
                         "127.0.0.1:" + std::to_string(port), "--new", "--log", log, "*", "\\x7f"},
                        dir.File("client.out"));
    EXPECT_EQ(client.Wait(), 0);
    std::string out = ReadFile(dir.File("client.out"));
    EXPECT_NE(out.find("Respuesta: 0080∟0600∟0000∟00000000"), std::string::npos) << out;
    EXPECT_NE(out.find("Respuesta: 0080∟0600∟PRUEBA∟1.00"), std::string::npos) << out;
    EXPECT_NE(out.find("bit  9: Memoria Fiscal inicializada"), std::string::npos) << out;
    // Unloading the library logs the banner.
    std::string text = ReadFile(log);
    EXPECT_NE(text.find(": Llamo a CleanUp\n"), std::string::npos);
    EXPECT_NE(text.find(": ----------------------------------------------\n"), std::string::npos);
    EXPECT_NE(text.find(": Process Detach: Tallylink DLL 32 bits Versión 314\n"),
              std::string::npos);
    sim.Terminate();
    EXPECT_EQ(sim.Wait(), 0);
    EXPECT_NE(ReadFile(dir.File("sim.out")).find("port " + std::to_string(port)),
              std::string::npos);
}

TEST(Programs, BadCommandLinesAreRefused) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{BuildProgram("tallysim"), "--fault", "melt"}, 2},
        {{BuildProgram("tallysim"), "--port", "70000"}, 2},
        {{BuildProgram("tallysim"), "--help"}, 0},
        {{BuildProgram("tally-exchange")}, 2},
        {{BuildProgram("tally-exchange"), "--tcp", "127.0.0.1"}, 2},
        {{BuildProgram("tally-exchange"), "--tcp", "127.0.0.1:1", "bad\\x00"}, 2},
        {{BuildProgram("tally-exchange"), "--help"}, 0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        ChildProcess p(c.args, dir.File("out"));
        EXPECT_EQ(p.Wait(), c.status) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
    }
}

}  // namespace
