// A program killed at any moment of a change never leaves a torn or shortened list: the
// save driver saves line after line through the program's own save (or adds each line by
// an import or a Pentagram save, deletes it and restores it with "Herstel"), and is killed
// with SIGKILL at random moments, over and over, in the same folder. After every kill both
// files hold exactly a complete list of the lines saved, no line lost that a reported save
// wrote, and nothing but the lists, the lock, a complete new list waiting to replace one
// and a complete old one kept aside is left; the next change clears the rest.

#include "driver_process.h"
#include "file_checks.h"
#include "history/history_file.h"
#include "pentagram/pentagram_list.h"

#include <QtTest>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int kWriter = 1;

// How the driver changes the list: each save on its own, or each line added, deleted and
// restored.
enum class Changes { Saves, AddDeleteRestore };

QByteArray ExpectedBytes(DriverList list, int lines)
{
    return EncodeTextList(TextList{DriverLines(list, kWriter, 1, lines)});
}

// A list file's bytes; none before the first save made it.
QByteArray ListBytes(const QString &path)
{
    return QFile::exists(path) ? ReadBytes(path) : QByteArray();
}

// The number of lines of a complete list of the driver's lines, fewest..most of them, or
// -1 when the bytes are anything else.
int CompleteListLength(DriverList list, const QByteArray &bytes, int fewest, int most)
{
    for (int lines = std::max(fewest, 0); lines <= most; ++lines) {
        if (bytes == ExpectedBytes(list, lines))
            return lines;
    }
    return -1;
}

// What a kill may leave beside the two lists: the lock of the change it stopped, or Qt's
// guards for taking such a lock over ("Morvelin.lock.rmlock" and so on); a complete new
// list not yet renamed into place; and a complete old one kept aside until its change
// was done.
bool MayBeLeftOver(const QString &name, const QStringList &lists)
{
    if (name.startsWith(kListLockName))
        return true;
    for (const QString &list : lists) {
        if (name == list + kNewFileSuffix || name == list + kOldFileSuffix)
            return true;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(DriverList)
Q_DECLARE_METATYPE(Changes)

class TestKilledWhileSaving : public QObject {
    Q_OBJECT

private slots:
    void killedAtRandomMomentsLosesNoLine_data()
    {
        QTest::addColumn<DriverList>("list");
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<int>("kills");
        QTest::addRow("history saves") << DriverList::History << Changes::Saves << 200;
        QTest::addRow("history import, delete, restore")
            << DriverList::History << Changes::AddDeleteRestore << 120;
        QTest::addRow("Pentagram save, delete, restore")
            << DriverList::Pentagram << Changes::AddDeleteRestore << 120;
    }
    void killedAtRandomMomentsLosesNoLine()
    {
        QFETCH(DriverList, list);
        QFETCH(Changes, changes);
        QFETCH(int, kills);
        const quint32 seed = qEnvironmentVariableIsSet("MORVELIN_KILL_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("MORVELIN_KILL_SEED"))
                                 : 20261209u;
        QRandomGenerator random(seed);
        QTemporaryDir folder;
        const bool history = list == DriverList::History;
        const QString listName = history ? kHistoryFileName : kPentagramListName;
        const QString backupName = history ? kHistoryBackupName : kPentagramBackupName;
        const QString listPath = QDir(folder.path()).filePath(listName);
        const QString backupPath = QDir(folder.path()).filePath(backupName);
        const QStringList driverArguments = {changes == Changes::Saves ? u"save"_s : u"change"_s,
                                             folder.path(), history ? u"history"_s : u"pentagram"_s,
                                             QString::number(kWriter)};
        // A save writes the backup after the list; a deletion writes the backup, holding one
        // line more, before the list.
        const int backupAhead = changes == Changes::Saves ? 0 : 1;

        int inFile = 0;    // lines in the list after the last kill
        int confirmed = 0; // the last save a driver reported done
        int reportedSaves = 0;
        // What the kills caught under way, for the summary.
        int unreported = 0;
        int backupBehind = 0;
        int locksLeft = 0;
        int filesLeft = 0;
        for (int kill = 1; kill <= kills; ++kill) {
            DriverProcess driver;
            QVERIFY(
                driver.start(driverArguments + QStringList{QString::number(inFile + 1), u"-1"_s}));
            // Mostly in the middle of a run of saves; now and then while it starts, takes
            // over the lock the last kill left, or makes its first save.
            if (random.bounded(4) != 0)
                QVERIFY2(driver.waitForReport(), driver.errors().constData());
            QThread::usleep(random.bounded(60'000u));
            driver.kill();

            if (const int last = driver.lastSaved(); last > 0) {
                reportedSaves += last - inFile;
                confirmed = last;
            }
            const QString where = u" (kill %1, seed %2)"_s.arg(kill).arg(seed);
            // No line lost that was there or reported saved; at most the one save that was
            // under way when the kill came added.
            const int fewest = std::max(inFile, confirmed);
            const int listLines = CompleteListLength(list, ListBytes(listPath), fewest, fewest + 1);
            QVERIFY2(
                listLines >= 0,
                qPrintable(
                    u"%1 is no complete list of %2 or %3 lines"_s.arg(listName).arg(fewest).arg(
                        fewest + 1)
                    + where));
            // The backup follows the list, and was written by every reported save.
            const int backupLines =
                CompleteListLength(list, ListBytes(backupPath), confirmed, listLines + backupAhead);
            QVERIFY2(backupLines >= 0,
                     qPrintable(u"%1 is no complete list of %2 to %3 lines"_s.arg(backupName)
                                    .arg(confirmed)
                                    .arg(listLines + backupAhead)
                                + where));
            for (const QString &name : FilesIn(folder.path())) {
                if (name == listName || name == backupName)
                    continue;
                QVERIFY2(MayBeLeftOver(name, {listName, backupName}),
                         qPrintable(name + u" is left"_s + where));
                ++(name.startsWith(kListLockName) ? locksLeft : filesLeft);
                // A new list holds the list or the one line more of the change under way;
                // an old one kept aside the file before that change: a list, or a backup,
                // which a deletion leaves a line behind.
                const QByteArray left = ListBytes(QDir(folder.path()).filePath(name));
                if (name.endsWith(kNewFileSuffix))
                    QVERIFY2(CompleteListLength(list, left, listLines - backupAhead, listLines + 1)
                                 >= 0,
                             qPrintable(name + u" is no complete list"_s + where));
                if (name.endsWith(kOldFileSuffix))
                    QVERIFY2(CompleteListLength(list, left, listLines - 1 - backupAhead,
                                                listLines + backupAhead)
                                 >= 0,
                             qPrintable(name
                                        + u" is no complete old list: %1 lines beside %2"_s
                                              .arg(left.count("\r\n"))
                                              .arg(listLines)
                                        + where));
            }
            unreported += listLines > fewest;
            backupBehind += backupLines < listLines;
            inFile = listLines;
        }

        // A run that ends well clears whatever the kills left.
        DriverProcess last;
        QVERIFY(last.start(driverArguments + QStringList{QString::number(inFile + 1), u"3"_s}));
        QVERIFY2(last.finishedWell(), last.errors().constData());
        QCOMPARE(ReadBytes(listPath), ExpectedBytes(list, inFile + 3));
        QCOMPARE(ReadBytes(backupPath), ExpectedBytes(list, inFile + 3));
        QStringList both{listName, backupName};
        both.sort();
        QCOMPARE(FilesIn(folder.path()), both);
        qInfo("%d kills (seed %u), %d saves reported done, %d lines in the end. Kills caught "
              "%d saves written but not yet reported, %d backups behind their list, and left "
              "%d locks and %d new or old lists not in place, all cleared by the next change.",
              kills, seed, reportedSaves, inFile + 3, unreported, backupBehind, locksLeft,
              filesLeft);
    }
};

QTEST_GUILESS_MAIN(TestKilledWhileSaving)
#include "test_killed_while_saving.moc"
