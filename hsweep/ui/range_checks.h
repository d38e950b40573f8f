// The checks a Start makes before the scan engine is asked, and the range the fields show.
// A refused range leaves everything as it was: a running scan runs on, the last results stay.
#pragma once

#include <optional>
#include <string>

#include "options_setting.h"
#include "scan_view.h"

namespace hsweep::ui {

// "" when a scan of the range may start; else the message for the user, which names the
// range in address order and gives counts with digit groups.
std::string RangeProblem(const TRangeTexts& range);

// The range the fields show when the window first appears: the stored one, or this
// computer's network (.1 to .255) when none is stored; loopback's without an address.
TRangeTexts InitialRange(const TOptionsSetting& settings, const std::string& localAddress);

// After the options dialog closed with OK: the range to show when the settings changed the
// stored range, else nothing (the fields keep what the user typed).
std::optional<TRangeTexts> RangeAfterOptions(const TOptionsSetting& before,
                                             const TOptionsSetting& after);

}  // namespace hsweep::ui
