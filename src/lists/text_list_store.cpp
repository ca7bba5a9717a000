/*
 * Reads and writes the list files of one folder. Each read takes the whole file's bytes and
 * decodes them, and a decoding failure is turned into a failure that names the file. Each write
 * needs a ListLock from lock, encodes every list in memory first and hands the files to
 * ReplaceTogether.
 */
#include "lists/text_list_store.h"

#include "lists/replace_together.h"
#include "lists/safe_file.h"
#include "lists/system_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace morvelin {

// The store keeps waiting by address, so that object must outlive the store.
TextListStore::TextListStore(QString folder, Waiting &waiting)
    : m_folder(std::move(folder)), m_waiting(&waiting)
{
}

QString TextListStore::path(const QString &fileName) const
{
    return QDir(m_folder).filePath(fileName);
}

bool TextListStore::exists(const QString &fileName) const
{
    return QFileInfo::exists(path(fileName));
}

Result<QByteArray> TextListStore::readBytes(const QString &fileName) const
{
    return ReadWholeFile(path(fileName), fileName);
}

Result<TextList> TextListStore::read(const QString &fileName) const
{
    Result<QByteArray> bytes = readBytes(fileName);
    // A failure to read the bytes is passed on unchanged, since ReadWholeFile was already given
    // the file name.
    if (!bytes)
        return bytes.failure();
    Result<TextList> list = DecodeTextList(*bytes);
    // A decoding error knows nothing of the file, so ReadFailure adds the file name to it.
    if (!list)
        return ReadFailure(fileName, list.error());
    return list;
}

Status TextListStore::readLines(const QString &fileName,
                                const std::function<void(QStringView)> &visit) const
{
    Result<QByteArray> bytes = readBytes(fileName);
    if (!bytes)
        return bytes.failure();
    // ForEachTextListLine fails before it visits any line, so on this failure visit has not run at
    // all.
    if (Status walked = ForEachTextListLine(*bytes, visit); !walked)
        return ReadFailure(fileName, walked.error());
    return Succeeded();
}

Status TextListStore::readLines(const QString &fileName,
                                const std::function<void(QStringView)> &visit,
                                const std::function<void(QByteArrayView)> &visitWindows1252) const
{
    Result<QByteArray> bytes = readBytes(fileName);
    if (!bytes)
        return bytes.failure();
    if (Status walked = ForEachTextListLine(*bytes, visit, visitWindows1252); !walked)
        return ReadFailure(fileName, walked.error());
    return Succeeded();
}

Result<ListLock> TextListStore::lock(const QString &listName) const
{
    return ListLock::Take(m_folder, listName, *m_waiting);
}

Status TextListStore::write(const ListLock &lock, const QString &fileName,
                            const TextList &list) const
{
    return writeAll(lock, {{fileName, list}});
}

Status TextListStore::writeAll(const ListLock &lock, const QList<ListWrite> &writes) const
{
    // Q_ASSERT checks this only in debug builds; a lock taken for another folder would otherwise
    // go unnoticed here.
    Q_ASSERT(lock.folder() == m_folder);
    QList<NewFile> files;
    // Every list is encoded before any file is touched, and the bare file name goes with it for
    // the messages.
    for (const ListWrite &write : writes)
        files.append({path(write.fileName), EncodeTextList(write.list), write.fileName});
    return ReplaceTogether(files, [] { return Succeeded(); });
}

Status TextListStore::remove(const QString &fileName) const
{
    QFile file(path(fileName));
    // A file that is not there counts as removed, so only a file that exists and cannot be deleted
    // gives the failure.
    if (!file.exists() || file.remove())
        return Succeeded();
    return Failure{QStringLiteral("%1 kan niet verwijderd worden: %2.")
                       .arg(fileName, SystemReason(file.errorString()))};
}

} // namespace morvelin
