#include "lists/replace_together.h"

#include "lists/list_names.h"
#include "lists/safe_file.h"
#include "lists/system_reason.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <memory>
#include <vector>

#include <stdio.h>
#include <unistd.h>

namespace morvelin {

namespace {

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

// One file on its way: complete under its waiting name, then renamed over the old one.
struct Replacement {
    QString target;
    QString waiting;
    QString aside;
    QString shownName;
    bool existed = false;
    bool keptAside = false;
    bool replaced = false;
};

// Puts the old file back, or takes away the new one that had no old one; false when the
// old file cannot be had back.
bool Undo(const Replacement &file)
{
    if (!file.existed)
        return ::unlink(Native(file.target).constData()) == 0 || errno == ENOENT;
    return file.keptAside
           && ::rename(Native(file.aside).constData(), Native(file.target).constData()) == 0;
}

Failure ReplaceFailure(const std::vector<Replacement> &files, std::size_t failed,
                       const QString &reason)
{
    QStringList notUndone;
    for (std::size_t i = 0; i < failed; ++i) {
        if (files[i].replaced && !Undo(files[i]))
            notUndone << files[i].shownName;
    }
    if (notUndone.isEmpty())
        return SaveFailure(files[failed].shownName, reason);
    return {QStringLiteral("%1 kan niet bewaard worden: %2. %1 is niet veranderd, maar %3 is "
                           "al wel vervangen door de nieuwe lijst.")
                .arg(files[failed].shownName, reason, notUndone.join(QStringLiteral(" en ")))};
}

// The last rename is undone by failing; the old files before it are kept aside (a
// second name for the same file, no copy) until it is done. Where the file system has no
// second names (a memory stick's FAT) the change goes ahead without, and a failed rename
// says what could not be undone; anything else that keeps an old file from being kept
// aside stops the change before a file is replaced.
Status KeepOldFilesAside(std::vector<Replacement> &files)
{
    for (std::size_t i = 0; i < files.size(); ++i) {
        Replacement &file = files[i];
        file.existed = QFile::exists(file.target);
        if (!file.existed || i + 1 == files.size())
            continue;
        file.keptAside =
            ::link(Native(file.target).constData(), Native(file.aside).constData()) == 0;
        const int error = errno;
        if (file.keptAside || error == EPERM || error == EOPNOTSUPP || error == ENOSYS)
            continue;
        for (const Replacement &earlier : files) {
            if (earlier.keptAside)
                QFile::remove(earlier.aside);
        }
        const QString asideName = QFileInfo(file.aside).fileName();
        return SaveFailure(file.shownName,
                           QStringLiteral("het oude bestand kan niet opzij gezet worden als %1 "
                                          "(%2)")
                               .arg(asideName, SystemReason(error)));
    }
    return Succeeded();
}

} // namespace

Status ReplaceTogether(const QList<NewFile> &newFiles, const std::function<Status()> &lastCheck)
{
    std::vector<Replacement> files;
    // A new file that is never renamed into place goes, whatever stops the change.
    const auto removeWaiting = [&files] {
        for (const Replacement &file : files) {
            if (!file.replaced)
                QFile::remove(file.waiting);
        }
    };
    for (const NewFile &newFile : newFiles) {
        Result<std::unique_ptr<QSaveFile>> prepared =
            PrepareFile(newFile.path, newFile.bytes, newFile.shownName);
        if (!prepared) {
            removeWaiting();
            return prepared.failure();
        }
        QSaveFile &saved = **prepared;
        const QString waiting = saved.fileName();
        if (!saved.commit()) {
            removeWaiting();
            return SaveFailure(newFile.shownName, saved.errorString());
        }
        const QString target = waiting.chopped(kNewFileSuffix.size());
        files.push_back({target, waiting, target + kOldFileSuffix, newFile.shownName});
        // What a change killed before its end kept aside is the old file of a change that
        // never completed, or of one that did: not wanted either way.
        QFile::remove(files.back().aside);
    }
    if (Status checked = lastCheck(); !checked) {
        removeWaiting();
        return checked;
    }
    if (Status kept = KeepOldFilesAside(files); !kept) {
        removeWaiting();
        return kept;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        Replacement &file = files[i];
        if (::rename(Native(file.waiting).constData(), Native(file.target).constData()) != 0) {
            const int error = errno;
            // An old file that could not be put back stays aside, where the next change
            // of the list clears it.
            Failure failure = ReplaceFailure(files, i, SystemReason(error));
            removeWaiting();
            return failure;
        }
        file.replaced = true;
    }
    for (const Replacement &file : files)
        QFile::remove(file.aside);
    return Succeeded();
}

} // namespace morvelin
