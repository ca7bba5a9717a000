// The list files: encodings and line ends read and kept, and writes that fail without
// touching what was there, in ways that stop root too.

#include "file_checks.h"
#include "history/history_file.h"
#include "lists/text_list_store.h"

#include <QtTest>

#include <QTemporaryDir>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

namespace {

// The line that a Windows-1252 file's bytes must read as: it holds a euro sign and accented
// letters, all of which Windows-1252 can encode, so such a list is read and kept in that encoding.
const QString kEuroE = QString::fromUtf8("Liefde € één");
// Holds a character that Windows-1252 cannot encode, so writing it makes the store switch a list
// to UTF-8 with a mark.
const QString kSnowman = QString::fromUtf8("Sneeuw ☃");

} // namespace

// Each slot makes its own QTemporaryDir and a TextListStore rooted there, so no test sees
// another's files; store.path(name) gives a file's full path within that folder.
class TestTextListStore : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a file's bytes, the lines and encoding the store must read from them, and the
    // bytes that writing that read list back must produce: line ends become CR LF, while the
    // encoding and any mark stay.
    void readAndWriteBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("written");

        // These bytes are expected to read as kEuroE, so \x80 must become the euro sign, which
        // Latin-1 would not give.
        const QByteArray ansi = "Liefde \x80 \xE9\xE9n";
        QTest::addRow("Windows-1252")
            << ansi + "\r\nb\r\n"
            << QStringList{kEuroE, u"b"_s} << int(TextEncoding::Windows1252) << ansi + "\r\nb\r\n";
        // Where Windows-1252 is Latin-1, and where one line further on it is not.
        QTest::addRow("Latin-1 letters")
            << QByteArray("De Magi\xEBr \xE9\xE9n\r\n")
            << QStringList{QString::fromUtf8("De Magiër één")} << int(TextEncoding::Windows1252)
            << QByteArray("De Magi\xEBr \xE9\xE9n\r\n");
        // The first line alone would also fit Latin-1, but the euro byte in the second line means
        // the whole file must still read and write as Windows-1252.
        QTest::addRow("Latin-1 letters, then a euro sign")
            << QByteArray("\xE9\xE9n\r\n\xEB \x80\r\n")
            << QStringList{QString::fromUtf8("één"), QString::fromUtf8("ë €")}
            << int(TextEncoding::Windows1252) << QByteArray("\xE9\xE9n\r\n\xEB \x80\r\n");
        // LF-only and CR-only files give the same two lines, and both are written back with CR LF,
        // so the old line ends are not kept.
        QTest::addRow("LF only") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s}
                                 << int(TextEncoding::Windows1252) << QByteArray("a\r\nb\r\n");
        QTest::addRow("CR only") << QByteArray("a\rb\r") << QStringList{u"a"_s, u"b"_s}
                                 << int(TextEncoding::Windows1252) << QByteArray("a\r\nb\r\n");
        // CR followed by CR LF is two breaks, and so is LF LF; each pair leaves one empty line,
        // which gives five lines, and the unended "c" still gets CR LF when written.
        QTest::addRow("mixed, empty lines kept")
            << QByteArray("a\r\r\nb\n\nc") << QStringList{u"a"_s, u""_s, u"b"_s, u""_s, u"c"_s}
            << int(TextEncoding::Windows1252) << QByteArray("a\r\n\r\nb\r\n\r\nc\r\n");
        // A missing final break adds no empty last line when read, but the written form ends every
        // line with CR LF.
        QTest::addRow("no final line break")
            << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s} << int(TextEncoding::Windows1252)
            << QByteArray("a\r\nb\r\n");
        // An empty file reads as no lines and writes back as zero bytes, not as a lone CR LF.
        QTest::addRow("empty file")
            << QByteArray() << QStringList{} << int(TextEncoding::Windows1252) << QByteArray();
        // Bytes that Windows-1252 leaves undefined come back as they were.
        QTest::addRow("every byte survives")
            << QByteArray("\x81\x8D\x8F\x90\x9D\x00\x01 x", 9) + "\r\n"
            << QStringList{QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D\u0000\u0001 x", 9)}
            << int(TextEncoding::Windows1252)
            << QByteArray("\x81\x8D\x8F\x90\x9D\x00\x01 x\r\n", 11);

        // With the UTF-8 mark the read reports Utf8Bom, and the write keeps the mark while turning
        // the lone LF into CR LF.
        const QByteArray utf8 = kEuroE.toUtf8();
        QTest::addRow("UTF-8 with BOM")
            << "\xEF\xBB\xBF" + utf8 + "\n"
            << QStringList{kEuroE} << int(TextEncoding::Utf8Bom) << "\xEF\xBB\xBF" + utf8 + "\r\n";
        // The bytes already end their one line in CR LF as two-byte units, so the write equals the
        // file byte for byte.
        QTest::addRow("UTF-16 LE with BOM") << QByteArray("\xFF\xFE"
                                                          "a\0\r\0\n\0",
                                                          8)
                                            << QStringList{u"a"_s} << int(TextEncoding::Utf16LeBom)
                                            << QByteArray("\xFF\xFE"
                                                          "a\0\r\0\n\0",
                                                          8);
        // A mark doubled by some other tool: the second is the first line's own character.
        QTest::addRow("UTF-16 LE with its mark twice")
            << QByteArray("\xFF\xFE\xFF\xFE"
                          "a\0\n\0",
                          8)
            << QStringList{QStringLiteral("\uFEFFa")} << int(TextEncoding::Utf16LeBom)
            << QByteArray("\xFF\xFE\xFF\xFE"
                          "a\0\r\0\n\0",
                          10);
        // Only the first mark counts as the encoding's; the second stays as U+FEFF at the start of
        // the first line and is written back, so the round trip loses no character.
        QTest::addRow("UTF-8 with its mark twice")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                          "a\r\n")
            << QStringList{QStringLiteral("\uFEFFa")} << int(TextEncoding::Utf8Bom)
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                          "a\r\n");
        // Some editors write UTF-16 without a mark; it is read as what it is and kept so.
        QTest::addRow("UTF-16 LE without BOM")
            << QByteArray("a\0\xE9\0\xAC\x20\r\0\n\0b\0", 12)
            << QStringList{QString::fromUtf8("aé€"), u"b"_s} << int(TextEncoding::Utf16Le)
            << QByteArray("a\0\xE9\0\xAC\x20\r\0\n\0b\0\r\0\n\0", 16);
        // With no mark, the encoding comes from the bytes alone: here the zero byte comes first in
        // each unit, so the file reads as Utf16Be, and the write adds a CR LF after "b" but no
        // mark.
        QTest::addRow("UTF-16 BE without BOM")
            << QByteArray("\0a\0\r\0\n\0b", 8) << QStringList{u"a"_s, u"b"_s}
            << int(TextEncoding::Utf16Be) << QByteArray("\0a\0\r\0\n\0b\0\r\0\n", 12);
        // The big-endian mark is kept, and the lone LF unit gets a CR unit before it.
        QTest::addRow("UTF-16 BE with BOM")
            << QByteArray("\xFE\xFF\0a\0\n", 6) << QStringList{u"a"_s}
            << int(TextEncoding::Utf16BeBom) << QByteArray("\xFE\xFF\0a\0\r\0\n", 8);
    }
    // The read list is written back as it came, encoding included, which shows that the encoding
    // found when reading is the one used for writing; a failed read prints its message through
    // QVERIFY2.
    void readAndWriteBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(int, encoding);
        QFETCH(QByteArray, written);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        WriteBytes(store.path(u"lijst.txt"_s), bytes);

        const Result<TextList> read = store.read(u"lijst.txt"_s);
        QVERIFY2(read, qPrintable(read.error()));
        QCOMPARE(read->lines, lines);
        QCOMPARE(int(read->encoding), encoding);
        QVERIFY(WriteList(store, u"lijst.txt"_s, *read));
        QCOMPARE(ReadBytes(store.path(u"lijst.txt"_s)), written);
    }

    // A Windows-1252 list that holds a character outside that encoding is neither refused nor
    // garbled: the whole file becomes UTF-8 with a mark, and reading it back gives the same lines.
    void aCharacterBeyondWindows1252IsWrittenAsUtf8()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        QVERIFY(WriteList(store, u"lijst.txt"_s,
                          TextList{{u"a"_s, kSnowman}, TextEncoding::Windows1252}));
        // The plain line "a" is now in the UTF-8 file too, so the encoding changes for the whole
        // file, not line by line.
        QCOMPARE(ReadBytes(store.path(u"lijst.txt"_s)), "\xEF\xBB\xBF"
                                                        "a\r\n"
                                                            + kSnowman.toUtf8() + "\r\n");
        QCOMPARE(store.read(u"lijst.txt"_s)->lines, (QStringList{u"a"_s, kSnowman}));
    }

    // Each row is text whose encoding can be recognised but not decoded: an odd byte count where
    // two-byte units are needed, or a bad byte after a UTF-8 mark.
    void unreadableMarkedTextIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("UTF-16 with an odd byte count") << QByteArray("\xFF\xFE"
                                                                     "a\0b",
                                                                     5);
        // There is no mark here, so the zero bytes alone make it UTF-16, and the odd length must
        // then refuse it rather than fall back to another encoding.
        QTest::addRow("UTF-16 without BOM, an odd byte count") << QByteArray("a\0\r\0\n\0b", 7);
        QTest::addRow("broken UTF-8 after its BOM") << QByteArray("\xEF\xBB\xBF"
                                                                  "a\xFF"
                                                                  "b");
    }
    // Refusing means a read error that names the file and never a guess at the text; an append to
    // the same file must fail as well.
    void unreadableMarkedTextIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        WriteBytes(store.path(u"MorvelLijst.txt"_s), bytes);
        const Result<TextList> read = store.read(u"MorvelLijst.txt"_s);
        QVERIFY(!read);
        QVERIFY2(read.error().startsWith(u"MorvelLijst.txt kan niet gelezen worden: "_s),
                 qPrintable(read.error()));
        // Nothing could be appended to it either: the file stays as it is.
        QVERIFY(!AppendHistoryLine(store, u"nieuw"_s));
        // The raw bytes compare equal, so the failed append left nothing behind in the file, not
        // even a line end.
        QCOMPARE(ReadBytes(store.path(u"MorvelLijst.txt"_s)), bytes);
    }

    // Refused at once, naming the file, before a byte is read or written; a wait fails by
    // the test's time-out. The thing itself stays as it was.
    void unusualFilesAreRefusedAtOnce_data() { AddUnusualFileRows(); }
    // The rows come from AddUnusualFileRows, each giving a kind of UnusualFile and the reason its
    // message must carry; Describe records the thing's state before any call, so it can be
    // compared afterwards.
    void unusualFilesAreRefusedAtOnce()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        const QString path = store.path(u"MorvelLijst.txt"_s);
        MakeUnusualFile(UnusualFile(kind), path);
        const QString before = Describe(path);

        // The expected message is the file name, the fixed prefix, the reason and a single full
        // stop.
        QCOMPARE(store.read(u"MorvelLijst.txt"_s).error(),
                 u"MorvelLijst.txt kan niet gelezen worden: "_s + reason + u"."_s);
        // readLines, which hands each line to a callback, must fail with the same message as read,
        // and an append then with the same message again.
        const Status walked = store.readLines(u"MorvelLijst.txt"_s, [](QStringView) {});
        QCOMPARE(walked.error(), store.read(u"MorvelLijst.txt"_s).error());
        QCOMPARE(AppendHistoryLine(store, u"nieuw"_s).error(), walked.error());
        const Status written = WriteList(store, u"MorvelLijst.txt"_s, TextList{{u"a"_s}});
        // For the Huge kind the write may succeed, so its message is not checked; Describe is
        // compared only when the write failed.
        if (UnusualFile(kind) != UnusualFile::Huge) {
            QCOMPARE(written.error(), u"MorvelLijst.txt kan niet bewaard worden: "_s + reason
                                          + u". Het bestand is niet veranderd."_s);
        }
        if (!written)
            QCOMPARE(Describe(path), before);
    }

    // exists reports true for a folder at the list's name, yet reading and writing both fail and
    // name the file, and the folder is still a folder afterwards.
    void aFolderWhereTheFileShouldBe()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        QVERIFY(QDir(folder.path()).mkdir(u"MorvelLijst.txt"_s));
        QVERIFY(store.exists(u"MorvelLijst.txt"_s));
        QVERIFY(store.read(u"MorvelLijst.txt"_s)
                    .error()
                    .startsWith(u"MorvelLijst.txt kan niet gelezen worden: "_s));
        const Status written = WriteList(store, u"MorvelLijst.txt"_s, TextList{{u"a"_s}});
        QVERIFY(!written);
        QVERIFY2(written.error().startsWith(u"MorvelLijst.txt kan niet bewaard worden: "_s),
                 qPrintable(written.error()));
        QVERIFY(QFileInfo(store.path(u"MorvelLijst.txt"_s)).isDir());
        // The folder is the only entry, so the failed write left no new or old file beside it.
        QCOMPARE(FilesIn(folder.path()), QStringList{u"MorvelLijst.txt"_s});
    }

    // The store's folder is itself a regular file: exists is false, the write must fail, and the
    // file's single byte must be untouched.
    void aPathThroughARegularFile()
    {
        QTemporaryDir folder;
        WriteBytes(folder.filePath(u"plain"_s), "x");
        const TextListStore store(folder.filePath(u"plain"_s));
        QVERIFY(!store.exists(u"MorvelLijst.txt"_s));
        const Status written = WriteList(store, u"MorvelLijst.txt"_s, TextList{{u"a"_s}});
        QVERIFY(!written);
        QVERIFY2(written.error().startsWith(u"MorvelLijst.txt kan niet bewaard worden: "_s),
                 qPrintable(written.error()));
        QCOMPARE(ReadBytes(folder.filePath(u"plain"_s)), QByteArray("x"));
    }

    // A full disk, as root meets it too: the child may not grow any file beyond the room
    // left, which leaves room for the lock or not.
    void aFullDiskLeavesBothFilesAsTheyWere_data()
    {
        // room is the byte limit handed to SucceedsUnderFileSizeLimit, and the row names say which
        // limit still lets the lock be made.
        QTest::addColumn<int>("room");
        QTest::addRow("no room for the list") << int(kFullDiskRoom);
        QTest::addRow("no room for the lock either") << 16;
    }
    void aFullDiskLeavesBothFilesAsTheyWere()
    {
        QFETCH(int, room);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        // Both files start with bytes made too long for the room, so the save has to grow a file
        // past the limit.
        const QByteArray history = TooLongForAFullDisk("01.jan.26 (a) [0] 01 02 03\r\n");
        WriteBytes(store.path(kHistoryFileName), history);
        WriteBytes(store.path(kHistoryBackupName), history);

        // The lambda runs under the limit and reports true only when the save fails with the
        // list's "kan niet bewaard worden" message; any other outcome fails the check.
        QVERIFY(SucceedsUnderFileSizeLimit(static_cast<rlim_t>(room), [&store] {
            const Status saved = AppendHistoryLine(store, u"09.dec.26 (b) [0] 04 05 06"_s);
            return !saved
                   && saved.error().startsWith(u"MorvelLijst.txt kan niet bewaard worden: "_s);
        }));
        // These checks run without the limit: both files hold their old bytes, and the folder
        // holds no lock or half-written file.
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)), history);
        QCOMPARE(ReadBytes(store.path(kHistoryBackupName)), history);
        QCOMPARE(FilesIn(folder.path()), (QStringList{kHistoryBackupName, kHistoryFileName}));
    }

    // The history is complete before the backup is tried: it must not be replaced when
    // the backup then fails.
    void aBackupThatCannotBeWrittenKeepsTheHistoryAsItWas()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        const QByteArray history = "01.jan.26 (a) [0] 01 02 03\r\n";
        WriteBytes(store.path(kHistoryFileName), history);
        // A folder at the backup's name makes only the backup's write fail, after the history's
        // new version is already complete.
        QVERIFY(QDir(folder.path()).mkdir(kHistoryBackupName));

        const Status saved = AppendHistoryLine(store, u"09.dec.26 (b) [0] 04 05 06"_s);
        QVERIFY(!saved);
        // The message names the backup, not the history, so the caller can tell which file stopped
        // the save.
        QVERIFY2(saved.error().startsWith(u"MorvelLijst.bak kan niet bewaard worden: "_s),
                 qPrintable(saved.error()));
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)), history);
        QCOMPARE(FilesIn(folder.path()), (QStringList{kHistoryBackupName, kHistoryFileName}));
    }

    // Starting with no files: the first append creates both history and backup, and each append
    // leaves the backup equal to the history.
    void appendWritesHistoryThenAnEqualBackup()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        QVERIFY(AppendHistoryLine(store, u"a"_s));
        QVERIFY(AppendHistoryLine(store, u"b"_s));
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)), QByteArray("a\r\nb\r\n"));
        QCOMPARE(ReadBytes(store.path(kHistoryBackupName)), QByteArray("a\r\nb\r\n"));
    }

    // A save killed after its new list was complete but before it took the list's name
    // leaves it under a name of its own, which the next save clears; a user's own copy
    // beside the list is no such file.
    void aNewListLeftByAKilledSaveIsClearedByTheNext()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        WriteBytes(store.path(kHistoryFileName), "a\r\n");
        // Three leftovers carry the .morvelin-nieuw suffix, one with something more after it; the
        // next save must clear all three.
        for (const QString &name : {kHistoryFileName + u".morvelin-nieuw"_s,
                                    kHistoryFileName + u".morvelin-nieuw.AbCdEf"_s,
                                    kHistoryBackupName + u".morvelin-nieuw"_s})
            WriteBytes(store.path(name), "a\r\nweg\r\n");
        // This name only begins with the history's name and lacks that suffix, so it is a user's
        // copy and must survive.
        WriteBytes(store.path(kHistoryFileName + u".backup"_s), "eigen kopie\r\n");

        QVERIFY(AppendHistoryLine(store, u"b"_s));
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)), QByteArray("a\r\nb\r\n"));
        QCOMPARE(ReadBytes(store.path(kHistoryBackupName)), QByteArray("a\r\nb\r\n"));
        QCOMPARE(FilesIn(folder.path()), (QStringList{kHistoryBackupName, kHistoryFileName,
                                                      kHistoryFileName + u".backup"_s}));
    }

    // A diary kept private stays private, and one kept elsewhere through a link stays there.
    void theReplacedFileKeepsItsPermissionsAndPlace()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        // The history will be a symbolic link into the subfolder elders, and the save must write
        // through it to the kept file.
        QVERIFY(QDir(folder.path()).mkdir(u"elders"_s));
        const QString kept = folder.filePath(u"elders/MorvelLijst.txt"_s);
        WriteBytes(kept, "a\r\n");
        // The mode is what the write must carry over, not a way to make it fail: the
        // write succeeds, as root too, and the failed writes are tested elsewhere.
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        QVERIFY(QFile::setPermissions(kept, ownerOnly));
        QVERIFY(QFile::link(kept, store.path(kHistoryFileName)));

        QVERIFY(AppendHistoryLine(store, u"b"_s));
        // It is still a link after the save, so the new list replaced the link's target and not
        // the link itself.
        QVERIFY(QFileInfo(store.path(kHistoryFileName)).isSymLink());
        QCOMPARE(ReadBytes(kept), QByteArray("a\r\nb\r\n"));
        // Owner, group and others; the "user" bits repeat the owner's for us.
        QCOMPARE(QFile::permissions(kept) & 0x7077, ownerOnly);
        // Only the target's name is left in elders, so no new-file leftover remains beside it.
        QCOMPARE(FilesIn(folder.filePath(u"elders"_s)), QStringList{u"MorvelLijst.txt"_s});
    }

    // A save adds its line to the bytes as they are where they are already as written,
    // and writes the whole list afresh where they are not: either way the files end up
    // as the list, in its encoding, with every line ended by CR LF.
    void appendKeepsTheListAndItsEncoding_data()
    {
        // Each row pairs a file's bytes with the line to add and the bytes that history and backup
        // must both hold afterwards.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("written");
        const QByteArray bom = "\xEF\xBB\xBF";
        // These bytes are already all CR LF, so the new line is simply added after them.
        QTest::addRow("as written")
            << QByteArray("a\r\nb\r\n") << "c" << QByteArray("a\r\nb\r\nc\r\n");
        QTest::addRow("empty lines")
            << QByteArray("a\r\n\r\n") << "c" << QByteArray("a\r\n\r\nc\r\n");
        QTest::addRow("empty file") << QByteArray() << "c" << QByteArray("c\r\n");
        // The undefined byte \x81 in the old line must come through unchanged, while the new line
        // is encoded as Windows-1252.
        QTest::addRow("Windows-1252 bytes, undefined ones too")
            << QByteArray("\x80 \xE9\x81\r\n") << QString::fromUtf8("één")
            << QByteArray("\x80 \xE9\x81\r\n\xE9\xE9n\r\n");
        // The euro sign fits Windows-1252, so the file keeps that encoding and gains one byte for
        // it.
        QTest::addRow("a euro sign in the line")
            << QByteArray("a\r\n") << QString::fromUtf8("€") << QByteArray("a\r\n\x80\r\n");
        // LF-only endings, a lone CR and a missing final break are not as written, so the whole
        // list is written afresh with CR LF.
        QTest::addRow("LF only") << QByteArray("a\nb\n") << "c" << QByteArray("a\r\nb\r\nc\r\n");
        QTest::addRow("a lone CR")
            << QByteArray("a\rb\r\n") << "c" << QByteArray("a\r\nb\r\nc\r\n");
        QTest::addRow("no final line break")
            << QByteArray("a\r\nb") << "c" << QByteArray("a\r\nb\r\nc\r\n");
        // A new line outside Windows-1252 turns the whole file into UTF-8 with a mark, and the old
        // é line is re-encoded with it.
        QTest::addRow("a line beyond Windows-1252")
            << QByteArray("\xE9\r\n") << kSnowman
            << bom + QString::fromUtf8("é\r\n").toUtf8() + kSnowman.toUtf8() + "\r\n";
        QTest::addRow("UTF-8") << bom + "a\r\n"
                               << QString::fromUtf8("é")
                               << bom + "a\r\n" + QString::fromUtf8("é").toUtf8() + "\r\n";
        // The UTF-16 LE file keeps its mark and gains the new line and its CR LF as two-byte
        // units.
        QTest::addRow("UTF-16 LE") << QByteArray("\xFF\xFE"
                                                 "a\0\r\0\n\0",
                                                 8)
                                   << "b"
                                   << QByteArray("\xFF\xFE"
                                                 "a\0\r\0\n\0b\0\r\0\n\0",
                                                 14);
    }
    void appendKeepsTheListAndItsEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        QFETCH(QByteArray, written);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        WriteBytes(store.path(kHistoryFileName), bytes);
        QVERIFY(AppendHistoryLine(store, line));
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)), written);
        // The backup must match the history byte for byte, whether the save added its line or
        // rewrote the whole list.
        QCOMPARE(ReadBytes(store.path(kHistoryBackupName)), written);
    }

    // remove reports success when the file is missing, so callers need not check first; on a file
    // that is there it removes it, as exists then shows.
    void removeIsQuietWhenNothingIsThere()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        QVERIFY(store.remove(u"weg.bak"_s));
        WriteBytes(store.path(u"weg.bak"_s), "x");
        QVERIFY(store.remove(u"weg.bak"_s));
        QVERIFY(!store.exists(u"weg.bak"_s));
    }
};

// QTEST_GUILESS_MAIN builds a main that needs no GUI, and the .moc include provides the
// meta-object code for slots declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTextListStore)
#include "test_text_list_store.moc"
