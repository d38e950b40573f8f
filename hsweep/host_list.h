// The result list of a scan: rows of an address, five text cells and an alive mark, with the
// sort state of the list's columns. One mutex guards every change and every read, so the
// controller thread and the workers may use it at the same time; methods that hand out rows
// return copies.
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
    // A scan starts a new epoch; its threads write with the epoch they were started in, so a
    // thread of an earlier scan that is still winding down never writes into the new results.
    uint64_t NewEpoch();
    bool AppendInEpoch(THostRow row, uint64_t epoch);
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
    // Empties every cell and clears every alive mark, keeping the rows (custom list rescans).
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
    std::optional<size_t> FindFirstLocked(const std::string& address) const;
    void Notify();
    void SortLocked();

    mutable std::mutex guard_;
    std::vector<THostRow> rows_;
    TSortState sort_;
    // First row of each address; rebuilt lazily after deletions and sorts so that marking a
    // host alive costs no walk over a long list.
    mutable std::unordered_map<std::string, size_t> firstRow_;
    mutable bool firstRowValid_ = true;
    std::function<void()> listener_;
    uint64_t epoch_ = 0;
};

}  // namespace hsweep
