// The scan controller and its threads over a fake network, driven through a test view.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "fake_network.h"
#include "ini_file.h"
#include "ip_helpers.h"
#include "scan_controller.h"
#include "temp_dir.h"

namespace hsweep {
namespace {

using testing::TFakeNetwork;
using Texts = std::vector<std::string>;

uint32_t A(const char* text) {
    return IPStrToNum(text);
}

using TClock = std::chrono::steady_clock;

int64_t MillisecondsSince(TClock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - start).count();
}

class TTestView : public TScanView {
  public:
    TRangeTexts Range{"10.0.0.1", "10.0.0.1"};
    bool Custom = false;
    Texts Statuses;
    Texts Errors;
    Texts Warnings;
    Texts Notes;
    std::vector<int> Positions;
    bool Running = false;
    bool ProgressShown = false;
    int Ended = 0;
    int Starts = 0;  // ShowRunning(true) calls
    bool HideControl = false;
    std::string MenuCaption;

    void SetStatus(const std::string& text) override { Statuses.push_back(text); }
    void ShowProgress(bool shown) override { ProgressShown = shown; }
    void SetProgress(int position) override { Positions.push_back(position); }
    void ShowRunning(bool running) override {
        Running = running;
        Starts += running;
    }
    TRangeTexts ReadRange() override { return Range; }
    bool IsCustomList() override { return Custom; }
    void ShowError(const std::string& message) override { Errors.push_back(message); }
    void ShowWarning(const std::string& message) override { Warnings.push_back(message); }
    void ShowNote(const std::string& text) override { Notes.push_back(text); }
    void SetStartMenuItem(const std::string& caption, int) override { MenuCaption = caption; }
    void SetCustomList(bool checked) override { Custom = checked; }
    void ShowHideDeadHosts(bool on) override { HideControl = on; }
    void ScanEnded() override { ++Ended; }
};

class ControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        settings_.ScanThread = 4;
        settings_.IPTimeout = 100;
        settings_.OnlyScanIP = true;
        settings_.PortTimeout = 0;
    }

    // A failed assertion must not leave a thread held at a gate: the controller waits for its
    // threads when it goes.
    void TearDown() override {
        net_->PingGate.Open();
        net_->LookupGate.Open();
        net_->PortGate.Open();
    }

    TScanController& Controller() {
        if (!controller_) controller_ = std::make_unique<TScanController>(view_, settings_, *net_);
        return *controller_;
    }

    // Runs the controller thread's hand-overs and timers until done() holds; false after
    // twenty seconds.
    bool WaitFor(const std::function<bool()>& done) {
        const auto start = TClock::now();
        while (!done()) {
            if (MillisecondsSince(start) > 20000) return false;
            Controller().Mailbox().RunOnce(std::chrono::milliseconds(5));
        }
        return true;
    }

    // A new controller over a new network and view, for the next case of a table.
    void Fresh() {
        controller_.reset();
        net_ = std::make_unique<TFakeNetwork>();
        view_ = {};
    }

    // A whole scan: started, ended and every thread gone.
    void Scan(const char* start, const char* end) {
        view_.Range = {start, end};
        const int ended = view_.Ended;
        Controller().StartScan();
        ASSERT_TRUE(WaitFor([&] { return view_.Ended > ended && Controller().Idle(); }));
    }

    Texts Addresses() const {
        Texts addresses;
        for (const auto& row : controller_->List().Rows()) addresses.push_back(row.Address);
        return addresses;
    }
    Texts AliveAddresses() const {
        Texts addresses;
        for (const auto& row : controller_->List().Rows()) {
            if (row.Alive) addresses.push_back(row.Address);
        }
        return addresses;
    }
    std::vector<uint32_t> SortedPings() const {
        auto pinged = net_->Pinged();
        std::sort(pinged.begin(), pinged.end());
        return pinged;
    }
    int Count(const std::string& status) const {
        return static_cast<int>(std::count(view_.Statuses.begin(), view_.Statuses.end(), status));
    }

    std::unique_ptr<TFakeNetwork> net_ = std::make_unique<TFakeNetwork>();
    TTestView view_;
    TOptionsSetting settings_;
    std::unique_ptr<TScanController> controller_;  // last: goes first
};

TEST_F(ControllerTest, ReversedRangeIsSweptInAddressOrder) {
    net_->Alive = {A("10.0.0.7"), A("10.0.0.12")};
    Scan("10.0.0.20", "10.0.0.5");
    Texts expected;
    for (int i = 5; i <= 20; ++i) expected.push_back("10.0.0." + std::to_string(i));
    EXPECT_EQ(Addresses(), expected);
    EXPECT_EQ(AliveAddresses(), (Texts{"10.0.0.7", "10.0.0.12"}));
    EXPECT_EQ(net_->Pinged().size(), 16u);
    EXPECT_EQ(view_.Statuses.front(), "Scanning IP Address...");
    EXPECT_EQ(view_.Statuses.back(), "Scan Finish!");
    EXPECT_FALSE(view_.Running);
    EXPECT_FALSE(view_.ProgressShown);
    EXPECT_EQ(view_.Positions, (std::vector<int>{0, 10000, 0}));
    EXPECT_EQ(Controller().List().SortState().Directions[0], TSortDirection::Ascending);
}

TEST_F(ControllerTest, OneAddressRangeAndSkippedAddresses) {
    struct Case {
        const char* start;
        const char* end;
        Texts rows;
    } cases[] = {
        {"10.0.0.9", "10.0.0.9", {"10.0.0.9"}},
        {"10.0.0.0", "10.0.0.0", {}},
        {"10.0.0.253", "10.0.1.1", {"10.0.0.253", "10.0.0.254", "10.0.1.1"}},
        {"255.255.255.252",
         "255.255.255.255",
         {"255.255.255.252", "255.255.255.253", "255.255.255.254"}},
    };
    for (const auto& c : cases) {
        Scan(c.start, c.end);
        EXPECT_EQ(Addresses(), c.rows) << c.start;
        std::vector<uint32_t> expected;
        for (const auto& row : c.rows) expected.push_back(IPStrToNum(row));
        EXPECT_EQ(SortedPings(), expected) << c.start;  // no wrap past 255.255.255.255
        Fresh();
    }
}

TEST_F(ControllerTest, WithoutDeadRowsOnlyAnsweringHostsGetRows) {
    settings_.ShowDeadRows = false;
    net_->Alive = {A("10.0.0.3"), A("10.0.0.1")};
    Scan("10.0.0.1", "10.0.0.8");
    EXPECT_EQ(Addresses(), (Texts{"10.0.0.1", "10.0.0.3"}));
    EXPECT_EQ(AliveAddresses(), (Texts{"10.0.0.1", "10.0.0.3"}));
}

TEST_F(ControllerTest, ProgressStepsPerClaimedAddress) {
    struct Case {
        const char* start;
        const char* end;
        int step;
    } cases[] = {{"10.0.0.1", "10.0.0.3", 3333},
                 {"10.0.0.1", "10.0.39.16", 1},
                 {"10.0.0.1", "10.0.39.17", 0}};
    settings_.ScanThread = 1;
    for (const auto& c : cases) {
        net_->PingGate.Close();
        view_.Range = {c.start, c.end};
        Controller().StartScan();
        ASSERT_TRUE(WaitFor([&] { return net_->PingGate.Arrived() == 1; }));
        EXPECT_EQ(Controller().Progress(), c.step) << c.end;
        Controller().StopScan();
        net_->PingGate.Open();
        ASSERT_TRUE(WaitFor([&] { return Controller().Idle(); }));
        Fresh();
    }
}

TEST_F(ControllerTest, SurplusWorkersAreNotMadeAndManyAreAllowed) {
    settings_.ScanThread = 40;
    Scan("10.0.0.1", "10.0.0.3");
    EXPECT_EQ(net_->EchoOpened(), 1) << "one echo facility per scan, shared by the workers";
    EXPECT_EQ(net_->Pinged().size(), 3u);
    Fresh();
    // 500 workers: 500 requests in flight at once, and never more.
    settings_.ScanThread = 500;
    net_->PingGate.Close();
    view_.Range = {"10.0.0.1", "10.0.2.100"};
    Controller().StartScan();
    ASSERT_TRUE(WaitFor([&] { return net_->PingGate.Arrived() == 500; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(net_->PingGate.Arrived(), 500);
    net_->PingGate.Open();
    ASSERT_TRUE(WaitFor([&] { return view_.Ended == 1 && Controller().Idle(); }));
    EXPECT_EQ(net_->EchoOpened(), 1);
    EXPECT_EQ(net_->Pinged().size(), 608u);
}

TEST_F(ControllerTest, StopDuringThePingPhaseFinishesAtOnceAndAgainAtTheEnd) {
    settings_.ScanThread = 2;
    settings_.HideDeadHost = true;
    net_->Alive = {A("10.0.0.1")};
    net_->PingGate.Close();
    view_.Range = {"10.0.0.1", "10.0.0.50"};
    Controller().StartScan();
    ASSERT_TRUE(WaitFor([&] { return net_->PingGate.Arrived() == 2; }));
    Controller().StopScan();
    EXPECT_EQ(view_.Statuses.back(), "Scan Finish!");
    EXPECT_FALSE(view_.Running);
    EXPECT_EQ(view_.Ended, 1);
    net_->PingGate.Open();
    ASSERT_TRUE(WaitFor([&] { return Controller().Idle(); }));
    EXPECT_EQ(net_->Pinged().size(), 2u);  // each worker finished its request, then ended
    EXPECT_EQ(Count("Scan Finish!"), 2);
    EXPECT_EQ(AliveAddresses(), (Texts{"10.0.0.1"}));
    EXPECT_EQ(Addresses().size(), 2u);  // the dead row stays although dead hosts are hidden
}

TEST_F(ControllerTest, StopDuringTheInformationPhaseEmptiesTheList) {
    settings_.OnlyScanIP = false;
    settings_.ScanPort = true;
    net_->Alive = {A("10.0.0.1"), A("10.0.0.2")};
    net_->LookupGate.Close();
    view_.Range = {"10.0.0.1", "10.0.0.4"};
    Controller().StartScan();
    ASSERT_TRUE(WaitFor([&] { return net_->LookupGate.Arrived() == 2; }));  // both at once
    EXPECT_EQ(view_.Statuses.back(), "Scanning IP Information...");
    Controller().StopScan();
    EXPECT_EQ(view_.Statuses.back(), "Scan Finish!");
    net_->LookupGate.Open();
    ASSERT_TRUE(WaitFor([&] { return Controller().Idle(); }));
    EXPECT_EQ(Controller().List().Count(), 0u);
    EXPECT_EQ(net_->Lookups(), 2);
    EXPECT_TRUE(net_->Probed().empty());  // no port phase after Stop
    EXPECT_EQ(view_.Statuses.back(), "Scan Finish!");
}

TEST_F(ControllerTest, StopDuringThePortPhaseKeepsThePortsFound) {
    settings_.ScanPort = true;
    settings_.PortList = "21, 22, 23";
    net_->Alive = {A("10.0.0.1"), A("10.0.0.2")};
    net_->OpenPorts = {{A("10.0.0.1"), 21}, {A("10.0.0.1"), 22}};
    net_->PortGate.Close();
    view_.Range = {"10.0.0.1", "10.0.0.2"};
    Controller().StartScan();
    ASSERT_TRUE(WaitFor([&] { return net_->PortGate.Arrived() == 1; }));
    EXPECT_EQ(view_.Statuses.back(), "Scanning 10.0.0.1 Port：21");
    Controller().StopScan();
    net_->PortGate.Open();
    ASSERT_TRUE(WaitFor([&] { return Controller().Idle(); }));
    EXPECT_EQ(net_->Probed().size(), 1u);  // the current probe ran out, then the phase ended
    EXPECT_EQ(Controller().List().Rows()[0].Cells[kPortCell], "21");
    EXPECT_EQ(view_.Statuses.back(), "Scan Finish!");
    EXPECT_EQ(Count("Scan Finish!"), 2);
}

TEST_F(ControllerTest, InformationPhaseFillsNamesMacsAndMarks) {
    settings_.OnlyScanIP = false;
    net_->Alive = {A("10.0.0.1"), A("10.0.0.2")};
    net_->HostNames = {{A("10.0.0.1"), "gateway.lan"}};
    net_->Macs = {{A("10.0.0.1"), "00:1a:2b:3c:4d:5e"}};
    Scan("10.0.0.1", "10.0.0.3");
    const auto rows = Controller().List().Rows();
    ASSERT_EQ(rows.size(), 3u);
    using Cells = std::array<std::string, kCellCount>;
    EXPECT_EQ(rows[0].Cells, (Cells{"N/A", "gateway.lan", "N/A", "00:1a:2b:3c:4d:5e", ""}));
    EXPECT_EQ(rows[1].Cells, (Cells{"N/A", "N/A", "N/A", "N/A", ""}));
    EXPECT_EQ(rows[2].Cells, (Cells{"N/S", "N/S", "N/S", "N/S", ""}));
    EXPECT_EQ(net_->Lookups(), 2);  // alive rows only
}

// With one worker the names are looked up one at a time; with more, the names of all alive hosts
// are asked at once (fewer than kNamesInFlight here), and every row gets the cells that the
// walk one row at a time gives it.
TEST_F(ControllerTest, InformationPhaseLooksUpHostsAtOnceWithTheSameCells) {
    settings_.OnlyScanIP = false;
    std::vector<std::vector<THostRow>> results;
    for (int workers : {1, 16}) {
        settings_.InfoWorkers = workers;
        for (int i = 1; i <= 40; ++i) {
            if (i % 7 != 0) net_->Alive.insert(A("10.0.0.0") + i);
            if (i % 3 == 0) net_->HostNames[A("10.0.0.0") + i] = "host" + std::to_string(i);
            if (i % 4 == 0)
                net_->Macs[A("10.0.0.0") + i] = "00:00:00:00:00:" + std::to_string(10 + i);
        }
        net_->LookupGate.Close();
        view_.Range = {"10.0.0.1", "10.0.0.40"};
        Controller().StartScan();
        const int atOnce = workers == 1 ? 1 : 35;
        ASSERT_TRUE(WaitFor([&] { return net_->LookupGate.Arrived() == atOnce; }));
        net_->LookupGate.Open();
        ASSERT_TRUE(WaitFor([&] { return view_.Ended == 1 && Controller().Idle(); }));
        EXPECT_EQ(net_->MostLookupsAtOnce(), atOnce);
        EXPECT_EQ(net_->Lookups(), 35);
        results.push_back(Controller().List().Rows());
        Fresh();
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0][2].Cells[kHostNameCell], "host3");
    EXPECT_EQ(results[0][6].Cells[kHostNameCell], "N/S");
}

// With several port workers, probes overlap, yet each row lists its open ports in the list's
// order, as one worker would.
TEST_F(ControllerTest, PortWorkersProbeAtOnceAndKeepTheCellsOrder) {
    settings_.ScanPort = true;
    settings_.PortList = "80, 443, 021, 65557, 9, 22";
    std::vector<std::vector<THostRow>> results;
    for (int workers : {1, 4}) {
        net_->Alive = {A("10.0.0.1"), A("10.0.0.2"), A("10.0.0.4")};
        net_->OpenPorts = {{A("10.0.0.1"), 9},  {A("10.0.0.1"), 80}, {A("10.0.0.1"), 443},
                           {A("10.0.0.2"), 21}, {A("10.0.0.4"), 22}, {A("10.0.0.4"), 9}};
        settings_.PortWorkers = workers;
        Scan("10.0.0.1", "10.0.0.5");
        results.push_back(Controller().List().Rows());
        EXPECT_EQ(net_->Probed().size(), 18u);
        EXPECT_LE(net_->MostProbesAtOnce(), workers);
        Fresh();
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[1][0].Cells[kPortCell], "80,443,9");
    EXPECT_EQ(results[1][1].Cells[kPortCell], "021,65557");
    EXPECT_EQ(results[1][3].Cells[kPortCell], "9,22");

    settings_.PortWorkers = 4;
    net_->Alive = {A("10.0.0.1")};
    net_->OpenPorts = {{A("10.0.0.1"), 80}, {A("10.0.0.1"), 9}};
    net_->PortGate.Close();
    view_.Range = {"10.0.0.1", "10.0.0.1"};
    Controller().StartScan();
    ASSERT_TRUE(WaitFor([&] { return net_->PortGate.Arrived() == 4; }));
    EXPECT_EQ(net_->MostProbesAtOnce(), 4);
    Controller().StopScan();
    net_->PortGate.Open();
    ASSERT_TRUE(WaitFor([&] { return Controller().Idle(); }));
    EXPECT_EQ(net_->Probed().size(), 4u) << "no probe starts after Stop";
    EXPECT_EQ(Controller().List().Rows()[0].Cells[kPortCell], "80") << "found before Stop";
}

TEST_F(ControllerTest, PortPhaseAppendsOpenPortsAsTyped) {
    settings_.ScanPort = true;
    settings_.PortList = "80, 443, 021, 65557, 9";
    net_->Alive = {A("10.0.0.1"), A("10.0.0.2")};
    net_->OpenPorts = {{A("10.0.0.1"), 80}, {A("10.0.0.1"), 443}, {A("10.0.0.2"), 21}};
    Scan("10.0.0.1", "10.0.0.3");
    const auto rows = Controller().List().Rows();
    EXPECT_EQ(rows[0].Cells[kPortCell], "80,443");
    EXPECT_EQ(rows[1].Cells[kPortCell], "021,65557");
    EXPECT_EQ(rows[2].Cells[kPortCell], "");
    EXPECT_EQ(net_->Probed().size(), 10u);  // the dead row got no probes
    EXPECT_EQ(Count("Scanning IP Port..."), 1);
    EXPECT_EQ(Count("Scanning 10.0.0.2 Port：65557"), 1);
}

TEST_F(ControllerTest, EveryPortProbeLastsTheFullTimeOut) {
    settings_.ScanPort = true;
    settings_.PortList = "21, 22";
    settings_.PortTimeout = 60;
    net_->Alive = {A("10.0.0.1")};
    net_->OpenPorts = {{A("10.0.0.1"), 21}};
    const auto start = TClock::now();
    Scan("10.0.0.1", "10.0.0.1");
    EXPECT_GE(MillisecondsSince(start), 120);
    EXPECT_EQ(Controller().List().Rows()[0].Cells[kPortCell], "21");
}

TEST_F(ControllerTest, FirstScanIsRepeatedOnceWhenMoreThanTenRowsAllAnswered) {
    struct Case {
        int rows, alive;
        bool repeated;
    } cases[] = {{12, 12, true}, {10, 10, false}, {50, 49, false}};
    settings_.OnlyScanIP = false;
    for (const auto& c : cases) {
        for (int i = 1; i <= c.alive; ++i) net_->Alive.insert(A("10.0.0.0") + i);
        const std::string end = "10.0.0." + std::to_string(c.rows);
        Scan("10.0.0.1", end.c_str());
        EXPECT_EQ(view_.Starts, c.repeated ? 2 : 1) << c.rows;
        EXPECT_EQ(Controller().StartCount(), c.repeated ? 2 : 1);
        EXPECT_EQ(Controller().List().Count(), static_cast<size_t>(c.rows));  // results kept
        EXPECT_EQ(net_->Pinged().size(), static_cast<size_t>(c.repeated ? 2 * c.rows : c.rows));
        if (c.repeated) {  // only the first scan of the process
            Scan("10.0.0.1", end.c_str());
            EXPECT_EQ(view_.Starts, 3);
        }
        Fresh();
    }
}

// The repeat of the first scan must not lose a custom list: its addresses are swept again.
TEST_F(ControllerTest, RepeatOfACustomListKeepsAndRescansIt) {
    settings_.OnlyScanIP = false;
    view_.Custom = true;
    Texts listed;
    for (int i = 12; i >= 1; --i) {
        listed.push_back("10.0.0." + std::to_string(i));
        Controller().List().Append(listed.back());
        net_->Alive.insert(A("10.0.0.0") + i);
    }
    net_->HostNames = {{A("10.0.0.4"), "four.lan"}};
    Scan("10.0.0.1", "10.0.0.1");
    EXPECT_EQ(view_.Starts, 2);
    std::sort(listed.begin(), listed.end(),
              [](auto& a, auto& b) { return A(a.c_str()) < A(b.c_str()); });
    EXPECT_EQ(Addresses(), listed);
    EXPECT_EQ(AliveAddresses(), listed);
    EXPECT_EQ(net_->Pinged().size(), 24u);
    EXPECT_EQ(Controller().List().Rows()[3].Cells[kHostNameCell], "four.lan");
}

// Stop during the information phase empties a range's rows but keeps a custom list.
TEST_F(ControllerTest, StopDuringTheInformationPhaseKeepsACustomList) {
    settings_.OnlyScanIP = false;
    view_.Custom = true;
    Controller().List().Append("10.0.0.2");
    Controller().List().Append("10.0.0.1");
    net_->Alive = {A("10.0.0.1"), A("10.0.0.2")};
    net_->LookupGate.Close();
    Controller().StartScan();
    ASSERT_TRUE(WaitFor([&] { return net_->LookupGate.Arrived() == 2; }));
    Controller().StopScan();
    net_->LookupGate.Open();
    ASSERT_TRUE(WaitFor([&] { return Controller().Idle(); }));
    EXPECT_EQ(Addresses(), (Texts{"10.0.0.1", "10.0.0.2"}));
}

TEST_F(ControllerTest, CustomListWithDuplicatesNamesAndSkippedTexts) {
    settings_.OnlyScanIP = false;
    view_.Custom = true;
    for (const char* address :
         {"10.0.0.1", "10.0.0.1", "printer", "nowhere", "10.0.0.2", "10.0.0.0", "10.0.1.255"}) {
        Controller().List().Append(address);
    }
    net_->Names = {{"printer", A("10.0.0.3")}};
    net_->Alive = {A("10.0.0.1"), A("10.0.0.3"), A("10.0.0.2")};
    net_->HostNames = {{A("10.0.0.3"), "printer.lan"}};
    Scan("10.0.0.1", "10.0.0.1");
    const auto rows = Controller().List().Rows();
    Texts marks;
    for (const auto& row : rows) marks.push_back(row.Address + (row.Alive ? "+" : "-"));
    // Rows are sorted by address after the sweep: names have no key and come first.
    EXPECT_EQ(marks, (Texts{"printer+", "nowhere-", "10.0.0.0-", "10.0.0.1+", "10.0.0.1-",
                            "10.0.0.2+", "10.0.1.255-"}));
    EXPECT_EQ(rows[0].Cells[kHostNameCell], "N/A");  // a name is not looked up again
    EXPECT_EQ(SortedPings(),
              (std::vector<uint32_t>{A("10.0.0.1"), A("10.0.0.1"), A("10.0.0.2"), A("10.0.0.3")}));

    net_->Alive = {A("10.0.0.2")};  // the second scan of the same list
    Scan("10.0.0.1", "10.0.0.1");
    EXPECT_EQ(AliveAddresses(), (Texts{"10.0.0.2"}));
    EXPECT_EQ(Controller().List().Count(), 7u);
}

TEST_F(ControllerTest, HidingDeadHostsUsesTheSnapshotToBringThemBack) {
    Controller().SetHideDeadHosts(false);  // nothing finished yet: the list empties
    EXPECT_EQ(Controller().List().Count(), 0u);
    net_->Alive = {A("10.0.0.2")};
    Scan("10.0.0.1", "10.0.0.3");
    Controller().SetHideDeadHosts(true);
    EXPECT_TRUE(settings_.HideDeadHost);
    EXPECT_TRUE(view_.HideControl);
    EXPECT_EQ(Addresses(), (Texts{"10.0.0.2"}));
    Controller().SetHideDeadHosts(false);
    EXPECT_EQ(Addresses(), (Texts{"10.0.0.1", "10.0.0.2", "10.0.0.3"}));

    settings_.HideDeadHost = true;  // hidden at the end of a scan, kept in the snapshot
    Scan("10.0.0.1", "10.0.0.3");
    EXPECT_EQ(Addresses(), (Texts{"10.0.0.2"}));
    EXPECT_EQ(Controller().Snapshot().Count(), 3u);
}

TEST_F(ControllerTest, AutoRefreshStartsOnlyFromIdle) {
    settings_.AutoRefresh = true;
    settings_.AutoTime = 2;
    Controller().ApplyAutoRefresh();
    EXPECT_TRUE(Controller().AutoRefreshActive());
    EXPECT_EQ(Controller().AutoRefreshInterval(), 120000);
    net_->PingGate.Close();
    view_.Range = {"10.0.0.1", "10.0.0.2"};
    Controller().StartScan();
    ASSERT_TRUE(WaitFor([&] { return net_->PingGate.Arrived() >= 1; }));
    Controller().AutoRefreshTick();
    EXPECT_EQ(view_.Starts, 1);
    EXPECT_EQ(Controller().StartCount(), 1);
    net_->PingGate.Open();
    ASSERT_TRUE(WaitFor([&] { return view_.Ended == 1 && Controller().Idle(); }));
    Controller().AutoRefreshTick();
    EXPECT_EQ(view_.Starts, 2);
    ASSERT_TRUE(WaitFor([&] { return view_.Ended == 2 && Controller().Idle(); }));
    settings_.AutoRefresh = false;
    Controller().ApplyAutoRefresh();
    EXPECT_FALSE(Controller().AutoRefreshActive());
}

TEST_F(ControllerTest, ToggleScanSwitchesTheMenuItem) {
    net_->PingGate.Close();
    view_.Range = {"10.0.0.1", "10.0.0.2"};
    Controller().ToggleScan();
    EXPECT_EQ(view_.MenuCaption, "Stop Scanning");
    EXPECT_TRUE(view_.Running);
    Controller().ToggleScan();
    EXPECT_EQ(view_.MenuCaption, "Start Scanning");
    EXPECT_FALSE(view_.Running);
    net_->PingGate.Open();
    ASSERT_TRUE(WaitFor([&] { return Controller().Idle(); }));
}

TEST_F(ControllerTest, BadRangeIsReportedAndStartsNoWorker) {
    view_.Range = {"10.0.0", "10.0.0.9"};
    Controller().StartScan();
    ASSERT_EQ(view_.Errors.size(), 1u);
    EXPECT_EQ(net_->EchoOpened(), 0);
    EXPECT_TRUE(view_.Running);  // the running look stays until Stop
    Controller().StopScan();
    EXPECT_FALSE(view_.Running);
}

TEST_F(ControllerTest, RangeBeyondTheLimitIsRefusedBeforeAnyRow) {
    Controller().List().Append("10.9.9.9");  // the last results
    view_.Range = {"10.0.0.0", "10.16.0.0"};
    Controller().StartScan();
    ASSERT_EQ(view_.Errors.size(), 1u);
    EXPECT_NE(view_.Errors[0].find("the range 10.0.0.0 - 10.16.0.0 holds 1048577 addresses"),
              std::string::npos)
        << view_.Errors[0];
    EXPECT_EQ(net_->EchoOpened(), 0);
    EXPECT_EQ(Addresses(), (Texts{"10.9.9.9"}));
    EXPECT_FALSE(view_.Running);
}

TEST_F(ControllerTest, PortListBeyondTheBoundIsReportedAndNotProbed) {
    settings_.ScanPort = true;
    settings_.PortList.clear();
    for (int i = 0; i < 3; ++i) {
        settings_.PortList +=
            std::to_string(i * 65536) + "-" + std::to_string(i * 65536 + 65535) + ",";
    }
    net_->Alive = {A("10.0.0.1")};
    Scan("10.0.0.1", "10.0.0.1");
    ASSERT_EQ(view_.Errors.size(), 1u);
    EXPECT_NE(view_.Errors[0].find("more than 65536 ports"), std::string::npos);
    EXPECT_TRUE(net_->Probed().empty());
    EXPECT_EQ(AliveAddresses(), (Texts{"10.0.0.1"}));
}

TEST_F(ControllerTest, MissingPingPermissionIsReported) {
    net_->EchoLimit = 0;
    view_.Range = {"10.0.0.1", "10.0.0.9"};
    Controller().StartScan();
    EXPECT_EQ(view_.Errors, (Texts{"Operation not permitted: no ICMP socket"}));
    EXPECT_TRUE(net_->Pinged().empty());
    EXPECT_FALSE(view_.ProgressShown);

    // One echo facility serves all workers: when it opens, the scan runs as usual.
    Fresh();
    net_->EchoLimit = 1;
    settings_.OnlyScanIP = false;
    net_->Alive = {A("10.0.0.4")};
    Scan("10.0.0.1", "10.0.0.9");
    EXPECT_TRUE(view_.Errors.empty());
    EXPECT_EQ(net_->Pinged().size(), 9u);
    EXPECT_EQ(AliveAddresses(), (Texts{"10.0.0.4"}));
}

// With ARP discovery on, a host on the adapter's subnet that answers ARP but not ping is alive,
// marked so, with the MAC of its answer (no lookup of its own); addresses off the subnet are
// pinged only and counted in one note. Off, or refused by the system, the hosts that drop ping
// stay dead; a refusal is a warning and the sweep goes on.
TEST_F(ControllerTest, ArpDiscoveryFindsHostsThatDropPing) {
    struct Case {
        bool on;
        std::string refusal;
        Texts alive;
        Texts arpOnly;
        Texts warnings;
        Texts notes;
    };
    const Case cases[] = {
        {true,
         "",
         {"10.0.0.2", "10.0.0.3"},
         {"10.0.0.3"},
         {},
         {"2 addresses are not on a directly connected subnet: they were pinged only"}},
        {false, "", {"10.0.0.2"}, {}, {}, {}},
        {true, "no capability", {"10.0.0.2"}, {}, {"no capability"}, {}},
    };
    for (const Case& c : cases) {
        Fresh();
        settings_.ArpDiscovery = c.on;
        settings_.OnlyScanIP = false;
        net_->Adapters = {{A("10.0.0.1"), 0xFFFFFF00u, "eth0"}};
        net_->Alive = {A("10.0.0.2")};
        net_->ArpAnswers = {{A("10.0.0.2"), "02:00:00:00:00:02"},
                            {A("10.0.0.3"), "02:00:00:00:00:03"}};
        net_->Macs = {{A("10.0.0.2"), "02:00:00:00:00:02"}};
        net_->ArpRefusal = c.refusal;
        Scan("10.0.0.1", "10.0.1.2");
        SCOPED_TRACE(c.on ? c.refusal : "off");
        EXPECT_EQ(AliveAddresses(), c.alive);
        Texts arpOnly;
        for (const auto& row : controller_->List().Rows()) {
            if (row.ArpOnly) arpOnly.push_back(row.Address);
            if (row.Alive) {
                EXPECT_EQ(row.Cells[kMacAddressCell], net_->ArpAnswers[A(row.Address.c_str())]);
            }
        }
        EXPECT_EQ(arpOnly, c.arpOnly);
        EXPECT_EQ(view_.Warnings, c.warnings);
        EXPECT_EQ(view_.Notes, c.notes);
        EXPECT_TRUE(view_.Errors.empty());
    }
}

TEST_F(ControllerTest, ANewStartLeavesTheEarlierScansThreadsNoWayIn) {
    settings_.ScanThread = 1;
    net_->Alive = {A("10.0.0.1"), A("10.0.0.2")};
    net_->PingGate.Close();
    view_.Range = {"10.0.0.1", "10.0.0.9"};
    Controller().StartScan();
    ASSERT_TRUE(WaitFor([&] { return net_->PingGate.Arrived() == 1; }));
    // A list is loaded while the first scan's worker waits for its answer.
    view_.Custom = true;
    Controller().List().Clear();
    Controller().List().Append("10.0.0.7");
    Controller().StartScan();
    net_->PingGate.Open();
    ASSERT_TRUE(WaitFor([&] { return view_.Ended >= 1 && Controller().Idle(); }));
    EXPECT_EQ(Addresses(), (Texts{"10.0.0.7"}));
    EXPECT_TRUE(AliveAddresses().empty());
}

TEST_F(ControllerTest, LoadingACustomListReplacesTheRowsAndScansThem) {
    TempDir folder;
    const std::string path = folder.path() + "/lab.lst";
    WriteWholeFile(path, "[IP List]\nCount=2\n1=10.0.0.5\n2=10.0.0.6\n");
    net_->Alive = {A("10.0.0.6")};
    Controller().List().Append("10.0.0.1");
    const int ended = view_.Ended;
    EXPECT_EQ(Controller().LoadCustomList(path), 2);
    EXPECT_TRUE(view_.Custom);
    ASSERT_TRUE(WaitFor([&] { return view_.Ended > ended && Controller().Idle(); }));
    EXPECT_EQ(Addresses(), (Texts{"10.0.0.5", "10.0.0.6"}));
    EXPECT_EQ(AliveAddresses(), (Texts{"10.0.0.6"}));
    EXPECT_EQ(Controller().LoadedListCount(), 2);
}

TEST_F(ControllerTest, LocalAddressFollowsTheRangesSubnet) {
    net_->Adapters = {{A("192.168.1.5"), A("255.255.255.0"), "eth0"},
                      {A("10.0.0.7"), A("255.255.255.0"), "eth0"}};
    view_.Range = {"10.0.0.1", "10.0.0.1"};
    EXPECT_EQ(Controller().DetectLocalAddress(), "10.0.0.7");
    Scan("192.168.1.1", "192.168.1.1");
    EXPECT_EQ(Controller().LocalAddress(), "192.168.1.5");
}

}  // namespace
}  // namespace hsweep
