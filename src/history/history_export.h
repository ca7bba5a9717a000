#pragma once
// @brief The history file in forms other programs read: CSV as RFC 4180 writes it, CSV
// for Dutch spreadsheet programs, and JSON that keeps every original line, so that it
// can be read back without losing anything.

#include "common/list_date.h"
#include "lists/text_list.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <optional>

namespace morvelin {

enum class ExportFormat { Csv, CsvExcel, Json };

// What a JSON export says it is, and which of its forms.
inline const QString kExportFormatName = QStringLiteral("morvelin-history");
inline constexpr int kExportFormatVersion = 1;

// "csv", "csv-excel" or "json".
std::optional<ExportFormat> ParseExportFormat(QStringView name);

// One row or reading per line of the history, in file order; a line that is not in the
// saved format keeps the fields that can be read, and its original line. The JSON export
// also names the file's encoding, for the reader's information: an import keeps the
// history's own.
QByteArray ExportHistory(const TextList &history, ExportFormat format, const QDateTime &exported,
                         const ListDateReader &dates);

} // namespace morvelin
