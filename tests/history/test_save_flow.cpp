// Saving the spread on the main window into the history file: the comment asked for,
// the line and its backup written, a second save refused, and nothing written when the
// user cancels or the disk refuses.

#include "history_fixture.h"

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

namespace {

// The three card names of the spread with codes 1, 2 and 3, joined by commas; the save offers this
// text as its default comment, so it ends every expected comment question in these tests.
const QString kNames123 = QString::fromUtf8("De Magiër,Hogepriesteres,De Keizerin");
// The recorded form of the comment question: the scripted dialogs log an input dialog as its kind,
// title and label separated by " | ", with the offered default text appended last, here kNames123.
const QString kAsked = u"input: Bewaren in MorvelLijst.txt? | Omschrijving: Max 80 tekens. | "_s;
// One history line in the file's own shape: day, comment in parentheses, a bracketed number, three
// two-digit card codes and a CRLF ending; written twice it gives a file of two readings.
const QByteArray kOneLine = "01.jan.26 (Oud) [1] 10 20 30\r\n";

// Presses the named button on the main window; btBewaren and btBewr both save, so the tests pass
// either one.
void Save(const AppFixture &f, const char *button = "btBewaren")
{
    Press(f.window, button);
}

// Collects the text of every slot label, 1 to kSlotCount, in slot order, so a test can check the
// labels show the same after a save as before it.
QList<QString> LabelTexts(const AppFixture &f)
{
    QList<QString> texts;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        texts << f.label(slot)->text();
    return texts;
}

} // namespace

class TestSaveFlow : public QObject {
    Q_OBJECT

private slots:
    // One row per save button, so the whole flow, refusal included, is checked through both.
    void aSaveWritesOneLineAndRefusesTheSecond_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addRow("&Bewaren") << QByteArray("btBewaren");
        QTest::addRow("Bew") << QByteArray("btBewr");
    }
    // With cards 1, 2 and 3 open and a comment queued, the save writes one line: the comment in
    // parentheses, [0], and the codes padded to two digits as 01 02 03.
    void aSaveWritesOneLineAndRefusesTheSecond()
    {
        QFETCH(QByteArray, button);
        HistoryFixture f;
        QVERIFY(f.open(1, 2, 3));
        // The scripted input dialog answers the comment question with this text instead of its
        // default.
        f.scripted.dialogs.inputs.enqueue(u"Werk en liefde"_s);
        Save(f, button);
        // Exactly one dialog is shown, the comment question, and it offers the card names.
        QCOMPARE(f.scripted.dialogs.shown, QStringList{kAsked + kNames123});
        const QByteArray saved = "09.Dec.26 (Werk en liefde) [0] 01 02 03\r\n";
        QCOMPARE(f.history(), saved);
        QVERIFY(f.app->spreadSaved());

        // Once saved, both buttons refuse the same spread: mid(1) skips the first question and
        // leaves two identical messages, and the file keeps its one line.
        Save(f, "btBewaren");
        Save(f, "btBewr");
        QCOMPARE(f.scripted.dialogs.shown.mid(1),
                 QStringList(2, u"message:    Legging is al Bewaard!"_s));
        QCOMPARE(f.history(), saved);

        // Any chooser applied makes the spread on screen a new one.
        f.type(1, u"05"_s);
        // The spread now holds 05 02 03, so the offered default starts with card 5's name and the
        // new line is appended after the first.
        Save(f, button);
        QCOMPARE(f.scripted.dialogs.shown.last(),
                 kAsked + QString::fromUtf8("De Hogepriester,Hogepriesteres,De Keizerin"));
        QCOMPARE(f.history(),
                 saved + "09.Dec.26 (De Hogepriester,Hogepriesteres,De Keizerin) [0] 05 02 03\r\n");
    }

    // The default comment needs the card names; the labels go back to what they showed.
    void theDefaultCommentNamesTheCardsInEveryLabelMode_data()
    {
        // One row per label mode, 0 to kLabelModeCount - 1.
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode < kLabelModeCount; ++mode)
            QTest::addRow("mode %d", mode) << mode;
    }
    void theDefaultCommentNamesTheCardsInEveryLabelMode()
    {
        QFETCH(int, mode);
        AppFixture f;
        QVERIFY(f.open(1, 2, 3));
        f.window->setLabelMode(LabelMode(mode));
        // The labels, the first image's tooltip and the export text are taken before the save so
        // that anything the save changes on screen and leaves changed fails a comparison below.
        const QList<QString> shown = LabelTexts(f);
        const QString hint = f.image(1)->toolTip();
        const auto exported = f.window->exportTexts().full;
        Save(f);
        QCOMPARE(f.scripted.dialogs.shown, QStringList{kAsked + kNames123});
        QCOMPARE(int(f.window->labelMode()), mode);
        QCOMPARE(LabelTexts(f), shown);
        QCOMPARE(f.image(1)->toolTip(), hint);
        QCOMPARE(f.window->exportTexts().full, exported);
    }

    void cancelWritesNothing()
    {
        AppFixture f;
        QVERIFY(f.open());
        f.window->setLabelMode(LabelMode::Keyword);
        // An empty optional makes the scripted input dialog answer as if the user cancelled.
        f.scripted.dialogs.inputs.enqueue(std::nullopt);
        Save(f);
        // A cancelled save creates neither the history file nor its backup.
        QVERIFY(!QFile::exists(f.path(kHistoryFileName)));
        QVERIFY(!QFile::exists(f.path(kHistoryBackupName)));
        QVERIFY(!f.app->spreadSaved());
        // The label mode set before the question is the one still shown after a cancel.
        QCOMPARE(f.window->labelMode(), LabelMode::Keyword);
        // Not saved, so the next press asks again.
        Save(f);
        // Both presses showed the same question, since the first one left the spread unsaved.
        QCOMPARE(f.scripted.dialogs.shown, QStringList(2, kAsked + kNames123));
    }

    // A list kept in UTF-8 stays UTF-8, and the backup holds the very same bytes.
    void theBackupEqualsTheHistoryAfterASave()
    {
        HistoryFixture f;
        // The earlier file starts with a UTF-8 byte order mark and ends its line with a bare LF.
        const QByteArray earlier =
            "\xEF\xBB\xBF" + QString::fromUtf8("01.jan.26 (Één) [1] 10 20 30\n").toUtf8();
        WriteBytes(f.path(kHistoryFileName), earlier);
        QVERIFY(f.open(1, 2, 3));
        f.scripted.dialogs.inputs.enqueue(u"b"_s);
        Save(f);
        const QByteArray history = f.history();
        // After the save the mark is kept, the old line now ends in CRLF like the new one, and the
        // accented comment keeps its UTF-8 bytes.
        QCOMPARE(history, "\xEF\xBB\xBF"
                              + QString::fromUtf8("01.jan.26 (Één) [1] 10 20 30\r\n"
                                                  "09.Dec.26 (b) [0] 01 02 03\r\n")
                                    .toUtf8());
        // The backup is byte for byte the history as just written, not the file as it was before.
        QCOMPARE(f.backup(), history);
    }

    // The list shows the new line at its end even when it was hidden during the save.
    void aSaveReloadsTheHiddenList()
    {
        AppFixture f;
        // Two readings already in the file, so the saved one becomes the third, at row 2.
        WriteBytes(f.path(kHistoryFileName), kOneLine + kOneLine);
        QVERIFY(f.open(1, 2, 3));
        TVerleden &verleden = f.app->verleden();
        // btMC shows the history window and btTerug hides it again, so the save happens while the
        // built list is hidden.
        Press(f.window, "btMC");
        Press(&verleden, "btTerug");
        QVERIFY(!verleden.isVisible());
        Save(f);
        auto *list = FindControl<HistoryListView>(&verleden, "lbxLijst");
        // The hidden list was reloaded: three lines, the new one last with the cursor on it, and
        // the count label says 3.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->line(2), u"09.Dec.26 ("_s + kNames123 + u") [0] 01 02 03"_s);
        QCOMPARE(list->cursorRow(), 2);
        QCOMPARE(FindControl<QLabel>(&verleden, "lbAantal")->text(), u"Aantal vragen: 3"_s);
    }

    // Saved before the history window was first built, the line is in its list once it is.
    void aSaveBeforeTheListIsBuiltShowsInIt()
    {
        AppFixture f;
        WriteBytes(f.path(kHistoryFileName), kOneLine + kOneLine);
        // start, unlike open, leaves the history window created but not yet built, as the next
        // check confirms.
        f.start(1, 2, 3);
        auto *unbuilt = TopLevel<TVerleden>();
        QVERIFY(unbuilt && !unbuilt->isBuilt());
        Save(f);
        // Saving does not build the history window.
        QVERIFY(!unbuilt->isBuilt());
        // Asking the app for the window builds it, and its list then reads the file with the saved
        // line included.
        TVerleden &verleden = f.app->verleden();
        auto *list = FindControl<HistoryListView>(&verleden, "lbxLijst");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->line(2), u"09.Dec.26 ("_s + kNames123 + u") [0] 01 02 03"_s);
        QCOMPARE(FindControl<QLabel>(&verleden, "lbAantal")->text(), u"Aantal vragen: 3"_s);
    }

    void aFailedWriteLeavesBothFilesAndTheMark_data()
    {
        // Each row puts a folder in place of one of the two files; the expected error differs,
        // reading the history for the first and writing the backup for the second.
        QTest::addColumn<QString>("folderInPlaceOf");
        QTest::addColumn<QString>("error");
        QTest::addRow("a folder where the history should be")
            << kHistoryFileName << "MorvelLijst.txt kan niet gelezen worden: ";
        QTest::addRow("a folder where the backup should be")
            << kHistoryBackupName << "MorvelLijst.bak kan niet bewaard worden: ";
    }
    void aFailedWriteLeavesBothFilesAndTheMark()
    {
        QFETCH(QString, folderInPlaceOf);
        QFETCH(QString, error);
        AppFixture f;
        WriteBytes(f.path(kHistoryFileName), kOneLine);
        WriteBytes(f.path(kHistoryBackupName), kOneLine);
        // The file is removed first so that a folder of the same name can be made where it was.
        QVERIFY(QFile::remove(f.path(folderInPlaceOf)));
        QVERIFY(QDir(f.folder.path()).mkdir(folderInPlaceOf));
        QVERIFY(f.open());
        Save(f);
        QVERIFY2(f.scripted.dialogs.shown.last().startsWith(u"error: "_s + error),
                 qPrintable(f.scripted.dialogs.shown.last()));
        QVERIFY(!f.app->spreadSaved());
        const QString other =
            folderInPlaceOf == kHistoryFileName ? kHistoryBackupName : kHistoryFileName;
        // The file that was not replaced still holds its one line.
        QCOMPARE(ReadBytes(f.path(other)), kOneLine);
        // The folder holds just the two names afterwards, so the failed save left no extra file
        // behind.
        QCOMPARE(FilesIn(f.folder.path()), (QStringList{kHistoryBackupName, kHistoryFileName}));
    }

    void aListFolderBehindARegularFile()
    {
        AppFixture f;
        // listFolder points at a regular file, so nothing can be written inside it.
        WriteBytes(f.path(u"plain"_s), "x");
        f.listFolder = f.path(u"plain"_s);
        QVERIFY(f.open());
        Save(f);
        QVERIFY(f.scripted.dialogs.shown.last().startsWith(
            u"error: MorvelLijst.txt kan niet bewaard worden: "_s));
        QVERIFY(!f.app->spreadSaved());
        // Only that file is in the test folder afterwards; the failed save created nothing next to
        // it.
        QCOMPARE(FilesIn(f.folder.path()), QStringList{u"plain"_s});
    }

    void aFullDiskLeavesBothFilesAndTheMark()
    {
        HistoryFixture f;
        // The history and its backup get the same long content built from kOneLine.
        const QByteArray history = TooLongForAFullDisk(kOneLine);
        WriteBytes(f.path(kHistoryFileName), history);
        WriteBytes(f.path(kHistoryBackupName), history);
        QVERIFY(f.open());
        // The save runs under a file size limit of kFullDiskRoom; the lambda tells whether it
        // failed with the write error and left the spread unsaved.
        QVERIFY(SucceedsUnderFileSizeLimit(kFullDiskRoom, [&f] {
            Save(f);
            return f.scripted.dialogs.shown.last().startsWith(
                       u"error: MorvelLijst.txt kan niet bewaard worden: "_s)
                   && !f.app->spreadSaved();
        }));
        // Both files keep their old bytes and no third file is left, so a write cut short changed
        // neither of them.
        QCOMPARE(f.history(), history);
        QCOMPARE(f.backup(), history);
        QCOMPARE(FilesIn(f.folder.path()), (QStringList{kHistoryBackupName, kHistoryFileName}));
    }

    // A second Morvelin in the middle of a change of the same folder, for longer than the
    // save waits: the save says so, writes nothing and the spread stays unsaved.
    void aFolderLockedElsewhereLeavesBothFilesAndTheMark()
    {
        HistoryFixture f;
        WriteBytes(f.path(kHistoryFileName), kOneLine);
        WriteBytes(f.path(kHistoryBackupName), kOneLine);
        QVERIFY(f.open());
        // The lock is taken through the app's own store and held for as long as elsewhere lives,
        // so the save that follows finds the folder locked throughout.
        const Result<ListLock> elsewhere = f.app->store().lock(kHistoryFileName);
        QVERIFY(elsewhere);
        Save(f);
        QCOMPARE(f.scripted.dialogs.shown.last(),
                 u"error: MorvelLijst.txt kan niet bewaard worden: een tweede Morvelin of een "
                 u"ander programma bewaart nog in deze map; probeer het zo nog eens. Het bestand "_s
                 "is niet veranderd."_s);
        QVERIFY(!f.app->spreadSaved());
        // Nothing was written to either file while the lock was held.
        QCOMPARE(f.history(), kOneLine);
        QCOMPARE(f.backup(), kOneLine);
    }

    void theBackupsGoWhenTheMainWindowClosesAndTheListsStay()
    {
        AppFixture f;
        // Files of another list in the same folder; the close must remove its backup too and keep
        // its list.
        WriteBytes(f.path(u"TarPentLijst.txt"_s), "09.Dec.26 : 01,02,03,04,05\r\n");
        WriteBytes(f.path(u"TarPentLijst.bak"_s), "09.Dec.26 : 01,02,03,04,05\r\n");
        QVERIFY(f.open());
        Save(f);
        Press(f.window, "btMC");
        // btMC shows the history window, which the main window's close hides again.
        QVERIFY(f.app->verleden().isVisible());
        // The save left MorvelLijst.bak in place while the main window is open.
        QVERIFY(QFile::exists(f.path(kHistoryBackupName)));
        f.window->close();
        QVERIFY(!f.app->verleden().isVisible());
        // After the close only the two .txt lists remain: both .bak files are gone.
        QCOMPARE(FilesIn(f.folder.path()), (QStringList{kHistoryFileName, u"TarPentLijst.txt"_s}));
    }
};

QTEST_MAIN(TestSaveFlow)
#include "test_save_flow.moc"
