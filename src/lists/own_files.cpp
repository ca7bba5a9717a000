#include "lists/own_files.h"

#include "lists/list_names.h"
#include "lists/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

#include <sys/stat.h>

namespace morvelin {

namespace {

QStringList ListNames()
{
    return {kHistoryFileName, kHistoryBackupName, kPentagramListName, kPentagramBackupName};
}

// A waiting new list is named after its list with kNewFileSuffix added, an old one
// kept aside with kOldFileSuffix.
QStringList ProgramFileNames()
{
    QStringList names = ListNames();
    for (const QString &list : ListNames())
        names << list + kNewFileSuffix << list + kOldFileSuffix;
    return names << kListLockName << kListLockGuardName;
}

// The file's device and inode, following links; nothing when it is not there.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

} // namespace

std::optional<QString> ProgramFileAt(const QString &listsFolder, const QString &target)
{
    // A name compared in any case: on a memory stick's file system "morvellijst.txt" is
    // the diary, and no export wants a name a list could be mistaken for anyway.
    const QString written = QFileInfo(ReplacedFile(target)).fileName();
    for (const QString &name : ProgramFileNames()) {
        if (written.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    }
    // QSaveFile may add letters after the name of a waiting new list; the next write of
    // that list removes all of them.
    for (const QString &list : ListNames()) {
        if (written.startsWith(list + kNewFileSuffix, Qt::CaseInsensitive))
            return list + kNewFileSuffix;
    }
    const auto targetIdentity = FileIdentity(target);
    if (!targetIdentity)
        return std::nullopt;
    const QDir folder(listsFolder);
    QStringList names = ProgramFileNames();
    names << folder.entryList({u'*' + kNewFileSuffix + u'*'}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (FileIdentity(folder.filePath(name)) == targetIdentity)
            return name;
    }
    return std::nullopt;
}

} // namespace morvelin
