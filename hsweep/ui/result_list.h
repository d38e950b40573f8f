// How the result list is shown: its columns, the mark of each row, which rows a filter shows,
// and the texts the columns must fit. The rows themselves stay in the engine's THostList.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host_list.h"

namespace hsweep::ui {

struct TColumnInfo {
    const char* Caption;
    int Width;    // at the first display, in pixels
    bool Hidden;  // "WorkGroup Name" and "User" are never looked up: they stay closed
};
const std::array<TColumnInfo, kColumnCount>& Columns();

enum class TRowMark {
    NotScanned,  // no scan has asked the host yet, or a stop came before its answer
    Waiting,     // the request is out
    Dead,        // asked, and no answer within the time-out
    Alive,       // answered
    AliveArp,    // answered ARP discovery but not ping
};
// scanRunning: a scan is running; rows whose request a stop cut short are not scanned.
TRowMark MarkOf(const THostRow& row, bool scanRunning);
// "alive", "alive (ARP)", "waiting", "-" (the export's word for a dead host) or "not scanned".
const char* MarkText(TRowMark mark);

// Hide Dead Hosts over a custom list: the user's entries stay in the list and only the view
// leaves the dead ones out. The list indices of the rows shown, in order.
std::vector<size_t> ShownRows(const THostList& list, bool scanRunning);

// The longest texts of each column (by characters, at most `keep` of them), for a front end
// that measures them in its font: Auto Size fits every row, not only the rows on screen.
std::array<std::vector<std::string>, kColumnCount> WidestTexts(const THostList& list,
                                                               size_t keep = 8);

// The row to select after the row at `removed` went and `countAfter` rows are left.
std::optional<size_t> SelectionAfterRemoval(size_t removed, size_t countAfter);

}  // namespace hsweep::ui
