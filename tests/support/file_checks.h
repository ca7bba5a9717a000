#pragma once
// @brief What the tests of the list files check on disk: the bytes of a file, the files
// of a folder, and a write that meets a full disk, as root meets it too.

#include "lists/safe_file.h"
#include "lists/text_list_store.h"

#include <QtTest>

#include <QDir>
#include <QFile>

#include <functional>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvelin::test {

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A list written whole into a test's folder, holding the folder's lock as every change does.
inline Status WriteList(const TextListStore &store, const QString &fileName, const TextList &list)
{
    const Result<ListLock> lock = store.lock(fileName);
    if (!lock)
        return lock.failure();
    return store.write(*lock, fileName, list);
}

// What can stand where a list should be and is no list: a pipe (whose opening waits for a
// writer), a link to an endless device, and an ordinary file above the largest list read
// (sparse, so it takes no room).
enum class UnusualFile { Pipe, LinkToZero, Huge };

inline void MakeUnusualFile(UnusualFile kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case UnusualFile::Pipe:
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        return;
    case UnusualFile::LinkToZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        return;
    case UnusualFile::Huge:
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kLargestReadFile + 1));
        return;
    }
}

// The kinds as table rows (columns "kind" and "reason"), with the reason a reader gives.
inline void AddUnusualFileRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    const QString unusual =
        QStringLiteral("het is geen gewoon bestand maar een apparaat, pijp of socket");
    QTest::addRow("a pipe") << int(UnusualFile::Pipe) << unusual;
    QTest::addRow("a link to /dev/zero") << int(UnusualFile::LinkToZero) << unusual;
    QTest::addRow("a file above 256 MB")
        << int(UnusualFile::Huge) << QStringLiteral("het is groter dan 256 MB");
}

// Kind, size and link target of what stands at path, to see that nothing changed it.
inline QString Describe(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("<missing>");
    return QStringLiteral("%1 %2 %3")
        .arg(status.st_mode & S_IFMT)
        .arg(status.st_size)
        .arg(QFile::symLinkTarget(path));
}

// Every file and folder in the folder: a failed write leaves no temporary file behind.
inline QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A full disk for a change: room for the folder's lock file (its owner's process number,
// program and machine, a few hundred bytes at most), none for a list longer than this.
inline constexpr rlim_t kFullDiskRoom = 1024;

// The line repeated until the list no longer fits on that disk.
inline QByteArray TooLongForAFullDisk(const QByteArray &line)
{
    return line.repeated(int(kFullDiskRoom) / int(line.size()) + 1);
}

// Runs work in a forked child that may not grow any file beyond the given size (a full
// disk that stops root too); true when work returned true there. The child has no event
// loop worth the name: work must not process events.
inline bool SucceedsUnderFileSizeLimit(rlim_t bytes, const std::function<bool()> &work)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file made immutable for as long as this lives: not even root may replace it, so the
// rename of a new file over it fails. holds() is false where the file system or the user
// cannot do that (the test then skips, saying so).
class ImmutableFile {
public:
    explicit ImmutableFile(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_holds = setImmutable(true);
    }
    ~ImmutableFile()
    {
        if (m_holds)
            setImmutable(false);
    }
    ImmutableFile(const ImmutableFile &) = delete;
    ImmutableFile &operator=(const ImmutableFile &) = delete;

    bool holds() const { return m_holds; }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray m_path;
    bool m_holds = false;
};

} // namespace morvelin::test
