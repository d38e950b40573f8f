// A list laid out in columns that read downwards, to fit a window: the document-type list of
// the newer printers has more entries than a 24-row screen has rows.
#ifndef TALLYTERM_CONSOLE_COLUMN_LAYOUT_H
#define TALLYTERM_CONSOLE_COLUMN_LAYOUT_H

#include <cstddef>
#include <string>
#include <vector>

namespace Console {

struct ColumnLayout {
    std::vector<std::string> rows;  // without trailing blanks
    std::size_t columns = 0;
    bool cut = false;  // some cell had to be cut to fit the width
};

// Lays `cells` out down then across, in as few columns as keep the rows within `max_rows`
// (at least one row), each column as wide as its widest cell, two blanks between columns.
// When the columns together are wider than `width`, the widest are cut to one common limit:
// a cut cell keeps its start and ends in "~". Widths count characters shown (a UTF-8 sequence
// of the sources is one; every other byte is one).
ColumnLayout LayOutInColumns(const std::vector<std::string>& cells, std::size_t width,
                             std::size_t max_rows);

}  // namespace Console

#endif
