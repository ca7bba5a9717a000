/*
 * Exports the history file to a chosen file and imports a JSON export back into it. Export checks
 * the target against the program's own files before reading anything, then saves the export
 * atomically. Import reads the export's lines first, then plans and builds its writes inside the
 * ChangeList callback from the history as found there, returning the plan only when ChangeList
 * succeeds.
 */
#include "history/history_transfer.h"

#include "history/history_file.h"
#include "history/history_reading.h"
#include "lists/list_change.h"
#include "lists/own_files.h"
#include "lists/safe_file.h"

#include <QDir>
#include <QFileInfo>

namespace morvelin {

namespace {

Result<QByteArray> ReadExportFile(const QString &path)
{
    // This read is the first step of an import, so its failure says that nothing was added.
    Result<QByteArray> bytes = ReadWholeFile(path, QDir::toNativeSeparators(path));
    if (!bytes)
        return Failure{bytes.error() + QStringLiteral(" Er is niets toegevoegd.")};
    return bytes;
}

Failure RefusedTarget(const QString &target, const QString &own)
{
    const QString shown = QDir::toNativeSeparators(target);
    // When the target's own file name equals the program file's name (ignoring case), the message
    // names the target itself; otherwise the target is said to lead to that file.
    const QString what =
        QFileInfo(target).fileName().compare(own, Qt::CaseInsensitive) == 0
            ? QStringLiteral("%1 is een bestand van Morvelin zelf").arg(shown)
            : QStringLiteral("%1 leidt naar %2, een bestand van Morvelin zelf").arg(shown, own);
    return {what
            + QStringLiteral(": een export mag het niet vervangen. Kies een andere naam; er "
                             "is niets geschreven.")};
}

} // namespace

Status ExportHistoryFile(const TextListStore &store, ExportFormat format, const QString &target,
                         const QDateTime &exported)
{
    // Checked first, so a refused target fails before the history is read or anything is written.
    if (const std::optional<QString> own = ProgramFileAt(store.folder(), target))
        return Failure{RefusedTarget(target, *own)};
    if (!store.exists(kHistoryFileName))
        return Failure{QStringLiteral("%1 staat niet in %2: er zijn nog geen vragen bewaard.")
                           .arg(kHistoryFileName, QDir::toNativeSeparators(store.folder()))};
    const Result<TextList> history = store.read(kHistoryFileName);
    if (!history)
        return history.failure();
    // The export holds the lines as just read, with their dates read through the user's, Dutch and
    // C month names.
    return SaveFileAtomically(target,
                              ExportHistory(*history, format, exported, HistoryDateReader()),
                              QDir::toNativeSeparators(target));
}

Result<ImportPlan> ImportHistory(const TextListStore &store, const QByteArray &json)
{
    const Result<QStringList> exported = ReadExportedLines(json);
    if (!exported)
        return exported.failure();
    ImportPlan plan;
    const Status imported =
        ChangeList(store, kHistoryFileName, std::nullopt,
                   [&](const FoundList &found) -> Result<QList<FileWrite>> {
                       const Result<TextList> history = found.lines(kHistoryFileName);
                       if (!history)
                           return history.failure();
                       // Planned against the history as ChangeList found it; plan is captured by
                       // reference so it outlives the callback.
                       plan = PlanImport(history->lines, *exported);
                       // No writes when nothing is new, yet the plan still reports what was held
                       // and left out.
                       if (plan.added.isEmpty())
                           return QList<FileWrite>();
                       // In the history's own encoding, which a line Windows-1252 cannot hold turns
                       // into UTF-8, as a save does; a new history starts in Windows-1252.
                       TextList withImport = *history;
                       // New readings go after every existing line.
                       withImport.lines += plan.added;
                       // The backup first, as "Herstel" undoes the import with it.
                       return QList<FileWrite>{EncodedWrite(kHistoryBackupName, *history),
                                               EncodedWrite(kHistoryFileName, withImport)};
                   });
    if (!imported)
        return imported.failure();
    return plan;
}

Result<ImportPlan> ImportHistoryFile(const TextListStore &store, const QString &path)
{
    const Result<QByteArray> json = ReadExportFile(path);
    if (!json)
        return json.failure();
    // A failed read of the export file stops here, before the store is touched.
    return ImportHistory(store, *json);
}

} // namespace morvelin
