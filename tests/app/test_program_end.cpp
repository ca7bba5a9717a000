// The end of the program: the lists stay; a backup goes only when no other Morvelin still
// has the folder open, whose "Herstel" may need it, and one that holds lines its list no
// longer holds goes to the desktop's trash, the only copy of them, instead of being erased.

#include "driver_process.h"
#include "history_fixture.h"
#include "pentagram/pentagram_list.h"

#include <QtTest>

#include <QTemporaryDir>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

class TestProgramEnd : public QObject {
    Q_OBJECT

    // The desktop's trash of these tests: a home of their own, on the same disk as the
    // lists' folders, as a user's home and lists mostly are.
    QTemporaryDir m_home;

    QString trashed(const QString &name) const
    {
        return m_home.filePath(u"share/Trash/files/"_s + name);
    }
    void emptyTheTrash() const { QDir(m_home.filePath(u"share/Trash"_s)).removeRecursively(); }

private slots:
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(u"share"_s)));
    }
    void init() { emptyTheTrash(); }

    void aBackupWaitsForTheLastMorvelinInTheFolder()
    {
        HistoryFixture second;
        QVERIFY(second.start(SavedLines(3)));
        AppFixture first;
        first.listFolder = second.folder.path();
        QVERIFY(first.open());

        second.openList();
        second.clickRow(1);
        second.press("btWisSel");
        QCOMPARE(second.history(), Bytes({SavedLine(1), SavedLine(3)}));

        first.window->close();
        QCOMPARE(second.backup(), Bytes(SavedLines(3)));
        // So the second can still undo its deletion.
        second.press("btHerstel");
        QCOMPARE(second.history(), Bytes(SavedLines(3)));

        second.window->close();
        QCOMPARE(FilesIn(second.folder.path()), QStringList{kHistoryFileName});
    }

    // A program killed in a change leaves its lock, and one killed while it took such a
    // lock over leaves Qt's guard: the last Morvelin to end clears them.
    void whatAKilledProgramLeftIsClearedAtTheEnd()
    {
        AppFixture f;
        WriteBytes(f.path(kHistoryFileName), "a\r\n");
        QVERIFY(LeaveAKilledProgramsLock(f.folder.path()));
        QFile guard(f.path(kListLockGuardName));
        QVERIFY(guard.open(QIODevice::WriteOnly));
        QVERIFY(guard.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                  QFileDevice::FileModificationTime));
        guard.close();
        QVERIFY(f.open());

        f.window->close();
        QCOMPARE(FilesIn(f.folder.path()), QStringList{kHistoryFileName});
    }

    // A backup the list holds whole is erased; one with lines the list lacks is moved to
    // the trash with all it holds; either way only the lists are left in the folder.
    void aBackupWithLinesTheListLacksGoesToTheTrash_data()
    {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("backupName");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<bool>("toTrash");
        const QByteArray ab = "a\r\nb\r\n";
        QTest::addRow("after a save")
            << kHistoryFileName << kHistoryBackupName << ab << ab << false;
        QTest::addRow("after a deletion")
            << kHistoryFileName << kHistoryBackupName << QByteArray("a\r\n") << ab << true;
        QTest::addRow("after clearing the whole list")
            << kHistoryFileName << kHistoryBackupName << QByteArray() << ab << true;
        QTest::addRow("after an edit")
            << kHistoryFileName << kHistoryBackupName << QByteArray("a\r\nb2\r\n") << ab << true;
        QTest::addRow("a line saved twice, deleted once")
            << kHistoryFileName << kHistoryBackupName << QByteArray("a\r\n")
            << QByteArray("a\r\na\r\n") << true;
        QTest::addRow("the list gone")
            << kHistoryFileName << kHistoryBackupName << QByteArray() << ab << true;
        QTest::addRow("an empty backup")
            << kHistoryFileName << kHistoryBackupName << QByteArray() << QByteArray("") << false;
        QTest::addRow("lines saved after the deletion")
            << kHistoryFileName << kHistoryBackupName << QByteArray("a\r\nc\r\n") << ab << true;
        QTest::addRow("the Pentagram list after a deletion")
            << kPentagramListName << kPentagramBackupName << QByteArray("a\r\n") << ab << true;
        QTest::addRow("the Pentagram list after a save")
            << kPentagramListName << kPentagramBackupName << ab << ab << false;
    }
    void aBackupWithLinesTheListLacksGoesToTheTrash()
    {
        QFETCH(QString, listName);
        QFETCH(QString, backupName);
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, backup);
        QFETCH(bool, toTrash);
        AppFixture f;
        const bool listThere = QTest::currentDataTag() != QByteArray("the list gone");
        if (listThere)
            WriteBytes(f.path(listName), list);
        WriteBytes(f.path(backupName), backup);
        QVERIFY(f.open());

        f.window->close();
        QCOMPARE(FilesIn(f.folder.path()), listThere ? QStringList{listName} : QStringList{});
        QCOMPARE(ReadBytes(trashed(backupName)), toTrash ? backup : QByteArray("<missing>"));
    }

    // Where the desktop has no trash, the backup is erased all the same, and nothing
    // lands beside the lists instead (the program runs in their folder).
    void withoutATrashTheBackupIsErased()
    {
        const QString blocked = m_home.filePath(u"share"_s);
        QDir(blocked).removeRecursively();
        WriteBytes(blocked, "no folder");
        AppFixture f;
        WriteBytes(f.path(kHistoryFileName), "a\r\n");
        WriteBytes(f.path(kHistoryBackupName), "a\r\nb\r\n");
        const QString started = QDir::currentPath();
        QVERIFY(QDir::setCurrent(f.folder.path()));
        QVERIFY(f.open());

        f.window->close();
        QVERIFY(QDir::setCurrent(started));
        QVERIFY(QFile::remove(blocked));
        QCOMPARE(FilesIn(f.folder.path()), QStringList{kHistoryFileName});
    }
};

QTEST_MAIN(TestProgramEnd)
#include "test_program_end.moc"
