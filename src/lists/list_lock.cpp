#include "lists/list_lock.h"

#include "lists/safe_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <chrono>

namespace morvelin {

namespace {

using namespace std::chrono_literals;

// A change writes in milliseconds; a user who saves meanwhile in a second Morvelin
// waits at most this long before being told.
constexpr auto kWaitAtMost = 5s;
// A lock whose owner cannot be told from it (a program killed as it made the lock) is
// taken over after this time. A running owner keeps its lock however long it writes:
// the system lock it holds on the file stops its removal.
constexpr auto kLeftOverAfter = 3s;

const QString kWaitingText = QStringLiteral("Een andere Morvelin bewaart nog\u2026");

// Something else than a lock under the lock's name is no second Morvelin: it is named.
QString InTheWay(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() ? QStringLiteral("er staat een map met de naam %1 in deze map, waar "
                                         "Morvelin zijn slot maakt")
                              .arg(info.fileName())
                        : QString();
}

QString LockFailureReason(QLockFile::LockError error, const QString &path)
{
    if (const QString inTheWay = InTheWay(path); !inTheWay.isEmpty())
        return inTheWay;
    switch (error) {
    case QLockFile::LockFailedError:
        return QStringLiteral("een tweede Morvelin of een ander programma bewaart nog in deze "
                              "map; probeer het zo nog eens");
    case QLockFile::PermissionError:
        return QStringLiteral("in deze map mag niet geschreven worden");
    default:
        return QStringLiteral("het slot %1 kan in deze map niet gemaakt worden (bestaat de map, "
                              "is de schijf vol?)")
            .arg(kListLockName);
    }
}

// Qt guards its taking over of a left-over lock with a second lock file beside it
// (and a third beside that when the guard is left over itself). A program killed in that
// moment leaves the guard behind; left empty, it would keep the lock from being taken over
// for half a minute. A guard no running program holds, and that has stood this long, is
// left over: a running program holds its guard only for the moment of the take-over.
void RemoveLeftOverGuards(const QString &lockPath, std::chrono::milliseconds olderThan)
{
    const QFileInfo lock(lockPath);
    const QDir folder = lock.dir();
    const QString prefix = lock.fileName() + QStringLiteral(".rmlock");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString &name : folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        if (name.startsWith(prefix)
            && QFileInfo(path).lastModified().msecsTo(now) >= olderThan.count())
            QLockFile(path).removeStaleLockFile();
    }
}

} // namespace

ListLock::ListLock(QString folder, std::unique_ptr<QLockFile> file)
    : m_folder(std::move(folder)), m_file(std::move(file))
{
}

ListLock::ListLock(ListLock &&) noexcept = default;
ListLock &ListLock::operator=(ListLock &&) noexcept = default;
// QLockFile unlocks, removing the lock file, when it goes.
ListLock::~ListLock() = default;

Result<ListLock> ListLock::Take(const QString &folder, const QString &listName, Waiting &waiting)
{
    const QString path = QDir(folder).filePath(kListLockName);
    if (const QString inTheWay = InTheWay(path); !inTheWay.isEmpty())
        return SaveFailure(listName, inTheWay);
    auto file = std::make_unique<QLockFile>(path);
    file->setStaleLockTime(kLeftOverAfter);
    // Tried again every few milliseconds instead of in QLockFile's own wait, which sleeps
    // up to seconds between tries and so lets a busy second program take the lock again
    // and again first, and which would stop the windows.
    if (!file->tryLock(0)) {
        if (file->error() != QLockFile::LockFailedError)
            return SaveFailure(listName, LockFailureReason(file->error(), path));
        const WaitEnd end = waiting.waitUntil(
            kWaitingText,
            [&] {
                RemoveLeftOverGuards(path, kLeftOverAfter);
                return file->tryLock(0) || file->error() != QLockFile::LockFailedError;
            },
            kWaitAtMost);
        if (end == WaitEnd::Cancelled && !file->isLocked())
            return SaveFailure(listName, QStringLiteral("het wachten op de andere Morvelin is "
                                                        "afgebroken"));
        if (!file->isLocked())
            return SaveFailure(listName, LockFailureReason(file->error(), path));
    }
    // While the lock is held no one takes it over, so no guard is wanted.
    RemoveLeftOverGuards(path, 0ms);
    return ListLock(folder, std::move(file));
}

} // namespace morvelin
