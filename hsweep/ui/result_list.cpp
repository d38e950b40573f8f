#include "result_list.h"

#include <algorithm>

namespace hsweep::ui {

const std::array<TColumnInfo, kColumnCount>& Columns() {
    static const std::array<TColumnInfo, kColumnCount> columns = {{
        {kColumnCaptions[0], 110, false},
        {kColumnCaptions[1], 0, true},
        {kColumnCaptions[2], 100, false},
        {kColumnCaptions[3], 0, true},
        {kColumnCaptions[4], 120, false},
        {kColumnCaptions[5], 100, false},
    }};
    return columns;
}

TRowMark MarkOf(const THostRow& row, bool scanRunning) {
    if (row.Alive) return row.ArpOnly ? TRowMark::AliveArp : TRowMark::Alive;
    if (row.Probed) return TRowMark::Dead;
    if (row.Waiting && scanRunning) return TRowMark::Waiting;
    return TRowMark::NotScanned;
}

const char* MarkText(TRowMark mark) {
    switch (mark) {
        case TRowMark::Alive:
            return "alive";
        case TRowMark::AliveArp:
            return "alive (ARP)";
        case TRowMark::Dead:
            return "-";
        case TRowMark::Waiting:
            return "waiting";
        case TRowMark::NotScanned:
            break;
    }
    return "not scanned";
}

std::vector<size_t> ShownRows(const THostList& list, bool scanRunning) {
    std::vector<size_t> shown;
    size_t index = 0;
    list.ForEach([&](const THostRow& row) {
        if (MarkOf(row, scanRunning) != TRowMark::Dead) shown.push_back(index);
        ++index;
    });
    return shown;
}

std::array<std::vector<std::string>, kColumnCount> WidestTexts(const THostList& list, size_t keep) {
    std::array<std::vector<std::string>, kColumnCount> widest;
    const auto consider = [keep](std::vector<std::string>& texts, const std::string& text) {
        if (text.empty()) return;
        if (texts.size() == keep && texts.back().size() >= text.size()) return;
        if (std::find(texts.begin(), texts.end(), text) != texts.end()) return;
        const auto at = std::find_if(texts.begin(), texts.end(),
                                     [&](const std::string& t) { return t.size() < text.size(); });
        texts.insert(at, text);
        if (texts.size() > keep) texts.pop_back();
    };
    list.ForEach([&](const THostRow& row) {
        consider(widest[0], row.Address);
        for (int cell = 0; cell < kCellCount; ++cell) consider(widest[cell + 1], row.Cells[cell]);
    });
    return widest;
}

std::optional<size_t> SelectionAfterRemoval(size_t removed, size_t countAfter) {
    if (countAfter == 0) return std::nullopt;
    return std::min(removed, countAfter - 1);
}

}  // namespace hsweep::ui
