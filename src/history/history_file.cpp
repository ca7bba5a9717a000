#include "history/history_file.h"

#include "lists/list_change.h"

namespace morvelin {

Status AppendHistoryLine(const TextListStore &store, const QString &line)
{
    return ChangeList(
        store, kHistoryFileName, std::nullopt,
        [&](const FoundList &found) -> Result<QList<FileWrite>> {
            Result<QByteArray> bytes = WithLineAdded(found, kHistoryFileName, line);
            if (!bytes)
                return bytes.failure();
            // The history first: a kill between the renames leaves the backup
            // behind it, never ahead.
            return QList<FileWrite>{{kHistoryFileName, *bytes}, {kHistoryBackupName, *bytes}};
        });
}

Result<TextList> ReadHistoryFile(const TextListStore &store)
{
    if (!store.exists(kHistoryFileName))
        return TextList{};
    return store.read(kHistoryFileName);
}

} // namespace morvelin
