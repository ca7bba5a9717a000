#include "lists/safe_file.h"

#include "lists/file_attributes.h"
#include "lists/system_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace morvelin {

namespace {

const QString kFolderInTheWay = QStringLiteral("er staat een map met die naam");
const QString kNotAnOrdinaryFile =
    QStringLiteral("het is geen gewoon bestand maar een apparaat, pijp of socket");

QString TooLarge()
{
    return QStringLiteral("het is groter dan %1 MB").arg(kLargestReadFile / (1024 * 1024));
}

// Why a file that stands at path (links followed) cannot be read or replaced as a list:
// a folder, or anything but an ordinary file, which could block a read forever or never
// end it. Nothing when there is no such problem or no file at all.
std::optional<QString> UnusualFile(const struct stat &status)
{
    if (S_ISDIR(status.st_mode))
        return kFolderInTheWay;
    if (!S_ISREG(status.st_mode))
        return kNotAnOrdinaryFile;
    return std::nullopt;
}

// What a write killed halfway left of the new file: the name itself, or one that
// QSaveFile made from it where the system cannot write a file without a name.
void RemoveLeftovers(const QString &newPath)
{
    const QFileInfo info(newPath);
    QDir folder = info.dir();
    const QString prefix = info.fileName();
    for (const QString &name : folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden)) {
        if (name.startsWith(prefix))
            folder.remove(name);
    }
}

} // namespace

QString ReplacedFile(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink() && depth < 32; ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

Failure ReadFailure(const QString &shownName, const QString &reason)
{
    return {QStringLiteral("%1 kan niet gelezen worden: %2.").arg(shownName, SystemReason(reason))};
}

Result<QByteArray> ReadWholeFile(const QString &path, const QString &shownName)
{
    // Opened without waiting, so a pipe or a device in the list's place cannot hold the
    // program (and the folder's lock) forever; what it is decides before any byte is read.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return ReadFailure(shownName, SystemReason(errno));
    QFile file;
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return ReadFailure(shownName, SystemReason(errno));
    if (const std::optional<QString> unusual = UnusualFile(status))
        return ReadFailure(shownName, *unusual);
    if (status.st_size > kLargestReadFile)
        return ReadFailure(shownName, TooLarge());
    // One byte more than the file had, to see whether it grew meanwhile; it may not grow
    // beyond the limit while it is read.
    QByteArray bytes = file.read(status.st_size + 1);
    while (file.error() == QFileDevice::NoError && bytes.size() <= kLargestReadFile) {
        const QByteArray more =
            file.read(std::min<qint64>(1 << 20, kLargestReadFile + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes.append(more);
    }
    if (file.error() != QFileDevice::NoError)
        return ReadFailure(shownName, file.errorString());
    if (bytes.size() > kLargestReadFile)
        return ReadFailure(shownName, TooLarge());
    return bytes;
}

Failure SaveFailure(const QString &shownName, const QString &reason)
{
    return {QStringLiteral("%1 kan niet bewaard worden: %2. Het bestand is niet veranderd.")
                .arg(shownName, SystemReason(reason))};
}

Result<std::unique_ptr<QSaveFile>> PrepareFile(const QString &path, const QByteArray &bytes,
                                               const QString &shownName)
{
    const QString replaced = ReplacedFile(path);
    struct stat status {};
    if (::stat(QFile::encodeName(replaced).constData(), &status) == 0) {
        if (const std::optional<QString> unusual = UnusualFile(status))
            return SaveFailure(shownName, *unusual);
    }
    const QString newPath = replaced + kNewFileSuffix;
    // Not the list's fault: the folder that stands where the new list waits is named.
    if (const QFileInfo waiting(newPath); waiting.isDir())
        return SaveFailure(
            shownName,
            QStringLiteral("er staat een map met de naam %1 in de weg").arg(waiting.fileName()));
    RemoveLeftovers(newPath);
    auto file = std::make_unique<QSaveFile>(newPath);
    // Unbuffered, so that a short write shows at once: Qt's buffered QSaveFile can commit
    // a file that a full disk cut short and still report success.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveFailure(shownName, file->errorString());
    if (Status kept = TakeAttributes(file->handle(), RightsModel(replaced), shownName); !kept) {
        file->cancelWriting();
        return kept.failure();
    }
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file->write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file->errorString();
            file->cancelWriting();
            return SaveFailure(shownName, reason);
        }
        done += written;
    }
    return file;
}

Status CommitFile(QSaveFile &file, const QString &shownName)
{
    const QString newPath = file.fileName();
    if (!file.commit())
        return SaveFailure(shownName, file.errorString());
    const QString replaced = newPath.chopped(kNewFileSuffix.size());
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(newPath).toStdString(),
                            QFile::encodeName(replaced).toStdString(), error);
    if (error) {
        QFile::remove(newPath);
        return SaveFailure(shownName, SystemReason(error.value()));
    }
    return Succeeded();
}

Status SaveFileAtomically(const QString &path, const QByteArray &bytes, const QString &shownName)
{
    Result<std::unique_ptr<QSaveFile>> prepared = PrepareFile(path, bytes, shownName);
    if (!prepared)
        return prepared.failure();
    return CommitFile(**prepared, shownName);
}

} // namespace morvelin
