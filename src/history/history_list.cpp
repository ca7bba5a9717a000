/*
 * Keeps m_loaded, the history as last read or written, and sends every change through change(),
 * which hands ChangeList the list as shown so that the change is checked against the file. Each
 * public change first builds the new list and a step that returns the file writes; on success
 * m_loaded becomes the new list, on failure it is read again from the file.
 */
#include "history/history_list.h"

#include "history/history_file.h"
#include "lists/list_change.h"

namespace morvelin {

HistoryList::HistoryList(const TextListStore &store) : m_store(store) {}

bool HistoryList::fileExists() const
{
    return m_store.exists(kHistoryFileName);
}

bool HistoryList::backupExists() const
{
    return m_store.exists(kHistoryBackupName);
}

Status HistoryList::reload()
{
    Result<TextList> read = ReadHistoryFile(m_store);
    if (!read)
        return read.failure();
    m_loaded = std::move(read).value();
    return Succeeded();
}

Status HistoryList::change(const ChangeStep &step, const TextList &history)
{
    const Status changed = ChangeList(m_store, kHistoryFileName, ShownList{m_loaded}, step);
    if (!changed) {
        // The list shows what the file holds, also when it was changed elsewhere.
        (void)reload();
        return changed;
    }
    m_loaded = history;
    return Succeeded();
}

Status HistoryList::writeBackup()
{
    const TextList shown = m_loaded;
    return change(
        [&](const FoundList &) -> Result<QList<FileWrite>> {
            // Only the backup is written; the history file stays as it is.
            return QList<FileWrite>{EncodedWrite(kHistoryBackupName, shown)};
        },
        shown);
}

Status HistoryList::replaceLine(int row, const QString &line)
{
    // The range is checked only in debug builds.
    Q_ASSERT(row >= 0 && row < count());
    TextList edited = m_loaded;
    edited.lines[row] = line;
    return change(
        [&](const FoundList &) -> Result<QList<FileWrite>> {
            return QList<FileWrite>{EncodedWrite(kHistoryFileName, edited)};
        },
        edited);
}

Status HistoryList::removeRows(const QList<int> &rows)
{
    // Flags rather than erasing by index, so order and repeats in rows do not matter: rows {2, 2,
    // 7} in a list of five removes only row 2.
    QList<bool> removed(m_loaded.lines.size(), false);
    for (const int row : rows) {
        if (row >= 0 && row < count())
            removed[row] = true;
    }
    // The history keeps its encoding when rows are removed.
    TextList kept{{}, m_loaded.encoding};
    for (int row = 0; row < count(); ++row) {
        if (!removed[row])
            kept.lines.append(m_loaded.lines.at(row));
    }
    return replaceKeepingBackup(kept);
}

Status HistoryList::clear()
{
    return replaceKeepingBackup(TextList{{}, m_loaded.encoding});
}

Status HistoryList::replaceKeepingBackup(const TextList &history)
{
    const TextList shown = m_loaded;
    return change(
        [&](const FoundList &) -> Result<QList<FileWrite>> {
            // Written in this order, the backup holding the list as shown before the change.
            return QList<FileWrite>{EncodedWrite(kHistoryBackupName, shown),
                                    EncodedWrite(kHistoryFileName, history)};
        },
        history);
}

Status HistoryList::restoreBackup()
{
    // Filled in by the step, under the lock, before the list takes it.
    TextList restored;
    // restored goes to change() by reference, so the assignment on success sees the list the step
    // filled, not the empty one at the call.
    return change(
        [&](const FoundList &) -> Result<QList<FileWrite>> {
            // Read inside the step, so what is written is the backup as it stands during the
            // checked change.
            Result<TextList> backup = m_store.read(kHistoryBackupName);
            if (!backup)
                return backup.failure();
            restored = std::move(backup).value();
            return QList<FileWrite>{EncodedWrite(kHistoryFileName, restored)};
        },
        restored);
}

} // namespace morvelin
