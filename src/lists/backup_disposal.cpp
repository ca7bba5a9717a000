#include "lists/backup_disposal.h"

#include "lists/text_list_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace morvelin {

namespace {

// True when the backup holds a line more often than the list does. A backup or list
// that cannot be read may hold anything.
bool HoldsLinesTheListLacks(const TextListStore &store, const QString &backupName,
                            const QString &listName)
{
    const Result<TextList> backup = store.read(backupName);
    if (!backup)
        return true;
    if (backup->lines.isEmpty())
        return false;
    if (!store.exists(listName))
        return true;
    const Result<TextList> list = store.read(listName);
    if (!list)
        return true;
    QHash<QString, int> inList;
    for (const QString &line : list->lines)
        ++inList[line];
    for (const QString &line : backup->lines) {
        if (--inList[line] < 0)
            return true;
    }
    return false;
}

// The desktop's trash in the user's home, made where it is missing, as a desktop makes it
// (private to the user). False where there can be none: Qt would then "trash" into a
// folder "files" beside the program, the lists' folder.
bool HomeTrashIsThere()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome))
        return false;
    const QDir home(dataHome);
    const QString trash = QStringLiteral("Trash");
    if (!home.exists(trash))
        home.mkdir(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(home.filePath(trash)).isDir();
}

} // namespace

BackupFate DisposeOfBackup(const TextListStore &store, const QString &backupName,
                           const QString &listName)
{
    if (!store.exists(backupName))
        return BackupFate::NotThere;
    // A folder of that name is the user's own.
    if (!QFileInfo(store.path(backupName)).isFile())
        return BackupFate::Kept;
    QFile backup(store.path(backupName));
    if (HoldsLinesTheListLacks(store, backupName, listName) && HomeTrashIsThere()
        && backup.moveToTrash())
        return BackupFate::Trashed;
    return backup.remove() ? BackupFate::Deleted : BackupFate::Kept;
}

} // namespace morvelin

namespace morvelin {

void EndOfProgramCleanUp(const TextListStore &store)
{
    const Result<ListLock> lock = ListLock::Take(store.folder(), kHistoryFileName, NoWait());
    if (!lock)
        return;
    DisposeOfBackup(store, kHistoryBackupName, kHistoryFileName);
    DisposeOfBackup(store, kPentagramBackupName, kPentagramListName);
}

} // namespace morvelin
