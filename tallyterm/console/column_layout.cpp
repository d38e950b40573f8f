#include "column_layout.h"

#include <algorithm>

#include "codepage.h"

namespace Console {

namespace {

constexpr std::size_t kGap = 2;
constexpr char kCutMark = '~';  // a code page 850 console has no ellipsis

std::size_t Shown(const std::string& text) {
    return tally::codepage::TerminalWidth(text);
}

// `text` cut to at most `limit` characters shown, the last of them the cut mark.
std::string Cut(const std::string& text, std::size_t limit) {
    std::string kept;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters + 1 < limit; ++characters) {
        const std::size_t length =
            tally::codepage::Utf8SequenceLength(std::string_view(text).substr(i), nullptr);
        const std::size_t step = length > 0 ? length : 1;
        kept.append(text, i, step);
        i += step;
    }
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + kCutMark;
}

}  // namespace

ColumnLayout LayOutInColumns(const std::vector<std::string>& cells, std::size_t width,
                             std::size_t max_rows) {
    ColumnLayout layout;
    if (cells.empty()) return layout;
    const std::size_t n = cells.size();
    const std::size_t rows = std::min(n, std::max<std::size_t>(1, max_rows));
    const std::size_t columns = (n + rows - 1) / rows;
    const std::size_t used_rows = (n + columns - 1) / columns;  // no column left empty
    layout.columns = columns;

    std::vector<std::size_t> natural(columns, 0);
    for (std::size_t i = 0; i < n; ++i) {
        natural[i / used_rows] = std::max(natural[i / used_rows], Shown(cells[i]));
    }
    const auto total = [&](std::size_t limit) {
        std::size_t sum = kGap * (columns - 1);
        for (std::size_t w : natural) sum += std::min(w, limit);
        return sum;
    };
    std::size_t limit = *std::max_element(natural.begin(), natural.end());
    // The widest columns give way first, down to a mark and one character.
    while (limit > 2 && total(limit) > width) --limit;

    std::vector<std::string> shown(cells);
    std::vector<std::size_t> column_width(columns, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (Shown(shown[i]) > limit) {
            shown[i] = Cut(shown[i], limit);
            layout.cut = true;
        }
        column_width[i / used_rows] = std::max(column_width[i / used_rows], Shown(shown[i]));
    }
    for (std::size_t r = 0; r < used_rows; ++r) {
        std::string row;
        for (std::size_t c = 0; c < columns; ++c) {
            const std::size_t i = c * used_rows + r;
            if (i >= n) break;
            if (c > 0) {
                const std::size_t previous = Shown(shown[i - used_rows]);
                row.append(column_width[c - 1] - previous + kGap, ' ');
            }
            row += shown[i];
        }
        layout.rows.push_back(row);
    }
    return layout;
}

}  // namespace Console
