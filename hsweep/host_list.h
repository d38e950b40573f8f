// The result list of a scan: rows of an address, five text cells and an alive mark, with the
// sort state of the list's columns. One mutex guards every change and every read, so the
// controller thread and the workers may use it at the same time; methods that hand out rows
// return copies (THostRow, plain texts).
//
// A range of a million addresses makes a million rows, nearly all of them a dotted address,
// empty cells or "N/A"/"N/S". So a row is kept in 28 bytes: the address as its number when
// its text is the plain dotted form, and each cell as a small number that stands for "",
// "N/A", "N/S" or a text of its own kept beside the rows. With the index that finds the
// first row of an address, a row of a range costs about 40 bytes instead of several hundred.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace hsweep {

enum TCell { kWorkGroupCell = 0, kHostNameCell, kUserCell, kMacAddressCell, kPortCell };
constexpr int kCellCount = 5;
constexpr int kColumnCount = 6;  // "IP Address" and the five cells

// Captions in column order; column 0 is the address.
extern const std::array<const char*, kColumnCount> kColumnCaptions;

struct THostRow {
    std::string Address;
    std::array<std::string, kCellCount> Cells;
    bool Alive = false;
    // The current scan has asked the host and had no answer within the time-out (or settled
    // it without a request, as ".0" and "255" addresses). A row that is neither alive nor
    // probed has not been scanned yet: it is not shown as dead.
    bool Probed = false;
    // The current scan's request to the host is out. A stop that cuts it short leaves the
    // mark: the row was not scanned, and is not dead.
    bool Waiting = false;
    // Alive through its answer to ARP discovery alone: the host drops ping.
    bool ArpOnly = false;

    bool operator==(const THostRow&) const = default;
};

enum class TSortDirection { None = 0, Ascending = 1, Descending = 2 };

struct TSortState {
    int Column = 0;  // -1 for none
    std::array<TSortDirection, kColumnCount> Directions{};
};

class THostList {
  public:
    size_t Count() const;
    std::optional<THostRow> Row(size_t index) const;
    std::vector<THostRow> Rows() const;
    void Replace(std::vector<THostRow> rows);

    void Append(THostRow row);
    // Replaces the rows by one row per address (not alive, empty cells), in that order.
    void ReplaceWithAddresses(const std::vector<uint32_t>& addresses);
    void ReplaceWithTexts(const std::vector<std::string>& addresses);
    // Replaces the rows by copies of other's (the snapshot and back); the sort state stays.
    void CopyFrom(const THostList& other);
    // Room for this many rows, made at once (a range whose every address gets a row).
    void Reserve(size_t rows);
    // Visits every row in order under the guard; visit must not call back into the list.
    void ForEach(const std::function<void(const THostRow&)>& visit) const;
    // A scan starts a new epoch; its threads write with the epoch they were started in, so a
    // thread of an earlier scan that is still winding down never writes into the new results.
    uint64_t NewEpoch();
    bool AppendInEpoch(THostRow row, uint64_t epoch);
    // A new row with address's dotted text, not alive, empty cells; waiting, since its
    // request goes out at once.
    bool AppendAddressInEpoch(uint32_t address, uint64_t epoch);
    // Marks the row at index waiting (its request goes out) or probed (asked, no answer in
    // time), when it still holds that address (rows may have been removed meanwhile).
    bool MarkWaitingInEpoch(size_t index, const std::string& address, uint64_t epoch);
    bool MarkProbedInEpoch(size_t index, const std::string& address, uint64_t epoch);
    // The first row with that address was asked and did not answer in time.
    bool MarkUnansweredInEpoch(const std::string& address, uint64_t epoch);
    // What a reply does: appends an alive row with the text first when append is set, then
    // marks the first row of that text alive; both in one step. False when the epoch is over.
    bool MarkAliveInEpoch(const std::string& address, bool append, uint64_t epoch);
    // The same for a host that answered ARP but not ping: the row is alive, marked as found by
    // ARP only (unless a ping answer marked it alive already), with mac in its MAC cell.
    bool MarkAliveByArpInEpoch(const std::string& address, bool append, const std::string& mac,
                               uint64_t epoch);
    bool SetCellInEpoch(size_t index, int cell, const std::string& text, uint64_t epoch);
    void Append(const std::string& address) { Append(THostRow{address, {}, false}); }
    // Index of the first row whose Address equals the text exactly.
    std::optional<size_t> FindFirst(const std::string& address) const;
    // Marks the first row with that address alive; false when there is none.
    bool MarkAliveFirst(const std::string& address);
    // False when the index is no longer below the row count.
    bool SetCell(size_t index, int cell, const std::string& text);
    // Appends a port to the "Port" cell of the first row with that address: "21", then "21,22".
    bool AppendPort(const std::string& address, const std::string& port);
    // Writes "N/A" (alive row) or "N/S" (dead row) into every empty one of cells 0 to 3.
    void FillEmptyInfoCells();
    // Empties every cell and clears every alive, probed and waiting mark, keeping the rows (custom
    // list rescans).
    void ResetRows();
    size_t CountAlive() const;

    void Delete(size_t index);
    // Removes the row at index and returns the row to select next (nullopt: none left).
    std::optional<size_t> RemoveSelected(size_t index);
    void Clear();
    void RemoveDeadRows();

    // Sorting (column 0 by IPSortKey, the others as text).
    TSortState SortState() const;
    void ResetSortState();
    // A click on a column header: first click ascending, next click toggles, a column clicked
    // again after another one takes back its stored direction.
    void ColumnClick(int column);
    // Sorts by column 0 ascending and records that, as the end of the ping phase does.
    void SortByAddress();
    // Negative, zero or positive, for the given sort state.
    static int CompareRows(const THostRow& a, const THostRow& b, const TSortState& state);

    // Called after every change, on the thread that made it, outside the guard.
    void SetChangeListener(std::function<void()> listener);

  private:
    // Text numbers of the cells and of addresses that are not plain dotted texts.
    static constexpr uint32_t kEmptyText = 0, kNotAvailable = 1, kNotScanned = 2, kFirstOwnText = 3;
    struct TStoredRow {
        uint32_t Address = 0;  // the number of a plain dotted address, else a text number
        std::array<uint32_t, kCellCount> Cells{};
        bool Alive = false;
        bool Numeric = true;
        bool Probed = false;
        bool Waiting = false;
        bool ArpOnly = false;
    };
    // The texts of rows: numbers below kFirstOwnText stand for fixed texts, the others each
    // belong to exactly one cell or address and are given back when it changes or goes.
    class TTexts {
      public:
        const std::string& Text(uint32_t id) const;
        // Stores text in the cell or address that holds id now.
        void Set(uint32_t& id, const std::string& text);
        void Release(uint32_t id);
        void Clear();

      private:
        std::vector<std::string> own_{"", "N/A", "N/S"};
        std::vector<uint32_t> free_;
    };

    TStoredRow Store(const THostRow& row);
    THostRow Load(const TStoredRow& row) const;
    std::string AddressText(const TStoredRow& row) const;
    void ReleaseRow(const TStoredRow& row);
    void AppendLocked(TStoredRow row);
    // The first row of address, alive; nullopt when there is none.
    std::optional<size_t> MarkAliveLocked(const std::string& address, bool append);
    std::optional<size_t> FindFirstLocked(const std::string& address) const;
    void IndexLocked(size_t index) const;
    void RebuildIndexLocked() const;
    void InvalidateIndexLocked();
    void Notify();
    void SortLocked();

    mutable std::mutex guard_;
    std::vector<TStoredRow> rows_;
    TTexts texts_;
    TSortState sort_;
    // First row of each address, rebuilt lazily after deletions and sorts so that marking a
    // host alive costs no walk over a long list: an open-addressing table of row index + 1
    // for plain dotted addresses, a map for the other texts (names in custom lists).
    mutable std::vector<uint32_t> firstNumeric_;
    mutable std::unordered_map<std::string, uint32_t> firstText_;
    mutable bool indexValid_ = true;
    std::function<void()> listener_;
    uint64_t epoch_ = 0;
};

}  // namespace hsweep
