// Who may read a list and who owns it survive every write: the list that replaces it and
// its backup take the list's owner, group and mode, the set-group-ID bit among them, so
// a private diary never gets a backup others can read, and one that root saved for a
// user stays that user's.

#include "file_checks.h"
#include "history/history_file.h"

#include <QtTest>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

namespace {

struct Rights {
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

Rights RightsOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {mode_t(info.st_mode & 07777), info.st_uid, info.st_gid};
}

// A user of no one's: root may give a file to anyone.
constexpr uid_t kSomeUser = 4242;
constexpr gid_t kSomeGroup = 4343;

} // namespace

class TestListFileRights : public QObject {
    Q_OBJECT

private slots:
    void theBackupAndTheNewListTakeTheListsRights_data()
    {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("backupName");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("backupBefore"); // -1: none yet
        QTest::addColumn<bool>("givenAway");
        QTest::addRow("a private diary, its first backup")
            << kHistoryFileName << kHistoryBackupName << 0600 << -1 << false;
        QTest::addRow("a private diary, a backup made open before")
            << kHistoryFileName << kHistoryBackupName << 0600 << 0644 << false;
        QTest::addRow("a read-only list")
            << kHistoryFileName << kHistoryBackupName << 0444 << -1 << false;
        QTest::addRow("set-group-ID")
            << kHistoryFileName << kHistoryBackupName << 02660 << 0644 << false;
        QTest::addRow("the Pentagram list, private")
            << kPentagramListName << kPentagramBackupName << 0600 << 0644 << false;
        QTest::addRow("a user's diary saved by root")
            << kHistoryFileName << kHistoryBackupName << 0640 << -1 << true;
        QTest::addRow("a user's diary saved by root, set-group-ID")
            << kHistoryFileName << kHistoryBackupName << 02640 << 0644 << true;
    }
    void theBackupAndTheNewListTakeTheListsRights()
    {
        QFETCH(QString, listName);
        QFETCH(QString, backupName);
        QFETCH(int, mode);
        QFETCH(int, backupBefore);
        QFETCH(bool, givenAway);
        if (givenAway && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        const QString list = store.path(listName);
        WriteBytes(list, "a\r\n");
        if (backupBefore >= 0) {
            WriteBytes(store.path(backupName), "a\r\n");
            QCOMPARE(::chmod(QFile::encodeName(store.path(backupName)).constData(),
                             mode_t(backupBefore)),
                     0);
        }
        if (givenAway)
            QCOMPARE(::chown(QFile::encodeName(list).constData(), kSomeUser, kSomeGroup), 0);
        QCOMPARE(::chmod(QFile::encodeName(list).constData(), mode_t(mode)), 0);
        const Rights before = RightsOf(list);
        QCOMPARE(int(before.mode), mode);

        // A change as a deletion makes it: the backup gets the list, the list a new one.
        const Result<ListLock> lock = store.lock(listName);
        QVERIFY(lock);
        const Status written = store.writeAll(
            *lock, {{backupName, TextList{{u"a"_s}}}, {listName, TextList{{u"b"_s}}}});
        QVERIFY2(written, qPrintable(written.error()));
        QCOMPARE(ReadBytes(list), QByteArray("b\r\n"));

        for (const QString &name : {listName, backupName}) {
            const Rights after = RightsOf(store.path(name));
            QCOMPARE(int(after.mode), mode);
            QCOMPARE(after.owner, before.owner);
            QCOMPARE(after.group, before.group);
        }
    }
};

QTEST_GUILESS_MAIN(TestListFileRights)
#include "test_list_file_rights.moc"
