// Lists laid out in columns that read downwards, fitted to a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/column_layout.h"

namespace {

TEST(ColumnLayout, FitsRowsAndWidth) {
    struct Case {
        const char* name;
        std::vector<std::string> cells;
        std::size_t width, max_rows;
        std::vector<std::string> rows;
        bool cut;
    } cases[] = {
        {"one column while the rows allow", {"a", "b", "c"}, 10, 5, {"a", "b", "c"}, false},
        {"down then across", {"1", "2", "3", "4", "5"}, 20, 2, {"1  3  5", "2  4"}, false},
        {"no column left empty", {"1", "2", "3", "4", "5"}, 20, 4, {"1  4", "2  5", "3"}, false},
        {"padded by characters shown",
         {"\xc3\xb1"
          "and\xc3\xba",
          "b", "c", "d"},
         20,
         2,
         {"\xc3\xb1"
          "and\xc3\xba"
          "  c",
          "b      d"},
         false},
        {"the widest column gives way, cut with a mark",
         {"aaaaaaaaaa", "b", "ccc", "d"},
         8,
         2,
         {"aa~  ccc", "b    d"},
         true},
        {"a cut keeps characters whole",
         {"\xc3\xb1\xc3\xb1\xc3\xb1\xc3\xb1"},
         3,
         1,
         {"\xc3\xb1\xc3\xb1~"},
         true},
        {"no blank before the mark", {"ab cd"}, 4, 1, {"ab~"}, true},
        {"zero rows asked means one", {"a", "b"}, 10, 0, {"a  b"}, false},
        {"nothing to lay out", {}, 10, 5, {}, false},
    };
    for (const auto& c : cases) {
        const Console::ColumnLayout layout = Console::LayOutInColumns(c.cells, c.width, c.max_rows);
        EXPECT_EQ(layout.rows, c.rows) << c.name;
        EXPECT_EQ(layout.cut, c.cut) << c.name;
    }
}

}  // namespace
