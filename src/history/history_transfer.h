#pragma once
// @brief The history file taken to a file elsewhere and back: an export written whole or
// not at all, and a JSON export read back into the history, where the readings it does
// not hold yet are added at its end, after the backup holds the list as it was.

#include "common/result.h"
#include "history/history_export.h"
#include "history/history_import.h"
#include "lists/text_list_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace morvelin {

// Writes the history file of the store, as it is on disk now, to target in that format.
// Fails, in Dutch, when target would replace one of the program's own files (however
// the path is spelled or linked), when there is no history file yet or either file fails.
Status ExportHistoryFile(const TextListStore &store, ExportFormat format, const QString &target,
                         const QDateTime &exported);

// What was added, held already and left out; nothing is written when nothing is added,
// or on any failure. A missing history file is made; the history keeps its own encoding.
Result<ImportPlan> ImportHistory(const TextListStore &store, const QByteArray &json);
// The same, from the export file at that path.
Result<ImportPlan> ImportHistoryFile(const TextListStore &store, const QString &path);

} // namespace morvelin
