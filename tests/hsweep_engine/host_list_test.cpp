#include "host_list.h"

#include <gtest/gtest.h>

#include "add_new_ip.h"
#include "heap_use.h"
#include "ip_helpers.h"

namespace hsweep {
namespace {

THostRow Row(const std::string& address, const std::string& hostName = "",
             const std::string& port = "", bool alive = false) {
    // A host that answered has been probed.
    THostRow row{address, {}, alive, alive};
    row.Cells[kHostNameCell] = hostName;
    row.Cells[kPortCell] = port;
    return row;
}

std::vector<std::string> Addresses(const THostList& list) {
    std::vector<std::string> addresses;
    for (const auto& row : list.Rows()) addresses.push_back(row.Address);
    return addresses;
}

using Texts = std::vector<std::string>;

TEST(HostListSort, AddressColumnSortsNumericallyAndTogglesOnTheSecondClick) {
    THostList list;
    for (const char* address : {"10.0.0.100", "10.0.0.9", "host-b", "10.0.0.10"}) {
        list.Append(address);
    }
    list.ColumnClick(0);
    EXPECT_EQ(Addresses(list), (Texts{"host-b", "10.0.0.9", "10.0.0.10", "10.0.0.100"}));
    list.ColumnClick(0);
    EXPECT_EQ(Addresses(list), (Texts{"10.0.0.100", "10.0.0.10", "10.0.0.9", "host-b"}));
    list.ColumnClick(0);
    EXPECT_EQ(list.SortState().Directions[0], TSortDirection::Ascending);
}

TEST(HostListSort, ColumnKeepsItsDirectionWhileAnotherIsSorted) {
    THostList list;
    list.Append(Row("10.0.0.1", "beta"));
    list.Append(Row("10.0.0.2", "Alpha"));
    list.Append(Row("10.0.0.3", "gamma"));
    list.ColumnClick(2);  // "Host Name" ascending, case-insensitive
    EXPECT_EQ(Addresses(list), (Texts{"10.0.0.2", "10.0.0.1", "10.0.0.3"}));
    list.ColumnClick(0);
    EXPECT_EQ(Addresses(list), (Texts{"10.0.0.1", "10.0.0.2", "10.0.0.3"}));
    list.ColumnClick(2);  // its stored direction, not a toggle
    EXPECT_EQ(Addresses(list), (Texts{"10.0.0.2", "10.0.0.1", "10.0.0.3"}));
    const TSortState state = list.SortState();
    EXPECT_EQ(state.Column, 2);
    EXPECT_EQ(state.Directions[0], TSortDirection::Ascending);
    EXPECT_EQ(state.Directions[2], TSortDirection::Ascending);
    list.ResetSortState();
    EXPECT_EQ(list.SortState().Column, 0);
    EXPECT_EQ(list.SortState().Directions[2], TSortDirection::None);
}

TEST(HostListSort, PortCellsSortAsText) {
    THostList list;
    list.Append(Row("10.0.0.1", "", "21"));
    list.Append(Row("10.0.0.2", "", "110"));
    list.ColumnClick(5);
    EXPECT_EQ(Addresses(list), (Texts{"10.0.0.2", "10.0.0.1"}));
}

TEST(HostListSort, CompareRowsWithoutSortColumnOrDirectionIsEqual) {
    TSortState none;
    none.Column = -1;
    EXPECT_EQ(THostList::CompareRows(Row("10.0.0.1"), Row("10.0.0.2"), none), 0);
    TSortState noDirection;  // column 0, direction none
    EXPECT_EQ(THostList::CompareRows(Row("10.0.0.1"), Row("10.0.0.2"), noDirection), 0);
}

TEST(HostList, MarksAndPortsGoToTheFirstRowWithTheAddress) {
    THostList list;
    list.Append("10.0.0.5");
    list.Append("10.0.0.1");
    list.Append("10.0.0.1");
    list.ColumnClick(0);  // the address index must follow the sort
    EXPECT_TRUE(list.MarkAliveFirst("10.0.0.1"));
    EXPECT_TRUE(list.AppendPort("10.0.0.1", "21"));
    EXPECT_TRUE(list.AppendPort("10.0.0.1", "22"));
    EXPECT_FALSE(list.MarkAliveFirst("10.0.0.9"));
    EXPECT_FALSE(list.AppendPort("10.0.0.9", "80"));
    const auto rows = list.Rows();
    EXPECT_EQ(rows[0], (Row("10.0.0.1", "", "21,22", true)));
    EXPECT_EQ(rows[1], Row("10.0.0.1"));
    list.Delete(0);
    EXPECT_TRUE(list.MarkAliveFirst("10.0.0.1"));
    EXPECT_TRUE(list.Rows()[0].Alive);
}

TEST(HostList, FillWritesNaOrNsIntoEmptyInfoCellsOnly) {
    THostList list;
    THostRow named = Row("10.0.0.1", "gw", "", true);
    list.Append(named);
    list.Append(Row("10.0.0.2"));
    list.FillEmptyInfoCells();
    const auto rows = list.Rows();
    EXPECT_EQ(rows[0].Cells, (std::array<std::string, 5>{"N/A", "gw", "N/A", "N/A", ""}));
    EXPECT_EQ(rows[1].Cells, (std::array<std::string, 5>{"N/S", "N/S", "N/S", "N/S", ""}));
}

TEST(HostList, RemoveSelectedChoosesTheNextSelection) {
    struct Case {
        size_t rows, removed;
        std::optional<size_t> next;
    } cases[] = {{3, 0, 0}, {3, 1, 1}, {3, 2, 1}, {1, 0, std::nullopt}, {2, 5, std::nullopt}};
    for (const auto& c : cases) {
        THostList list;
        for (size_t i = 0; i < c.rows; ++i) list.Append("10.0.0." + std::to_string(i + 1));
        EXPECT_EQ(list.RemoveSelected(c.removed), c.next) << c.rows << " " << c.removed;
        EXPECT_EQ(list.Count(), c.removed < c.rows ? c.rows - 1 : c.rows);
    }
}

TEST(HostList, WritesOfAnEarlierEpochAreRefused) {
    THostList list;
    const uint64_t old = list.NewEpoch();
    list.Append("10.0.0.1");
    const uint64_t current = list.NewEpoch();
    EXPECT_FALSE(list.AppendInEpoch(Row("10.0.0.2"), old));
    EXPECT_FALSE(list.SetCellInEpoch(0, kHostNameCell, "stale", old));
    EXPECT_TRUE(list.SetCellInEpoch(0, kHostNameCell, "fresh", current));
    EXPECT_FALSE(list.SetCellInEpoch(7, kHostNameCell, "gone", current));
    EXPECT_EQ(list.Rows(), (std::vector<THostRow>{Row("10.0.0.1", "fresh")}));
}

// Every address of a range becomes a row: a /16 must not cost tens of megabytes.
TEST(HostList, ARowOfARangeCostsFewBytes) {
    constexpr size_t kRows = 65536;
    const size_t before = HeapInUse();
    THostList list;
    for (uint32_t i = 0; i < kRows; ++i) list.Append(NumToIPStr(IPStrToNum("10.1.0.0") + i));
    list.MarkAliveFirst("10.1.0.7");
    list.FillEmptyInfoCells();
    const size_t after = HeapInUse();
    if (after <= before) GTEST_SKIP() << "this allocator does not report its use";
    const double perRow = static_cast<double>(after - before) / kRows;
    EXPECT_LE(perRow, 64.0) << "bytes per row";
    EXPECT_EQ(list.Count(), kRows);
    EXPECT_EQ(list.FindFirst("10.1.255.255"), kRows - 1);
}

// Rows keep every text as given: addresses that are not plain dotted texts, names, cells.
TEST(HostList, TextsComeBackAsStored) {
    THostList list;
    const std::vector<THostRow> rows = {
        Row("10.0.0.1", "gw.lan", "21,22", true),
        Row("010.0.0.1"),
        Row("printer", "N/A"),
        Row(" 10.0.0.2"),
        Row("10.0.0.1", "N/S"),
        Row("", "", "", true),
        THostRow{"10.0.0.3", {"N/A", "host", "N/S", "00:1a:2b:3c:4d:5e", "80"}, true}};
    for (const auto& row : rows) list.Append(row);
    EXPECT_EQ(list.Rows(), rows);
    EXPECT_EQ(list.FindFirst("10.0.0.1"), 0u);
    EXPECT_EQ(list.FindFirst("010.0.0.1"), 1u);
    EXPECT_EQ(list.FindFirst("printer"), 2u);
    EXPECT_EQ(list.FindFirst(" 10.0.0.2"), 3u);
    EXPECT_EQ(list.FindFirst("10.0.0.2"), std::nullopt);
    EXPECT_EQ(list.FindFirst(""), 5u);

    THostList copy;
    copy.CopyFrom(list);
    list.SetCell(0, kHostNameCell, "changed");
    list.SetCell(0, kHostNameCell, "");
    list.SetCell(2, kPortCell, "8080");
    EXPECT_EQ(copy.Rows(), rows);
    list.ResetRows();
    for (const auto& row : list.Rows()) EXPECT_EQ(row, Row(row.Address)) << row.Address;
    list.ReplaceWithTexts({"printer", "10.0.0.7"});
    EXPECT_EQ(list.Rows(), (std::vector<THostRow>{Row("printer"), Row("10.0.0.7")}));
    EXPECT_EQ(list.FindFirst("printer"), 0u);
    list.ReplaceWithAddresses({IPStrToNum("10.0.0.9"), IPStrToNum("10.0.0.8")});
    EXPECT_EQ(list.Rows(), (std::vector<THostRow>{Row("10.0.0.9"), Row("10.0.0.8")}));
    EXPECT_EQ(list.FindFirst("10.0.0.8"), 1u);
}

TEST(HostList, RepliesMarkTheFirstRowOrAppendAliveRows) {
    THostList list;
    const uint64_t epoch = list.NewEpoch();
    for (uint32_t i = 0; i < 1000; ++i)
        list.AppendAddressInEpoch(IPStrToNum("10.0.0.0") + i, epoch);
    list.AppendAddressInEpoch(IPStrToNum("10.0.0.5"), epoch);
    EXPECT_TRUE(list.MarkAliveInEpoch("10.0.0.5", false, epoch));
    EXPECT_TRUE(list.MarkAliveInEpoch("10.0.3.231", false, epoch));
    EXPECT_TRUE(list.MarkAliveInEpoch("192.168.0.1", true, epoch));
    EXPECT_FALSE(list.MarkAliveInEpoch("10.0.0.6", false, epoch - 1));
    EXPECT_EQ(list.CountAlive(), 3u);
    EXPECT_TRUE(list.Row(5)->Alive);
    EXPECT_FALSE(list.Row(1000)->Alive) << "the second row of an address stays dead";
    EXPECT_EQ(*list.Row(1001), Row("192.168.0.1", "", "", true));
}

// A host that answered ARP alone is alive, marked so, with the MAC of its answer; a ping
// answer of the same scan wins over the mark. The mark survives copies and goes with a reset.
TEST(HostList, HostsFoundByArpAloneAreMarked) {
    THostList list;
    const uint64_t epoch = list.NewEpoch();
    for (const char* address : {"10.0.0.1", "10.0.0.2"}) {
        list.AppendAddressInEpoch(IPStrToNum(address), epoch);
    }
    EXPECT_TRUE(list.MarkAliveByArpInEpoch("10.0.0.1", false, "02:00:00:00:00:01", epoch));
    EXPECT_TRUE(list.MarkAliveInEpoch("10.0.0.2", false, epoch));
    EXPECT_TRUE(list.MarkAliveByArpInEpoch("10.0.0.2", false, "02:00:00:00:00:02", epoch));
    EXPECT_TRUE(list.MarkAliveByArpInEpoch("10.0.0.3", true, "02:00:00:00:00:03", epoch));
    EXPECT_FALSE(list.MarkAliveByArpInEpoch("10.0.0.1", false, "stale", epoch - 1));
    const auto arpRow = [](const char* address, const char* mac, bool arpOnly) {
        THostRow row{address, {}, true, true, false, arpOnly};
        row.Cells[kMacAddressCell] = mac;
        return row;
    };
    const std::vector<THostRow> expected = {arpRow("10.0.0.1", "02:00:00:00:00:01", true),
                                            arpRow("10.0.0.2", "02:00:00:00:00:02", false),
                                            arpRow("10.0.0.3", "02:00:00:00:00:03", true)};
    EXPECT_EQ(list.Rows(), expected);
    THostList copy;
    copy.CopyFrom(list);
    EXPECT_EQ(copy.Rows(), expected);
    list.ResetRows();
    EXPECT_FALSE(list.Row(0)->ArpOnly);
    EXPECT_TRUE(list.Row(0)->Cells[kMacAddressCell].empty());
}

TEST(AddNewIp, ChecksAndPreset) {
    THostList list;
    std::string lastAdded = "0.0.0.0";
    EXPECT_EQ(NewAddressPreset(lastAdded, "192.168.1.1"), "192.168.1.1");
    EXPECT_EQ(CheckNewAddress(list, "0.0.0.0"), TNewAddressCheck::Ignore);
    EXPECT_EQ(CheckNewAddress(list, "10.0.0.1"), TNewAddressCheck::Accept);
    AddNewAddress(list, "10.0.0.1", lastAdded);
    EXPECT_EQ(CheckNewAddress(list, "10.0.0.1"), TNewAddressCheck::Duplicate);
    EXPECT_EQ(NewAddressPreset(lastAdded, "192.168.1.1"), "10.0.0.1");
    EXPECT_EQ(list.Rows(), (std::vector<THostRow>{Row("10.0.0.1")}));
}

}  // namespace
}  // namespace hsweep
