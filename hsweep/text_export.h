// The text export of the result list: a fixed-width table, CR LF line ends.
#pragma once

#include <string>

#include "host_list.h"

namespace hsweep {

inline constexpr const char* kProductWebAddress = "https://hostsweep.velmora.example/";

// 1 + the greatest of 19 and the length (in characters) of every address and cell text.
size_t ExportFieldWidth(const std::vector<THostRow>& rows);
size_t ExportFieldWidth(const THostList& list);

// The header line and one row's line of the table, every field cut or padded to width, without
// the line end.
std::string ExportHeaderLine(size_t width);
std::string ExportRowLine(const THostRow& row, size_t width);

// The whole file: heading lines, "Scanned IP <start> - <end>", the header and one line per row,
// every field cut or padded to the field width.
std::string BuildExportText(const std::vector<THostRow>& rows, const std::string& rangeStart,
                            const std::string& rangeEnd);

// Writes the export to path through a temporary file; EFileError on failure.
void ExportToFile(const THostList& list, const std::string& rangeStart, const std::string& rangeEnd,
                  const std::string& path);

}  // namespace hsweep
