#include "host_list.h"

#include <algorithm>
#include <numeric>

#include "ip_helpers.h"
#include "text_collation.h"

namespace hsweep {

const std::array<const char*, kColumnCount> kColumnCaptions = {
    "IP Address", "WorkGroup Name", "Host Name", "User", "MAC Address", "Port"};

namespace {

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

// The number of a text that is exactly the dotted form NumToIPStr makes.
std::optional<uint32_t> PlainAddress(const std::string& text) {
    const auto address = ParseDottedAddress(text);
    if (!address || NumToIPStr(*address) != text) return std::nullopt;
    return address;
}

// IPSortKey as a number of the same order: 0 for the empty key (before every address), else
// 1 + the four octets of the key.
uint64_t SortKeyValue(const std::string& text) {
    std::string key = IPSortKey(text);
    if (key.empty()) return 0;
    std::erase(key, ' ');
    return 1 + uint64_t{ParseDottedAddress(key).value_or(0)};
}

uint32_t Spread(uint32_t address) {
    return address * 0x9E3779B1u;
}

}  // namespace

const std::string& THostList::TTexts::Text(uint32_t id) const {
    return own_[id];
}

void THostList::TTexts::Set(uint32_t& id, const std::string& text) {
    uint32_t fixed = kFirstOwnText;
    if (text.empty()) {
        fixed = kEmptyText;
    } else if (text == own_[kNotAvailable]) {
        fixed = kNotAvailable;
    } else if (text == own_[kNotScanned]) {
        fixed = kNotScanned;
    }
    if (fixed < kFirstOwnText) {
        Release(id);
        id = fixed;
        return;
    }
    if (id >= kFirstOwnText) {
        own_[id] = text;
        return;
    }
    if (free_.empty()) {
        id = static_cast<uint32_t>(own_.size());
        own_.push_back(text);
    } else {
        id = free_.back();
        free_.pop_back();
        own_[id] = text;
    }
}

void THostList::TTexts::Release(uint32_t id) {
    if (id < kFirstOwnText) return;
    std::string().swap(own_[id]);
    free_.push_back(id);
}

void THostList::TTexts::Clear() {
    own_.resize(kFirstOwnText);
    own_.shrink_to_fit();
    std::vector<uint32_t>().swap(free_);
}

THostList::TStoredRow THostList::Store(const THostRow& row) {
    TStoredRow stored;
    if (const auto address = PlainAddress(row.Address)) {
        stored.Address = *address;
    } else {
        stored.Numeric = false;
        texts_.Set(stored.Address, row.Address);
    }
    for (int cell = 0; cell < kCellCount; ++cell) texts_.Set(stored.Cells[cell], row.Cells[cell]);
    stored.Alive = row.Alive;
    stored.Probed = row.Probed;
    stored.Waiting = row.Waiting;
    stored.ArpOnly = row.ArpOnly;
    return stored;
}

std::string THostList::AddressText(const TStoredRow& row) const {
    return row.Numeric ? NumToIPStr(row.Address) : texts_.Text(row.Address);
}

THostRow THostList::Load(const TStoredRow& row) const {
    THostRow loaded{AddressText(row), {}, row.Alive, row.Probed, row.Waiting, row.ArpOnly};
    for (int cell = 0; cell < kCellCount; ++cell) loaded.Cells[cell] = texts_.Text(row.Cells[cell]);
    return loaded;
}

void THostList::ReleaseRow(const TStoredRow& row) {
    if (!row.Numeric) texts_.Release(row.Address);
    for (uint32_t id : row.Cells) texts_.Release(id);
}

void THostList::AppendLocked(TStoredRow row) {
    rows_.push_back(row);
    if (indexValid_) IndexLocked(rows_.size() - 1);
}

void THostList::IndexLocked(size_t index) const {
    const TStoredRow& row = rows_[index];
    if (!row.Numeric) {
        firstText_.emplace(texts_.Text(row.Address), static_cast<uint32_t>(index));
        return;
    }
    // Half full at most; growing rebuilds from the rows, which keeps the first row of each.
    if (firstNumeric_.size() < 2 * rows_.size()) {
        RebuildIndexLocked();
        return;
    }
    const size_t mask = firstNumeric_.size() - 1;
    for (size_t slot = Spread(row.Address) & mask;; slot = (slot + 1) & mask) {
        const uint32_t held = firstNumeric_[slot];
        if (held == 0) {
            firstNumeric_[slot] = static_cast<uint32_t>(index + 1);
            return;
        }
        const TStoredRow& other = rows_[held - 1];
        if (other.Address == row.Address) return;  // an earlier row has the address
    }
}

void THostList::RebuildIndexLocked() const {
    size_t slotCount = 16;
    while (slotCount < 2 * rows_.size() + 2) slotCount *= 2;
    firstNumeric_.assign(slotCount, 0);
    firstText_.clear();
    indexValid_ = true;
    for (size_t i = 0; i < rows_.size(); ++i) IndexLocked(i);
}

void THostList::InvalidateIndexLocked() {
    indexValid_ = false;
    std::vector<uint32_t>().swap(firstNumeric_);
    firstText_.clear();
}

std::optional<size_t> THostList::FindFirstLocked(const std::string& address) const {
    if (!indexValid_) RebuildIndexLocked();
    if (const auto number = PlainAddress(address)) {
        if (firstNumeric_.empty()) return std::nullopt;
        const size_t mask = firstNumeric_.size() - 1;
        for (size_t slot = Spread(*number) & mask;; slot = (slot + 1) & mask) {
            const uint32_t held = firstNumeric_[slot];
            if (held == 0) return std::nullopt;
            if (rows_[held - 1].Address == *number) return held - 1;
        }
    }
    const auto found = firstText_.find(address);
    if (found == firstText_.end()) return std::nullopt;
    return found->second;
}

size_t THostList::Count() const {
    std::lock_guard lock(guard_);
    return rows_.size();
}

std::optional<THostRow> THostList::Row(size_t index) const {
    std::lock_guard lock(guard_);
    if (index >= rows_.size()) return std::nullopt;
    return Load(rows_[index]);
}

std::vector<THostRow> THostList::Rows() const {
    std::lock_guard lock(guard_);
    std::vector<THostRow> rows;
    rows.reserve(rows_.size());
    for (const auto& row : rows_) rows.push_back(Load(row));
    return rows;
}

void THostList::ForEach(const std::function<void(const THostRow&)>& visit) const {
    std::lock_guard lock(guard_);
    for (const auto& row : rows_) visit(Load(row));
}

void THostList::Replace(std::vector<THostRow> rows) {
    {
        std::lock_guard lock(guard_);
        rows_.clear();
        texts_.Clear();
        InvalidateIndexLocked();
        rows_.reserve(rows.size());
        for (const auto& row : rows) rows_.push_back(Store(row));
        rows_.shrink_to_fit();
    }
    Notify();
}

void THostList::ReplaceWithAddresses(const std::vector<uint32_t>& addresses) {
    {
        std::lock_guard lock(guard_);
        rows_.clear();
        texts_.Clear();
        InvalidateIndexLocked();
        rows_.reserve(addresses.size());
        for (uint32_t address : addresses) rows_.push_back(TStoredRow{address, {}, false, true});
        rows_.shrink_to_fit();
    }
    Notify();
}

void THostList::ReplaceWithTexts(const std::vector<std::string>& addresses) {
    {
        std::lock_guard lock(guard_);
        rows_.clear();
        texts_.Clear();
        InvalidateIndexLocked();
        rows_.reserve(addresses.size());
        for (const auto& address : addresses) rows_.push_back(Store(THostRow{address, {}, false}));
        rows_.shrink_to_fit();
    }
    Notify();
}

void THostList::CopyFrom(const THostList& other) {
    if (&other == this) return;
    {
        std::scoped_lock lock(guard_, other.guard_);
        rows_ = other.rows_;
        texts_ = other.texts_;
        InvalidateIndexLocked();
    }
    Notify();
}

void THostList::Reserve(size_t rows) {
    std::lock_guard lock(guard_);
    rows_.reserve(rows);
}

void THostList::Append(THostRow row) {
    {
        std::lock_guard lock(guard_);
        AppendLocked(Store(row));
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
        AppendLocked(Store(row));
    }
    Notify();
    return true;
}

bool THostList::AppendAddressInEpoch(uint32_t address, uint64_t epoch) {
    {
        std::lock_guard lock(guard_);
        if (epoch != epoch_) return false;
        AppendLocked(TStoredRow{address, {}, false, true, false, true});
    }
    Notify();
    return true;
}

bool THostList::MarkWaitingInEpoch(size_t index, const std::string& address, uint64_t epoch) {
    {
        std::lock_guard lock(guard_);
        if (epoch != epoch_ || index >= rows_.size()) return false;
        TStoredRow& row = rows_[index];
        if (row.Probed || row.Alive || AddressText(row) != address) return false;
        row.Waiting = true;
    }
    Notify();
    return true;
}

bool THostList::MarkProbedInEpoch(size_t index, const std::string& address, uint64_t epoch) {
    {
        std::lock_guard lock(guard_);
        if (epoch != epoch_ || index >= rows_.size()) return false;
        TStoredRow& row = rows_[index];
        if (row.Probed || AddressText(row) != address) return false;
        row.Probed = true;
        row.Waiting = false;
    }
    Notify();
    return true;
}

bool THostList::MarkUnansweredInEpoch(const std::string& address, uint64_t epoch) {
    {
        std::lock_guard lock(guard_);
        if (epoch != epoch_) return false;
        const auto index = FindFirstLocked(address);
        if (!index) return false;
        TStoredRow& row = rows_[*index];
        row.Waiting = false;
        row.Probed = true;
    }
    Notify();
    return true;
}

std::optional<size_t> THostList::MarkAliveLocked(const std::string& address, bool append) {
    if (append) AppendLocked(Store(THostRow{address, {}, true, true}));
    const auto index = FindFirstLocked(address);
    if (index) {
        rows_[*index].Alive = rows_[*index].Probed = true;
        rows_[*index].Waiting = false;
    }
    return index;
}

bool THostList::MarkAliveInEpoch(const std::string& address, bool append, uint64_t epoch) {
    {
        std::lock_guard lock(guard_);
        if (epoch != epoch_) return false;
        if (const auto index = MarkAliveLocked(address, append)) rows_[*index].ArpOnly = false;
    }
    Notify();
    return true;
}

bool THostList::MarkAliveByArpInEpoch(const std::string& address, bool append,
                                      const std::string& mac, uint64_t epoch) {
    {
        std::lock_guard lock(guard_);
        if (epoch != epoch_) return false;
        const auto alreadyAlive = FindFirstLocked(address);
        const bool answeredPing = alreadyAlive && rows_[*alreadyAlive].Alive;
        if (const auto index = MarkAliveLocked(address, append && !alreadyAlive)) {
            TStoredRow& row = rows_[*index];
            if (!answeredPing) row.ArpOnly = true;
            if (!mac.empty()) texts_.Set(row.Cells[kMacAddressCell], mac);
        }
    }
    Notify();
    return true;
}

bool THostList::SetCellInEpoch(size_t index, int cell, const std::string& text, uint64_t epoch) {
    {
        std::lock_guard lock(guard_);
        if (epoch != epoch_ || index >= rows_.size()) return false;
        texts_.Set(rows_[index].Cells.at(cell), text);
    }
    Notify();
    return true;
}

std::optional<size_t> THostList::FindFirst(const std::string& address) const {
    std::lock_guard lock(guard_);
    return FindFirstLocked(address);
}

bool THostList::MarkAliveFirst(const std::string& address) {
    {
        std::lock_guard lock(guard_);
        const auto index = FindFirstLocked(address);
        if (!index) return false;
        rows_[*index].Alive = rows_[*index].Probed = true;
    }
    Notify();
    return true;
}

bool THostList::SetCell(size_t index, int cell, const std::string& text) {
    {
        std::lock_guard lock(guard_);
        if (index >= rows_.size()) return false;
        texts_.Set(rows_[index].Cells.at(cell), text);
    }
    Notify();
    return true;
}

bool THostList::AppendPort(const std::string& address, const std::string& port) {
    {
        std::lock_guard lock(guard_);
        const auto index = FindFirstLocked(address);
        if (!index) return false;
        uint32_t& cell = rows_[*index].Cells[kPortCell];
        const std::string& now = texts_.Text(cell);
        texts_.Set(cell, now.empty() ? port : now + "," + port);
    }
    Notify();
    return true;
}

void THostList::FillEmptyInfoCells() {
    {
        std::lock_guard lock(guard_);
        for (auto& row : rows_) {
            for (int cell = kWorkGroupCell; cell <= kMacAddressCell; ++cell) {
                if (row.Cells[cell] == kEmptyText)
                    row.Cells[cell] = row.Alive ? kNotAvailable : kNotScanned;
            }
        }
    }
    Notify();
}

void THostList::ResetRows() {
    {
        std::lock_guard lock(guard_);
        for (auto& row : rows_) {
            for (uint32_t& id : row.Cells) {
                texts_.Release(id);
                id = kEmptyText;
            }
            row.Alive = false;
            row.Probed = false;
            row.Waiting = false;
            row.ArpOnly = false;
        }
    }
    Notify();
}

size_t THostList::CountAlive() const {
    std::lock_guard lock(guard_);
    return std::count_if(rows_.begin(), rows_.end(), [](const TStoredRow& r) { return r.Alive; });
}

void THostList::Delete(size_t index) {
    {
        std::lock_guard lock(guard_);
        if (index >= rows_.size()) return;
        ReleaseRow(rows_[index]);
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
        InvalidateIndexLocked();
    }
    Notify();
}

std::optional<size_t> THostList::RemoveSelected(size_t index) {
    std::optional<size_t> next;
    {
        std::lock_guard lock(guard_);
        if (index >= rows_.size()) return std::nullopt;
        ReleaseRow(rows_[index]);
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
        InvalidateIndexLocked();
        if (!rows_.empty()) next = std::min(index, rows_.size() - 1);
    }
    Notify();
    return next;
}

void THostList::Clear() {
    {
        std::lock_guard lock(guard_);
        std::vector<TStoredRow>().swap(rows_);
        texts_.Clear();
        InvalidateIndexLocked();
        indexValid_ = true;
    }
    Notify();
}

void THostList::RemoveDeadRows() {
    {
        std::lock_guard lock(guard_);
        std::erase_if(rows_, [this](const TStoredRow& row) {
            if (!row.Alive) ReleaseRow(row);
            return !row.Alive;
        });
        InvalidateIndexLocked();
    }
    Notify();
}

TSortState THostList::SortState() const {
    std::lock_guard lock(guard_);
    return sort_;
}

void THostList::ResetSortState() {
    {
        std::lock_guard lock(guard_);
        sort_ = TSortState{};
    }
    // The header marks go with the order they showed.
    Notify();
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
    std::vector<uint32_t> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    if (state.Column == 0) {
        // Keys are made once per row rather than once per comparison; a plain dotted address
        // is its own key.
        std::vector<uint64_t> keys(rows_.size());
        for (size_t i = 0; i < rows_.size(); ++i) {
            const TStoredRow& row = rows_[i];
            keys[i] =
                row.Numeric ? 1 + uint64_t{row.Address} : SortKeyValue(texts_.Text(row.Address));
        }
        const bool descending = state.Directions[0] == TSortDirection::Descending;
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            return descending ? keys[b] < keys[a] : keys[a] < keys[b];
        });
    } else {
        const TCollationOrder collation = UserCollationOrder();
        const int cell = state.Column - 1;
        const TSortDirection direction = state.Directions[state.Column];
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const std::string& left = texts_.Text(rows_[a].Cells[cell]);
            const std::string& right = texts_.Text(rows_[b].Cells[cell]);
            return Directed(CompareCaseless(left, right, collation), direction) < 0;
        });
    }
    std::vector<TStoredRow> sorted;
    sorted.reserve(rows_.size());
    for (uint32_t i : order) sorted.push_back(rows_[i]);
    rows_.swap(sorted);
    InvalidateIndexLocked();
}

int THostList::CompareRows(const THostRow& a, const THostRow& b, const TSortState& state) {
    const int column = state.Column;
    if (column < 0 || column >= kColumnCount) return 0;
    // Address keys hold only digits, blanks and dots: plain order is the octets' numeric
    // order, whatever the locale's collation would make of the blanks.
    const int result = column == 0 ? IPSortKey(a.Address).compare(IPSortKey(b.Address))
                                   : CompareCaseless(a.Cells[column - 1], b.Cells[column - 1]);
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
