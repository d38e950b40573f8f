// What the list shows: row marks as the ping workers leave them (a request out, a stop that
// cuts it short, no answer in time), the rows a custom list shows with Hide Dead Hosts, and the
// texts Auto Size fits.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../hsweep_engine/fake_network.h"
#include "ip_helpers.h"
#include "result_list.h"
#include "scan_ping.h"

namespace hsweep::ui {
namespace {

using hsweep::testing::TFakeNetwork;

THostRow Row(const char* address, bool alive, bool probed, bool waiting = false) {
    return THostRow{address, {}, alive, probed, waiting};
}

TEST(ResultListTest, MarksOfRows) {
    struct Case {
        THostRow row;
        bool running;
        TRowMark mark;
        const char* text;
    };
    const Case cases[] = {
        {Row("10.0.0.1", true, true), false, TRowMark::Alive, "alive"},
        {THostRow{"10.0.0.1", {}, true, true, false, true}, true, TRowMark::AliveArp,
         "alive (ARP)"},
        {Row("10.0.0.1", false, true), true, TRowMark::Dead, "-"},
        {Row("10.0.0.1", false, false, true), true, TRowMark::Waiting, "waiting"},
        // A stop cut the request short: the host was not asked long enough to be dead.
        {Row("10.0.0.1", false, false, true), false, TRowMark::NotScanned, "not scanned"},
        {Row("10.0.0.1", false, false), true, TRowMark::NotScanned, "not scanned"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkOf(c.row, c.running), c.mark);
        EXPECT_STREQ(MarkText(MarkOf(c.row, c.running)), c.text);
    }
}

// One ping worker over a fake network whose replies a gate holds back.
class PingMarksTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        run_->ListEpoch = list_.NewEpoch();
        run_->Scanning = true;
        run_->CustomList = GetParam();
        run_->RangeFirst = IPStrToNum("10.0.0.1");
        run_->RangeLast = IPStrToNum("10.0.0.2");
        if (run_->CustomList) list_.ReplaceWithTexts({"10.0.0.1", "10.0.0.2"});
        net_.Alive = {IPStrToNum("10.0.0.2")};
    }
    void TearDown() override {
        net_.PingGate.Open();
        if (worker_.joinable()) worker_.join();
    }
    void StartWorker() {
        worker_ = std::thread([this] {
            std::string error;
            Tmy_scan_ping(run_, net_.OpenEcho(&error), nullptr, list_, net_).Execute();
        });
    }
    TRowMark MarkOfRow(size_t index, bool running) const {
        const auto row = list_.Row(index);
        return row ? MarkOf(*row, running) : TRowMark::NotScanned;
    }
    // Waits (generously) until the worker has reached the gate `count` times.
    bool WaitForPings(int count) {
        for (int i = 0; i < 3000 && net_.PingGate.Arrived() < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return net_.PingGate.Arrived() >= count;
    }

    std::shared_ptr<TScanRun> run_ = std::make_shared<TScanRun>();
    THostList list_;
    TFakeNetwork net_;
    std::thread worker_;
};

TEST_P(PingMarksTest, ARowWaitsWhileItsRequestIsOutAndIsDeadOnlyWhenUnanswered) {
    net_.PingGate.Close();
    StartWorker();
    ASSERT_TRUE(WaitForPings(1));
    EXPECT_EQ(MarkOfRow(0, true), TRowMark::Waiting);
    net_.PingGate.Open();
    worker_.join();
    EXPECT_EQ(MarkOfRow(0, true), TRowMark::Dead);
    EXPECT_EQ(MarkOfRow(1, true), TRowMark::Alive);
}

TEST_P(PingMarksTest, AStopLeavesTheRowWithoutAnAnswerNotScanned) {
    net_.PingGate.Close();
    StartWorker();
    ASSERT_TRUE(WaitForPings(1));
    run_->Stop();
    net_.PingGate.Open();
    worker_.join();
    // The window shows the stopped scan's rows as not scanned, not dead.
    EXPECT_EQ(MarkOfRow(0, false), TRowMark::NotScanned);
    EXPECT_EQ(list_.Count(), run_->CustomList ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(RangeAndList, PingMarksTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "CustomList" : "Range"; });

TEST(ResultListTest, ACustomListWithHiddenDeadHostsShowsEveryOtherEntry) {
    THostList list;
    list.Replace({Row("10.0.0.1", true, true), Row("10.0.0.2", false, true),
                  Row("printer", false, false), Row("10.0.0.4", false, false, true),
                  Row("10.0.0.5", false, true)});
    EXPECT_EQ(ShownRows(list, true), (std::vector<size_t>{0, 2, 3}));
    EXPECT_EQ(ShownRows(list, false), (std::vector<size_t>{0, 2, 3}));
    EXPECT_EQ(list.Count(), 5u);
}

TEST(ResultListTest, WidestTextsCoverEveryRow) {
    THostList list;
    std::vector<THostRow> rows;
    for (int n = 0; n < 5000; ++n) rows.push_back(Row("10.0.0.1", true, true));
    rows[4321].Cells[kPortCell] = "22,80,8080,10000,20000";
    rows[17].Cells[kPortCell] = "22";
    rows[99].Cells[kHostNameCell] = "a-long-host-name.example";
    list.Replace(rows);
    const auto widest = WidestTexts(list, 2);
    EXPECT_EQ(widest[kPortCell + 1], (std::vector<std::string>{"22,80,8080,10000,20000", "22"}));
    EXPECT_EQ(widest[kHostNameCell + 1], (std::vector<std::string>{"a-long-host-name.example"}));
    EXPECT_EQ(widest[0], (std::vector<std::string>{"10.0.0.1"}));
    EXPECT_TRUE(widest[kWorkGroupCell + 1].empty());
}

TEST(ResultListTest, ColumnsAndSelection) {
    EXPECT_STREQ(Columns()[0].Caption, "IP Address");
    EXPECT_TRUE(Columns()[1].Hidden);
    EXPECT_TRUE(Columns()[3].Hidden);
    EXPECT_FALSE(Columns()[5].Hidden);
    EXPECT_EQ(Columns()[5].Width, 100);
    EXPECT_EQ(SelectionAfterRemoval(2, 2), std::optional<size_t>(1));
    EXPECT_EQ(SelectionAfterRemoval(0, 2), std::optional<size_t>(0));
    EXPECT_EQ(SelectionAfterRemoval(0, 0), std::nullopt);
}

}  // namespace
}  // namespace hsweep::ui
