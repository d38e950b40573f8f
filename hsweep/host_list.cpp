#include "host_list.h"

#include <QCollator>
#include <QString>
#include <algorithm>

#include "ip_helpers.h"

namespace hsweep {

const std::array<const char*, kColumnCount> kColumnCaptions = {
    "IP Address", "WorkGroup Name", "Host Name", "User", "MAC Address", "Port"};

namespace {

// The user's locale, case-insensitive, as the list's text columns sort.
QCollator TextCollator() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

int CompareText(const QCollator& collator, const std::string& a, const std::string& b) {
    return collator.compare(QString::fromUtf8(a), QString::fromUtf8(b));
}

int Directed(int result, TSortDirection direction) {
    switch (direction) {
        case TSortDirection::Ascending:
            return result;
        case TSortDirection::Descending:
            return -result;
        default:
            return 0;
    }
}

}  // namespace

size_t THostList::Count() const {
    std::lock_guard lock(guard_);
    return rows_.size();
}

std::optional<THostRow> THostList::Row(size_t index) const {
    std::lock_guard lock(guard_);
    if (index >= rows_.size()) return std::nullopt;
    return rows_[index];
}

std::vector<THostRow> THostList::Rows() const {
    std::lock_guard lock(guard_);
    return rows_;
}

void THostList::Replace(std::vector<THostRow> rows) {
    {
        std::lock_guard lock(guard_);
        rows_ = std::move(rows);
        firstRowValid_ = false;
    }
    Notify();
}

void THostList::Append(THostRow row) {
    {
        std::lock_guard lock(guard_);
        if (firstRowValid_) firstRow_.emplace(row.Address, rows_.size());
        rows_.push_back(std::move(row));
    }
    Notify();
}

uint64_t THostList::NewEpoch() {
    std::lock_guard lock(guard_);
    return ++epoch_;
}

bool THostList::AppendInEpoch(THostRow row, uint64_t epoch) {
    {
        std::lock_guard lock(guard_);
        if (epoch != epoch_) return false;
        if (firstRowValid_) firstRow_.emplace(row.Address, rows_.size());
        rows_.push_back(std::move(row));
    }
    Notify();
    return true;
}

bool THostList::SetCellInEpoch(size_t index, int cell, const std::string& text, uint64_t epoch) {
    {
        std::lock_guard lock(guard_);
        if (epoch != epoch_ || index >= rows_.size()) return false;
        rows_[index].Cells.at(cell) = text;
    }
    Notify();
    return true;
}

std::optional<size_t> THostList::FindFirst(const std::string& address) const {
    std::lock_guard lock(guard_);
    return FindFirstLocked(address);
}

std::optional<size_t> THostList::FindFirstLocked(const std::string& address) const {
    if (!firstRowValid_) {
        firstRow_.clear();
        for (size_t i = 0; i < rows_.size(); ++i) firstRow_.emplace(rows_[i].Address, i);
        firstRowValid_ = true;
    }
    const auto found = firstRow_.find(address);
    if (found == firstRow_.end()) return std::nullopt;
    return found->second;
}

bool THostList::MarkAliveFirst(const std::string& address) {
    {
        std::lock_guard lock(guard_);
        const auto index = FindFirstLocked(address);
        if (!index) return false;
        rows_[*index].Alive = true;
    }
    Notify();
    return true;
}

bool THostList::SetCell(size_t index, int cell, const std::string& text) {
    {
        std::lock_guard lock(guard_);
        if (index >= rows_.size()) return false;
        rows_[index].Cells.at(cell) = text;
    }
    Notify();
    return true;
}

bool THostList::AppendPort(const std::string& address, const std::string& port) {
    {
        std::lock_guard lock(guard_);
        const auto index = FindFirstLocked(address);
        if (!index) return false;
        std::string& cell = rows_[*index].Cells[kPortCell];
        cell += cell.empty() ? port : "," + port;
    }
    Notify();
    return true;
}

void THostList::FillEmptyInfoCells() {
    {
        std::lock_guard lock(guard_);
        for (auto& row : rows_) {
            for (int cell = kWorkGroupCell; cell <= kMacAddressCell; ++cell) {
                if (row.Cells[cell].empty()) row.Cells[cell] = row.Alive ? "N/A" : "N/S";
            }
        }
    }
    Notify();
}

void THostList::ResetRows() {
    {
        std::lock_guard lock(guard_);
        for (auto& row : rows_) row = THostRow{row.Address, {}, false};
    }
    Notify();
}

size_t THostList::CountAlive() const {
    std::lock_guard lock(guard_);
    return std::count_if(rows_.begin(), rows_.end(), [](const THostRow& r) { return r.Alive; });
}

void THostList::Delete(size_t index) {
    {
        std::lock_guard lock(guard_);
        if (index >= rows_.size()) return;
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
        firstRowValid_ = false;
    }
    Notify();
}

std::optional<size_t> THostList::RemoveSelected(size_t index) {
    std::optional<size_t> next;
    {
        std::lock_guard lock(guard_);
        if (index >= rows_.size()) return std::nullopt;
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
        firstRowValid_ = false;
        if (!rows_.empty()) next = std::min(index, rows_.size() - 1);
    }
    Notify();
    return next;
}

void THostList::Clear() {
    {
        std::lock_guard lock(guard_);
        rows_.clear();
        firstRow_.clear();
        firstRowValid_ = true;
    }
    Notify();
}

void THostList::RemoveDeadRows() {
    {
        std::lock_guard lock(guard_);
        std::erase_if(rows_, [](const THostRow& row) { return !row.Alive; });
        firstRowValid_ = false;
    }
    Notify();
}

TSortState THostList::SortState() const {
    std::lock_guard lock(guard_);
    return sort_;
}

void THostList::ResetSortState() {
    std::lock_guard lock(guard_);
    sort_ = TSortState{};
}

void THostList::ColumnClick(int column) {
    if (column < 0 || column >= kColumnCount) return;
    {
        std::lock_guard lock(guard_);
        TSortDirection& direction = sort_.Directions[column];
        if (column == sort_.Column) {
            direction = direction == TSortDirection::Ascending ? TSortDirection::Descending
                                                               : TSortDirection::Ascending;
        } else if (direction == TSortDirection::None) {
            direction = TSortDirection::Ascending;
        }
        sort_.Column = column;
        SortLocked();
    }
    Notify();
}

void THostList::SortByAddress() {
    {
        std::lock_guard lock(guard_);
        sort_.Column = 0;
        sort_.Directions[0] = TSortDirection::Ascending;
        SortLocked();
    }
    Notify();
}

void THostList::SortLocked() {
    const TSortState state = sort_;
    if (state.Column == 0) {
        // Address keys are made once per row rather than once per comparison.
        std::vector<std::pair<std::string, THostRow>> keyed;
        keyed.reserve(rows_.size());
        for (auto& row : rows_) keyed.emplace_back(IPSortKey(row.Address), std::move(row));
        const bool descending = state.Directions[0] == TSortDirection::Descending;
        std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
            return descending ? b.first < a.first : a.first < b.first;
        });
        for (size_t i = 0; i < keyed.size(); ++i) rows_[i] = std::move(keyed[i].second);
    } else {
        const QCollator collator = TextCollator();
        const int cell = state.Column - 1;
        const TSortDirection direction = state.Directions[state.Column];
        std::stable_sort(rows_.begin(), rows_.end(), [&](const auto& a, const auto& b) {
            return Directed(CompareText(collator, a.Cells[cell], b.Cells[cell]), direction) < 0;
        });
    }
    firstRowValid_ = false;
}

int THostList::CompareRows(const THostRow& a, const THostRow& b, const TSortState& state) {
    const int column = state.Column;
    if (column < 0 || column >= kColumnCount) return 0;
    // Address keys hold only digits, blanks and dots: plain order is the octets' numeric
    // order, whatever the locale's collation would make of the blanks.
    const int result = column == 0
                           ? IPSortKey(a.Address).compare(IPSortKey(b.Address))
                           : CompareText(TextCollator(), a.Cells[column - 1], b.Cells[column - 1]);
    return Directed(result, state.Directions[column]);
}

void THostList::SetChangeListener(std::function<void()> listener) {
    std::lock_guard lock(guard_);
    listener_ = std::move(listener);
}

void THostList::Notify() {
    std::function<void()> listener;
    {
        std::lock_guard lock(guard_);
        listener = listener_;
    }
    if (listener) listener();
}

}  // namespace hsweep
