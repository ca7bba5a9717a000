// A failed write says why in Dutch: the reasons a user meets in our own words, whatever
// language the system speaks, and a folder that stands where the program wants its lock
// or its new list named, instead of blaming a second Morvelin or the list. The files stay
// as they were, and no message ends a sentence twice.

#include "file_checks.h"
#include "history/history_file.h"
#include "lists/system_reason.h"

#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kHistory = "01.jan.26 (a) [0] 01 02 03\r\n";
const QString kLine = u"09.dec.26 (b) [0] 04 05 06"_s;
const QString kUnchanged = u". Het bestand is niet veranderd."_s;

enum class Obstacle { LockFolder, NewListFolder, NewBackupFolder, FileSizeLimit, Immutable };

bool Chattr(const QString &flag, const QString &path)
{
    QProcess chattr;
    chattr.start(u"chattr"_s, {flag, path});
    return chattr.waitForFinished() && chattr.exitStatus() == QProcess::NormalExit
           && chattr.exitCode() == 0;
}

} // namespace

class TestFailureReasons : public QObject {
    Q_OBJECT

private slots:
    // Known by their number (a rename) and by the text Qt hands on (QFile), which is the
    // system's own or, for a few, Qt's English.
    void theCommonReasonsAreDutch_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("qtText");
        QTest::addColumn<QString>("dutch");
        QTest::addRow("no space") << ENOSPC << u"No space left on device"_s
                                  << u"de schijf is vol"_s;
        QTest::addRow("no permission")
            << EACCES << u"Permission denied"_s << u"de rechten daarvoor ontbreken"_s;
        QTest::addRow("not permitted")
            << EPERM << QString()
            << u"dat is niet toegestaan (het bestand is beschermd of de rechten ontbreken)"_s;
        QTest::addRow("read-only") << EROFS << QString() << u"de schijf is alleen-lezen"_s;
        QTest::addRow("a folder in the way")
            << EISDIR << QString() << u"er staat een map met die naam"_s;
        QTest::addRow("not a folder")
            << ENOTDIR << QString() << u"een deel van de weg ernaartoe is geen map"_s;
        QTest::addRow("quota") << EDQUOT << QString()
                               << u"de schijfruimte die hier gebruikt mag worden is op"_s;
        QTest::addRow("name too long") << ENAMETOOLONG << QString() << u"de naam is te lang"_s;
        QTest::addRow("too many links")
            << EMLINK << QString() << u"het bestand heeft te veel koppelingen"_s;
        QTest::addRow("a file-size limit")
            << EFBIG << QString() << u"het bestand wordt groter dan hier toegestaan is"_s;
        QTest::addRow("not there")
            << ENOENT << u"No such file or directory"_s << u"het bestand of de map bestaat niet"_s;
    }
    void theCommonReasonsAreDutch()
    {
        QFETCH(int, number);
        QFETCH(QString, qtText);
        QFETCH(QString, dutch);
        QCOMPARE(SystemReason(number), dutch);
        QCOMPARE(SystemReason(QString::fromLocal8Bit(std::strerror(number))), dutch);
        if (!qtText.isEmpty())
            QCOMPARE(SystemReason(qtText), dutch);
    }

    // The rest keep the system's words, and our own reasons stay as they are; neither
    // brings a full stop of its own into the sentence.
    void otherReasonsStayAsTheyAre()
    {
        QCOMPARE(SystemReason(EXDEV), QString::fromLocal8Bit(std::strerror(EXDEV)));
        QCOMPARE(SystemReason(u"de tekst is geen geldige UTF-16"_s),
                 u"de tekst is geen geldige UTF-16"_s);
        QCOMPARE(SystemReason(u"Er ging iets mis."_s), u"Er ging iets mis"_s);
    }

    // A save meets something in its way: the message names it, in Dutch, at once, and
    // both files stay as they were.
    void aSaveSaysWhatIsInItsWay_data()
    {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<QString>("message");
        QTest::addRow("a folder named as the lock")
            << Obstacle::LockFolder
            << u"MorvelLijst.txt kan niet bewaard worden: er staat een map met de naam "
               "Morvelin.lock in deze map, waar Morvelin zijn slot maakt"_s;
        QTest::addRow("a folder named as the new list")
            << Obstacle::NewListFolder
            << u"MorvelLijst.txt kan niet bewaard worden: er staat een map met de naam "
               "MorvelLijst.txt.morvelin-nieuw in de weg"_s;
        QTest::addRow("a folder named as the new backup")
            << Obstacle::NewBackupFolder
            << u"MorvelLijst.bak kan niet bewaard worden: er staat een map met de naam "
               "MorvelLijst.bak.morvelin-nieuw in de weg"_s;
        QTest::addRow("a file-size limit")
            << Obstacle::FileSizeLimit
            << u"MorvelLijst.txt kan niet bewaard worden: het bestand wordt groter dan hier "
               "toegestaan is"_s;
        QTest::addRow("an immutable list")
            << Obstacle::Immutable
            << u"MorvelLijst.txt kan niet bewaard worden: dat is niet toegestaan (het bestand "
               "is beschermd of de rechten ontbreken)"_s;
    }
    void aSaveSaysWhatIsInItsWay()
    {
        QFETCH(Obstacle, obstacle);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        const QByteArray history =
            obstacle == Obstacle::FileSizeLimit ? TooLongForAFullDisk(kHistory) : kHistory;
        WriteBytes(store.path(kHistoryFileName), history);
        WriteBytes(store.path(kHistoryBackupName), history);
        const QString inTheWay =
            obstacle == Obstacle::LockFolder        ? kListLockName
            : obstacle == Obstacle::NewListFolder   ? kHistoryFileName + kNewFileSuffix
            : obstacle == Obstacle::NewBackupFolder ? kHistoryBackupName + kNewFileSuffix
                                                    : QString();
        if (!inTheWay.isEmpty())
            QVERIFY(QDir(folder.path()).mkdir(inTheWay));
        const QStringList files = FilesIn(folder.path());
        const QString immutable = store.path(kHistoryFileName);
        if (obstacle == Obstacle::Immutable && !Chattr(u"+i"_s, immutable))
            QSKIP("this filesystem (or this user) cannot make a file immutable with chattr");
        const auto save = [&store, message] {
            const Status saved = AppendHistoryLine(store, kLine);
            return !saved && saved.error() == message + kUnchanged;
        };

        const bool told = obstacle == Obstacle::FileSizeLimit
                              ? SucceedsUnderFileSizeLimit(kFullDiskRoom, save)
                              : save();
        if (obstacle == Obstacle::Immutable)
            QVERIFY(Chattr(u"-i"_s, immutable));
        if (!told) {
            const Status saved = AppendHistoryLine(store, kLine);
            QFAIL(qPrintable(u"told instead: "_s + saved.error()));
        }
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)), history);
        QCOMPARE(ReadBytes(store.path(kHistoryBackupName)), history);
        QCOMPARE(FilesIn(folder.path()), files);
    }
};

QTEST_GUILESS_MAIN(TestFailureReasons)
#include "test_failure_reasons.moc"
