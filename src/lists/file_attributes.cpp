/*
 * Picks the file whose rights a new file copies, and copies that file's owner, group and mode onto
 * an open descriptor.
 */
#include "lists/file_attributes.h"

#include "lists/list_names.h"
#include "lists/safe_file.h"
#include "lists/system_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace morvelin {

QString RightsModel(const QString &path)
{
    const QFileInfo file(path);
    for (const auto &[backup, list] : {std::pair{kHistoryBackupName, kHistoryFileName},
                                       std::pair{kPentagramBackupName, kPentagramListName}}) {
        if (file.fileName() == backup && file.dir().exists(list))
            return ReplacedFile(file.dir().filePath(list));
    }
    return path;
}

Status TakeAttributes(int descriptor, const QString &model, const QString &shownName)
{
    struct stat old {};
    // A model that cannot be stat'ed, such as one that is not there, leaves the new file as it
    // was.
    if (::stat(QFile::encodeName(model).constData(), &old) != 0)
        return Succeeded();
    struct stat made {};
    if (::fstat(descriptor, &made) != 0)
        return SaveFailure(shownName, SystemReason(errno));
    // Before the mode: a change of owner clears the set-ID bits.
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
            (void)::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
    }
    // 07777 keeps the permission, set-ID and sticky bits and drops the file-type bits of st_mode.
    if (::fchmod(descriptor, old.st_mode & 07777) != 0)
        return SaveFailure(shownName, SystemReason(errno));
    return Succeeded();
}

} // namespace morvelin
