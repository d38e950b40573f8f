#include "host_list.h"

#include <gtest/gtest.h>

#include "add_new_ip.h"

namespace hsweep {
namespace {

THostRow Row(const std::string& address, const std::string& hostName = "",
             const std::string& port = "", bool alive = false) {
    THostRow row{address, {}, alive};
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
