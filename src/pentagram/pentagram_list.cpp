#include "pentagram/pentagram_list.h"

#include "lists/list_change.h"

#include <QHash>

namespace morvelin {

Result<std::optional<TextList>> ReadPentagramList(const TextListStore &store)
{
    if (!store.exists(kPentagramListName))
        return std::optional<TextList>();
    Result<TextList> read = store.read(kPentagramListName);
    if (!read)
        return read.failure();
    return std::optional<TextList>(std::move(read).value());
}

Status AppendPentagramLine(const TextListStore &store, const QString &line)
{
    return ChangeList(store, kPentagramListName, std::nullopt,
                      [&](const FoundList &found) -> Result<QList<FileWrite>> {
                          Result<QByteArray> bytes = WithLineAdded(found, kPentagramListName, line);
                          if (!bytes)
                              return bytes.failure();
                          return QList<FileWrite>{{kPentagramListName, *bytes}};
                      });
}

Result<TextList> DeletePentagramLine(const TextListStore &store, const TextList &shown, int row)
{
    // A Pentagram that a second Morvelin saved since the list was shown is in neither the
    // shown list nor its backup: writing the shown list would lose it. A file that is gone
    // holds nothing to lose; the shown list then writes it anew.
    TextList list = shown;
    if (row >= 0 && row < list.lines.size())
        list.lines.removeAt(row);
    const Status deleted =
        ChangeList(store, kPentagramListName, ShownList{shown, true},
                   [&](const FoundList &) -> Result<QList<FileWrite>> {
                       return QList<FileWrite>{EncodedWrite(kPentagramBackupName, shown),
                                               EncodedWrite(kPentagramListName, list)};
                   });
    if (!deleted)
        return deleted.failure();
    return store.read(kPentagramListName);
}

Result<PentagramRestore> LookBeforeRestore(const TextListStore &store)
{
    PentagramRestore seen;
    seen.backupExists = store.exists(kPentagramBackupName);
    if (!seen.backupExists)
        return seen;
    Result<std::optional<TextList>> list = ReadPentagramList(store);
    if (!list)
        return list.failure();
    seen.list = std::move(list).value();
    if (!seen.list)
        return seen;
    const Result<TextList> backup = store.read(kPentagramBackupName);
    if (!backup)
        return backup.failure();
    // Counted as often as they occur: the same Pentagram saved twice in a day is two lines.
    QHash<QString, int> inBackup;
    for (const QString &line : backup->lines)
        ++inBackup[line];
    for (const QString &line : seen.list->lines) {
        if (int &left = inBackup[line]; left > 0)
            --left;
        else
            ++seen.linesBackupLacks;
    }
    return seen;
}

Result<std::optional<TextList>> RestorePentagramList(const TextListStore &store,
                                                     const PentagramRestore &seen)
{
    if (!seen.backupExists)
        return std::optional<TextList>();
    bool restored = false;
    // A list file that was not there when the user was asked may be written anew; one
    // that came or changed since would lose lines no one was asked about.
    const ShownList shown{seen.list.value_or(TextList{}), !seen.list};
    const Status written = ChangeList(
        store, kPentagramListName, shown, [&](const FoundList &) -> Result<QList<FileWrite>> {
            if (!store.exists(kPentagramBackupName))
                return QList<FileWrite>();
            Result<TextList> backup = store.read(kPentagramBackupName);
            if (!backup)
                return backup.failure();
            restored = true;
            return QList<FileWrite>{EncodedWrite(kPentagramListName, *backup)};
        });
    if (!written)
        return written.failure();
    if (!restored)
        return std::optional<TextList>();
    Result<TextList> now = store.read(kPentagramListName);
    if (!now)
        return now.failure();
    return std::optional<TextList>(std::move(now).value());
}

} // namespace morvelin
