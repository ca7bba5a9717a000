// The command line as a user runs it: the usage and the version, an export and an import
// without any window or display, every failure with its Dutch message and its status, and
// no export ever landing on one of the program's own files, however the path is spelled.

#include "app/command_line.h"
#include "file_checks.h"
#include "history/history_export.h"
#include "history/history_file.h"
#include "history/history_reading.h"

#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::ReadBytes;
using morvelin::test::WriteBytes;

namespace {

struct Run {
    int status = -1;
    QString output;
    QString errors;
};

// The program itself in that folder, with no display to open a window on: no command may
// need one. A command that started the windows instead fails, or hangs until the wait ends.
// A file-size limit makes a full disk that stops root too; the signal it raises is left
// at the system's default, as a shell leaves it, so the program must see to it itself.
Run RunProgram(const QString &folder, const QStringList &arguments,
               rlim_t fileSizeLimit = RLIM_INFINITY)
{
    QProcess program;
    program.setChildProcessModifier([fileSizeLimit] {
        signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    program.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MORVELIN_PROGRAM), arguments);
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return {-1, {}, u"the program did not end"_s};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// What main() runs, in this process: quick enough for tables of many cases.
Run RunHere(const QString &folder, const QStringList &arguments)
{
    Run run;
    QTextStream output(&run.output);
    QTextStream errors(&run.errors);
    run.status = RunCommandLine(arguments, folder, output, errors);
    return run;
}

// Every entry of the folder with what it holds: a file its bytes, a link where it leads.
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    const QFileInfoList infos = QDir(folder).entryInfoList(QDir::AllEntries | QDir::System
                                                           | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : infos) {
        entries.insert(info.fileName(), info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
                                        : info.isDir()   ? QByteArray("<map>")
                                                         : ReadBytes(info.filePath()));
    }
    return entries;
}

const QByteArray kHistoryBytes = "09.dec.26 (\xE9\xE9n vraag) [0] 05 17 78\r\n"
                                 "10.jan.27 (=SOM(A1)) [1] 01 28 19\r\n"
                                 "hand geschreven, zonder code\r\n"
                                 "11.jan.27 (...) [2] 10 11 12\r\n";

const QString kUsageStart = u"Gebruik: morvelin [OPTIE]\n"_s;

// The files the program keeps beside the history, spelled out here on their own: the two
// lists and their backups, the lock and its take-over guard, the complete new list that
// waits under its own name for its rename (also with QSaveFile's letters after it), and
// the old list kept aside while a list and its backup are replaced together.
const QStringList kProgramFiles = {
    u"MorvelLijst.txt"_s,
    u"MorvelLijst.bak"_s,
    u"TarPentLijst.txt"_s,
    u"TarPentLijst.bak"_s,
    u"Morvelin.lock"_s,
    u"Morvelin.lock.rmlock"_s,
    u"MorvelLijst.txt.morvelin-nieuw"_s,
    u"MorvelLijst.bak.morvelin-nieuw"_s,
    u"TarPentLijst.txt.morvelin-nieuw"_s,
    u"TarPentLijst.bak.morvelin-nieuw"_s,
    u"MorvelLijst.txt.morvelin-nieuwAbCdEf"_s,
    u"MorvelLijst.txt.morvelin-oud"_s,
    u"MorvelLijst.bak.morvelin-oud"_s,
    u"TarPentLijst.txt.morvelin-oud"_s,
    u"TarPentLijst.bak.morvelin-oud"_s,
};

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Usage errors end with status 2 and the usage on standard error; --help and --version
    // go to standard output. None of them opens a window.
    void usageAndVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::addRow("--help") << QStringList{u"--help"_s} << 0 << kUsageStart << QString();
        QTest::addRow("-h") << QStringList{u"-h"_s} << 0 << kUsageStart << QString();
        QTest::addRow("--version") << QStringList{u"--version"_s} << 0
                                   << u"morvelin " MORVELIN_VERSION "\n"_s << QString();
        QTest::addRow("an unknown option")
            << QStringList{u"--bla"_s} << 2 << QString()
            << u"morvelin: onbekende optie \"--bla\"\n\n"_s + kUsageStart;
        QTest::addRow("Qt's own option, which would start the windows")
            << QStringList{u"-platform"_s, u"offscreen"_s} << 2 << QString()
            << u"morvelin: onbekende optie \"-platform\"\n\n"_s + kUsageStart;
        QTest::addRow("a file instead of an option")
            << QStringList{u"dagboek.json"_s} << 2 << QString()
            << u"morvelin: onbekend argument \"dagboek.json\"\n\n"_s + kUsageStart;
        QTest::addRow("--import without a file")
            << QStringList{u"--import"_s} << 2 << QString()
            << u"morvelin: --import vraagt één bestand\n\n"_s + kUsageStart;
        QTest::addRow("--export without a file")
            << QStringList{u"--export"_s, u"csv"_s} << 2 << QString()
            << u"morvelin: --export vraagt een vorm en een bestand\n\n"_s + kUsageStart;
        QTest::addRow("--help with more")
            << QStringList{u"--help"_s, u"--version"_s} << 2 << QString()
            << u"morvelin: --help staat alleen\n\n"_s + kUsageStart;
        // It started the whole program on the offscreen platform, which never ended.
        QTest::addRow("--import of a file that is not there")
            << QStringList{u"--import"_s, u"weg.json"_s} << 1 << QString() << u"morvelin: "_s;
    }
    void usageAndVersion()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QTemporaryDir folder;
        const Run run = RunProgram(folder.path(), arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(output.isEmpty() ? run.output.isEmpty() : run.output.startsWith(output),
                 qPrintable(run.output));
        QVERIFY2(errors.isEmpty() ? run.errors.isEmpty() : run.errors.startsWith(errors),
                 qPrintable(run.errors));
        // Nothing is left behind: no list, no lock.
        QVERIFY(morvelin::test::FilesIn(folder.path()).isEmpty());
    }

    // A desktop restoring its saved session starts the program with "-session ID": that
    // alone is no command, and starts the windows (Qt reads the option itself).
    void aSessionRestartIsNoCommand()
    {
        QVERIFY(!IsCommandLine({u"-session"_s, u"10d2f7e1a"_s}));
        QVERIFY(IsCommandLine({u"-session"_s}));
        QVERIFY(IsCommandLine({u"-session"_s, u"10d2f7e1a"_s, u"--help"_s}));
        QVERIFY(!IsCommandLine({}));
    }

    // The usage names every option, with what it does, and the manual page each of them.
    void usageAndManualPageNameEveryOption()
    {
        QTemporaryDir folder;
        const QString usage = RunHere(folder.path(), {u"--help"_s}).output;
        const QString manual = QString::fromUtf8(ReadBytes(QStringLiteral(MORVELIN_MANUAL_PAGE)));
        for (const QString &option :
             {u"--export"_s, u"--import"_s, u"--help"_s, u"-h"_s, u"--version"_s, u"csv-excel"_s}) {
            QVERIFY2(usage.contains(option), qPrintable(option));
            // roff writes a minus sign as "\-".
            QVERIFY2(QString(manual).remove(u'\\').contains(option), qPrintable(option));
        }
    }

    // Moving a diary to another computer: exported as JSON on the old one, imported in an
    // empty folder on the new one, it is the same file, byte for byte.
    void importIntoAnEmptyFolderGivesTheHistoryBack()
    {
        QTemporaryDir old;
        QTemporaryDir fresh;
        WriteBytes(old.filePath(kHistoryFileName), kHistoryBytes);
        const Run exported = RunProgram(old.path(), {u"--export"_s, u"json"_s, u"dagboek.json"_s});
        QCOMPARE(exported.status, 0);
        QCOMPARE(exported.output + exported.errors, QString());
        QVERIFY(QFile::copy(old.filePath(u"dagboek.json"_s), fresh.filePath(u"dagboek.json"_s)));

        const QString said =
            u"MorvelLijst.txt in %1: "_s.arg(QDir::toNativeSeparators(fresh.path()));
        const Run imported = RunProgram(fresh.path(), {u"--import"_s, u"dagboek.json"_s});
        QCOMPARE(imported.status, 0);
        QCOMPARE(imported.errors, QString());
        QCOMPARE(imported.output, said + u"4 lezingen toegevoegd.\n"_s);
        QCOMPARE(ReadBytes(fresh.filePath(kHistoryFileName)), kHistoryBytes);

        const Run again = RunProgram(fresh.path(), {u"--import"_s, u"dagboek.json"_s});
        QCOMPARE(again.status, 0);
        QCOMPARE(again.output, said + u"Niets toegevoegd: alle lezingen staan er al.\n"_s);
        QCOMPARE(ReadBytes(fresh.filePath(kHistoryFileName)), kHistoryBytes);
    }

    void exportWritesTheFile()
    {
        QTemporaryDir folder;
        WriteBytes(folder.filePath(kHistoryFileName), kHistoryBytes);
        const Run run = RunProgram(folder.path(), {u"--export"_s, u"csv"_s, u"uit.csv"_s});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.output + run.errors, QString());
        const Result<TextList> history = TextListStore(folder.path()).read(kHistoryFileName);
        QCOMPARE(ReadBytes(folder.filePath(u"uit.csv"_s)),
                 ExportHistory(*history, ExportFormat::Csv, {}, HistoryDateReader()));
    }

    // A disk that fills up under a command ends it with the Dutch message and status 1,
    // the folder as it was, instead of the system ending the program halfway.
    void aFullDiskEndsTheCommandWithAMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("export") << QStringList{u"--export"_s, u"json"_s, u"uit.json"_s};
        QTest::addRow("import") << QStringList{u"--import"_s, u"in.json"_s};
    }
    void aFullDiskEndsTheCommandWithAMessage()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        const QByteArray history = morvelin::test::TooLongForAFullDisk(kHistoryBytes);
        WriteBytes(folder.filePath(kHistoryFileName), history);
        WriteBytes(folder.filePath(u"in.json"_s),
                   ExportHistory(TextList{{u"01.jan.26 (nieuw) [0] 01 02 03"_s}},
                                 ExportFormat::Json, {}, HistoryDateReader()));
        const auto before = Snapshot(folder.path());
        const Run run = RunProgram(folder.path(), arguments, morvelin::test::kFullDiskRoom);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.errors.startsWith(u"morvelin: "_s)
                     && run.errors.contains(u" kan niet bewaard worden: het bestand wordt groter "
                                            "dan hier toegestaan is. "_s),
                 qPrintable(run.errors));
        QCOMPARE(Snapshot(folder.path()), before);
    }

    // Every failure says why in Dutch on standard error, ends with status 1 and leaves the
    // folder as it was.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<QString>("folderNamed");
        QTest::addColumn<QByteArray>("exportFile");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QByteArray none;
        // UTF-16 cut in half.
        const QByteArray halfUtf16("\xFF\xFE"
                                   "a",
                                   3);
        const QByteArray anExport = ExportHistory(TextList{{u"01.jan.26 (nieuw) [0] 01 02 03"_s}},
                                                  ExportFormat::Json, {}, HistoryDateReader());
        // %1 is the folder.
        QTest::addRow("export without a history")
            << none << QString() << none << QStringList{u"--export"_s, u"json"_s, u"uit.json"_s}
            << u"MorvelLijst.txt staat niet in %1: er zijn nog geen vragen bewaard."_s;
        QTest::addRow("export in an unknown form")
            << kHistoryBytes << QString() << none
            << QStringList{u"--export"_s, u"xml"_s, u"uit.xml"_s}
            << u"onbekende vorm \"xml\"; gebruik: morvelin --export csv|csv-excel|json BESTAND"_s;
        QTest::addRow("export over a folder")
            << kHistoryBytes << u"uit.json"_s << none
            << QStringList{u"--export"_s, u"json"_s, u"uit.json"_s}
            << u"%1/uit.json kan niet bewaard worden: er staat een map met die naam. Het bestand "
               "is niet veranderd."_s;
        QTest::addRow("export of a history that cannot be read")
            << halfUtf16 << QString() << none
            << QStringList{u"--export"_s, u"json"_s, u"uit.json"_s}
            << u"MorvelLijst.txt kan niet gelezen worden: de tekst is geen geldige UTF-16."_s;
        QTest::addRow("import of a folder")
            << kHistoryBytes << u"in.json"_s << none << QStringList{u"--import"_s, u"in.json"_s}
            << u"%1/in.json kan niet gelezen worden: er staat een map met die naam. Er is niets "
               "toegevoegd."_s;
        QTest::addRow("import of a file that is not there")
            << kHistoryBytes << QString() << none << QStringList{u"--import"_s, u"weg.json"_s}
            << u"%1/weg.json kan niet gelezen worden: het bestand of de map bestaat niet. Er is "
               "niets toegevoegd."_s;
        QTest::addRow("import of no export")
            << kHistoryBytes << QString() << kHistoryBytes
            << QStringList{u"--import"_s, u"in.json"_s}
            << u"Dit bestand is geen export van MorvelLijst.txt: geen geldige JSON"_s;
        QTest::addRow("import into a history that cannot be read")
            << halfUtf16 << QString() << anExport << QStringList{u"--import"_s, u"in.json"_s}
            << u"MorvelLijst.txt kan niet gelezen worden: de tekst is geen geldige UTF-16."_s;
        QTest::addRow("import whose backup cannot be written")
            << kHistoryBytes << u"MorvelLijst.bak"_s << anExport
            << QStringList{u"--import"_s, u"in.json"_s}
            << u"MorvelLijst.bak kan niet bewaard worden: er staat een map met die naam."_s;
    }
    void failures()
    {
        QFETCH(QByteArray, history);
        QFETCH(QString, folderNamed);
        QFETCH(QByteArray, exportFile);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir folder;
        if (!history.isNull())
            WriteBytes(folder.filePath(kHistoryFileName), history);
        if (!folderNamed.isEmpty())
            QVERIFY(QDir(folder.path()).mkdir(folderNamed));
        if (!exportFile.isNull())
            WriteBytes(folder.filePath(u"in.json"_s), exportFile);
        const auto before = Snapshot(folder.path());
        const Run run = RunHere(folder.path(), arguments);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.output, QString());
        const QString expected =
            u"morvelin: "_s + message.replace(u"%1"_s, QDir::toNativeSeparators(folder.path()));
        QVERIFY2(run.errors.startsWith(expected), qPrintable(run.errors));
        QVERIFY(run.errors.endsWith(u'\n'));
        QCOMPARE(Snapshot(folder.path()), before);
    }

    // An export never replaces one of the program's files: not by its name, not through a
    // link, not as a hard link, whether the file is there or not, in any of the forms.
    void exportNeverReplacesTheProgramsFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("present");
        for (const QString &name : kProgramFiles) {
            QTest::addRow("%s, there", qPrintable(name)) << name << true;
            QTest::addRow("%s, not there", qPrintable(name)) << name << false;
        }
    }
    void exportNeverReplacesTheProgramsFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, present);
        QTemporaryDir folder;
        const QDir dir(folder.path());
        WriteBytes(folder.filePath(kHistoryFileName), kHistoryBytes);
        if (present) {
            for (const QString &file : kProgramFiles) {
                if (file != kHistoryFileName)
                    WriteBytes(folder.filePath(file), file.toUtf8() + "\r\n");
            }
        } else if (name != kHistoryFileName) {
            QVERIFY(!QFile::exists(folder.filePath(name)));
        }
        QStringList spellings = {name,
                                 u"./"_s + name,
                                 u"../"_s + dir.dirName() + u'/' + name,
                                 folder.filePath(name),
                                 name.toLower(),
                                 u"koppeling.csv"_s,
                                 u"map/"_s + name};
        QVERIFY(QFile::link(name, folder.filePath(u"koppeling.csv"_s)));
        QVERIFY(QFile::link(u"."_s, folder.filePath(u"map"_s)));
        if (QFile::exists(folder.filePath(name))) {
            QCOMPARE(::link(QFile::encodeName(folder.filePath(name)).constData(),
                            QFile::encodeName(folder.filePath(u"hard.csv"_s)).constData()),
                     0);
            spellings << u"hard.csv"_s;
        }
        const auto before = Snapshot(folder.path());
        for (const QString &form : {u"csv"_s, u"csv-excel"_s, u"json"_s}) {
            for (const QString &spelling : spellings) {
                const QString what = form + u' ' + spelling;
                const Run run = RunHere(folder.path(), {u"--export"_s, form, spelling});
                QVERIFY2(run.status == 1, qPrintable(what));
                QVERIFY2(run.errors.contains(u"een bestand van Morvelin zelf: een export mag het "
                                             "niet vervangen. Kies een andere naam; er is niets "
                                             "geschreven.\n"_s),
                         qPrintable(what + u": "_s + run.errors));
                QVERIFY2(Snapshot(folder.path()) == before, qPrintable(what));
            }
        }
    }

    // Names that only look alike, and links to new files, are written as asked.
    void exportWritesNamesThatOnlyLookAlike_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("written");
        QTest::addRow("another extension") << u"MorvelLijst.csv"_s << u"MorvelLijst.csv"_s;
        QTest::addRow("a further extension")
            << u"MorvelLijst.txt.json"_s << u"MorvelLijst.txt.json"_s;
        QTest::addRow("a name the lock begins") << u"Morvelin.lockboek"_s << u"Morvelin.lockboek"_s;
        QTest::addRow("a link to a new file") << u"koppeling.csv"_s << u"echt.csv"_s;
    }
    void exportWritesNamesThatOnlyLookAlike()
    {
        QFETCH(QString, target);
        QFETCH(QString, written);
        QTemporaryDir folder;
        WriteBytes(folder.filePath(kHistoryFileName), kHistoryBytes);
        QVERIFY(QFile::link(u"echt.csv"_s, folder.filePath(u"koppeling.csv"_s)));
        const Run run = RunHere(folder.path(), {u"--export"_s, u"csv"_s, target});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.errors, QString());
        QVERIFY(ReadBytes(folder.filePath(written)).startsWith("datum,opmerking"));
        QCOMPARE(ReadBytes(folder.filePath(kHistoryFileName)), kHistoryBytes);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
