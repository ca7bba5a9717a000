// The history window's changes to the file: deleting, editing, clearing, restoring and
// copying, and never losing a line, also when the file changes behind the list's back or
// cannot be written.

#include "common/message_dialogs.h"
#include "history/shown_line.h"
#include "history_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QTimer>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

namespace {

// The buttons that write the history file from the list the window holds.
void AddWritingButtons()
{
    // Each row's button column holds an object name, and the two tests fed by this table press it,
    // so each of them runs once per button, in the order of the rows.
    QTest::addColumn<QByteArray>("button");
    QTest::addRow("Wis Selectie") << QByteArray("btWisSel");
    QTest::addRow("Bewerk Opm.") << QByteArray("btBewerk");
    QTest::addRow("Wis Lijst") << QByteArray("btWisLst");
}

} // namespace

// Each slot checks after its presses that the file's bytes, the shown lines, the backup and the
// count caption agree with one expected list, so the file and the window never tell different
// stories.
class TestHistoryEdits : public QObject {
    Q_OBJECT

private slots:
    // The first click is plain and the rest are Ctrl+clicks; answer meets the warning; kept is
    // what file and list must hold afterwards; saveable is expected only in the rows that click
    // row 4, the last of five, whether or not the deletion went through.
    void deletingTheSelection_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("saveable");
        const QStringList all = SavedLines(5);
        QTest::addRow("the last line, with the cursor on it")
            << QList<int>{4} << true << all.mid(0, 4) << true;
        QTest::addRow("two lines, Ctrl+click")
            << QList<int>{1, 3} << true << QStringList{all[0], all[2], all[4]} << false;
        QTest::addRow("cancelled, cursor on the last line")
            << QList<int>{4} << false << all << true;
        QTest::addRow("cancelled elsewhere") << QList<int>{2} << false << all << false;
    }
    // Row 0's spread is opened first so that spreadSaved() starts true before the selection is
    // built. Whatever the answer, the cursor ends on the last kept line. The backup holds the five
    // old lines only when the deletion went through; a cancelled one is compared with the marker
    // "<missing>".
    void deletingTheSelection()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, answer);
        QFETCH(QStringList, kept);
        QFETCH(bool, saveable);
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(5)));
        f.openList();
        f.clickRow(0);
        f.press("btKeuze");
        QVERIFY(f.app->spreadSaved());
        f.clickRow(clicks.first());
        for (int row : clicks.mid(1))
            f.clickRow(row, Qt::ControlModifier);
        f.scripted.dialogs.answers.enqueue(answer);
        f.press("btWisSel");

        QCOMPARE(f.scripted.dialogs.shown.last(), u"warning: Selectie wordt verwijderd!"_s);
        QCOMPARE(f.history(), Bytes(kept));
        QCOMPARE(f.shownLines(), kept);
        QCOMPARE(f.backup(), answer ? Bytes(SavedLines(5)) : QByteArray("<missing>"));
        QCOMPARE(f.caption("lbAantal"), u"Aantal vragen: %1"_s.arg(kept.size()));
        QCOMPARE(f.list->cursorRow(), kept.size() - 1);
        QVERIFY(f.verleden->isEnabled());
        QCOMPARE(f.app->spreadSaved(), !saveable);
        // With kept holding four lines, a save must give five rows.
        if (saveable) {
            Press(f.window, "btBewaren");
            QCOMPARE(f.list->count(), kept.size() + 1);
        }
    }

    // Head and tail stay as they were; the backup holds the list from before the edit.
    void editingAComment_data()
    {
        // An empty optional is the cancelled dialog. The rows show that an emptied comment is
        // written as "(...)" and that a pasted \r\n becomes a single space, while the head
        // "02.jan.26 (" and the tail ") [2] 02 22 42" stay.
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("edited");
        QTest::addRow("new text") << std::optional<QString>(u"Nieuw"_s)
                                  << u"02.jan.26 (Nieuw) [2] 02 22 42"_s;
        QTest::addRow("emptied") << std::optional<QString>(u""_s)
                                 << u"02.jan.26 (...) [2] 02 22 42"_s;
        QTest::addRow("a pasted line break")
            << std::optional<QString>(u"een\r\ntwee"_s) << u"02.jan.26 (een twee) [2] 02 22 42"_s;
        QTest::addRow("cancelled") << std::optional<QString>() << SavedLine(2);
    }
    // Row 1 holds SavedLine(2), which is why the prompt names "Vraag 2". Only that line changes,
    // and both the selection and the cursor stay on row 1 after the file is rewritten.
    void editingAComment()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, edited);
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(3)));
        f.openList();
        f.clickRow(1);
        f.scripted.dialogs.inputs.enqueue(answer);
        f.press("btBewerk");
        QCOMPARE(f.scripted.dialogs.shown,
                 QStringList{u"input: Bewerk Selectie: | Max. Ongeveer 80 tekens. | Vraag 2"_s});
        const QStringList lines{SavedLine(1), edited, SavedLine(3)};
        QCOMPARE(f.history(), Bytes(lines));
        QCOMPARE(f.shownLines(), lines);
        QCOMPARE(f.backup(), Bytes(SavedLines(3)));
        QCOMPARE(f.list->selectedRows(), QList<int>{1});
        QCOMPARE(f.list->cursorRow(), 1);
    }

    // Reopened, the list marks the line opened last while its cursor stands on the last
    // line: the edit goes to the marked line.
    void editingChangesTheSelectedLineNotTheCursorLine()
    {
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(4)));
        f.openList();
        f.clickRow(1);
        f.press("btKeuze");
        f.press("btTerug");
        f.openList();
        QCOMPARE(f.list->cursorRow(), 3);
        f.scripted.dialogs.inputs.enqueue(u"Gemarkeerd"_s);
        f.press("btBewerk");
        QCOMPARE(f.scripted.dialogs.shown.last(),
                 u"input: Bewerk Selectie: | Max. Ongeveer 80 tekens. | Vraag 2"_s);
        QCOMPARE(f.history(), Bytes({SavedLine(1), u"02.jan.26 (Gemarkeerd) [2] 02 22 42"_s,
                                     SavedLine(3), SavedLine(4)}));
    }

    // With nothing selected, and again with rows 0 and 2 selected together, btBewerk shows no
    // dialog at all; only a single selected row goes on to the checks.
    void editingNeedsOneSelectedLineInTheSavedForm()
    {
        HistoryFixture f;
        QVERIFY(f.start({SavedLine(1), u"09.dec.26 [0] 01 02 03"_s, SavedLine(3)}));
        f.openList();
        f.press("btBewerk");
        f.clickRow(0);
        f.clickRow(2, Qt::ControlModifier);
        f.press("btBewerk");
        QVERIFY(f.scripted.dialogs.shown.isEmpty());

        // A hand-edited line too short to hold its head and tail is left as it is.
        f.clickRow(1);
        f.press("btBewerk");
        QCOMPARE(f.scripted.dialogs.shown,
                 QStringList{u"message: Deze regel heeft niet de vorm van een bewaarde legging; de "
                             "opmerking kan niet bewerkt worden. Er is niets veranderd."_s});
        QCOMPARE(f.history(), Bytes({SavedLine(1), u"09.dec.26 [0] 01 02 03"_s, SavedLine(3)}));
        // A refused edit writes no backup either, so the folder stays as it was.
        QVERIFY(!QFile::exists(f.path(kHistoryBackupName)));
    }

    void restoringUndoesTheEditOrTheClearing_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::addRow("edit") << QByteArray("btBewerk");
        QTest::addRow("clear the whole list") << QByteArray("btWisLst");
    }
    // Row 2's spread is opened so that a line opened last exists before the change. The queued
    // "Anders" answers the edit's input box. After the change the file differs, while the backup
    // holds the four lines from before, which is what Herstel must bring back, with the cursor on
    // row 3, the last.
    void restoringUndoesTheEditOrTheClearing()
    {
        QFETCH(QByteArray, change);
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(4)));
        f.openList();
        f.clickRow(2);
        f.press("btKeuze");
        f.scripted.dialogs.inputs.enqueue(u"Anders"_s);
        f.press(change.constData());
        QVERIFY(f.history() != Bytes(SavedLines(4)));
        QCOMPARE(f.backup(), Bytes(SavedLines(4)));

        f.press("btHerstel");
        QCOMPARE(f.scripted.dialogs.shown.last(),
                 u"warning: Lijst Herstellen naar laatst bewerkte versie?"_s);
        QCOMPARE(f.history(), Bytes(SavedLines(4)));
        QCOMPARE(f.shownLines(), SavedLines(4));
        QCOMPARE(f.caption("lbAantal"), u"Aantal vragen: 4"_s);
        QCOMPARE(f.list->cursorRow(), 3);
        // The line opened last is forgotten.
        f.press("btTerug");
        f.openList();
        QVERIFY(!f.list->hasSelection());
    }

    // The first warning is answered no and the file stays as it was. With no answer queued, the
    // second press goes through and leaves a file of zero bytes, not a missing one, and the window
    // stays enabled.
    void clearingLeavesAnEmptyFileThatStillOpens()
    {
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(2)));
        f.openList();
        f.scripted.dialogs.answers.enqueue(false);
        f.press("btWisLst");
        QCOMPARE(f.history(), Bytes(SavedLines(2)));
        f.press("btWisLst");
        QCOMPARE(f.scripted.dialogs.shown, QStringList(2, u"warning: Hele Lijst Wissen?!"_s));
        QCOMPARE(f.history(), QByteArray());
        QCOMPARE(f.caption("lbAantal"), u"Aantal vragen: 0"_s);
        QVERIFY(f.verleden->isEnabled());
        // An empty list asks nothing.
        f.press("btWisLst");
        QCOMPARE(f.scripted.dialogs.shown.size(), 2);
        f.press("btTerug");
        f.openList();
        // The empty file still opens the list, with zero rows.
        QVERIFY(f.verleden->isVisible());
        QCOMPARE(f.list->count(), 0);
    }

    // The first warning is refused, so the backup is not even looked for. The second goes on, and
    // only then does a third dialog report that MorvelLijst.bak is missing. Both times the file
    // and the list stay unchanged.
    void restoringWithoutABackupChangesNothing()
    {
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(2)));
        f.openList();
        f.scripted.dialogs.answers.enqueue(false);
        f.press("btHerstel");
        f.press("btHerstel");
        QCOMPARE(f.scripted.dialogs.shown,
                 (QStringList{u"warning: Lijst Herstellen naar laatst bewerkte versie?"_s,
                              u"warning: Lijst Herstellen naar laatst bewerkte versie?"_s,
                              u"message: Niets Hersteld. MorvelLijst.bak niet gevonden!"_s}));
        QCOMPARE(f.history(), Bytes(SavedLines(2)));
        QCOMPARE(f.shownLines(), SavedLines(2));
    }

    // Two lines give line, CRLF, line, CRLF, so pasting the list elsewhere ends on a complete
    // line.
    void theCopiedListEndsWithALineBreak()
    {
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(2)));
        f.openList();
        f.press("btKopieLst");
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 SavedLine(1) + u"\r\n"_s + SavedLine(2) + u"\r\n"_s);
    }

    // A comment of a hundred thousand characters: the row and the edit box show its start,
    // while copying takes it whole and an edit keeps it whole unless the text is changed.
    void aVeryLongCommentIsShownByItsStartAndKeptWhole_data()
    {
        // 6,250 repeats of the 16-character "Liefde én werk, " give the 100,000 characters the
        // prompt names. comment is what the edited line must hold: the whole long comment when the
        // shown start comes back or the edit is cancelled, "Kort" when it is replaced. asShown
        // queues no answer, unlike the other rows.
        QTest::addColumn<bool>("asShown");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("comment");
        const QString comment = QString::fromUtf8("Liefde én werk, ").repeated(6250);
        QTest::addRow("its start unchanged") << true << std::optional<QString>() << comment;
        QTest::addRow("cancelled") << false << std::optional<QString>() << comment;
        QTest::addRow("a new text") << false << std::optional<QString>(u"Kort"_s) << u"Kort"_s;
    }
    // The row shows kShownLineLength characters plus an ellipsis, one more than that length, while
    // line(1) and the copied list keep the whole line. The prompt gains two Dutch sentences about
    // the length and offers ShownLine(longComment) as its text.
    void aVeryLongCommentIsShownByItsStartAndKeptWhole()
    {
        QFETCH(bool, asShown);
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, comment);
        const QString longComment = QString::fromUtf8("Liefde én werk, ").repeated(6250);
        const QString longLine = u"02.jan.26 ("_s + longComment + u") [2] 02 22 42"_s;
        const QStringList lines{SavedLine(1), longLine, SavedLine(3)};
        HistoryFixture f;
        QVERIFY(f.start(lines));
        f.openList();
        const QString shown = f.list->model()->index(1, 0).data().toString();
        QCOMPARE(shown.size(), kShownLineLength + 1);
        QCOMPARE(shown, longLine.left(kShownLineLength) + u'…');
        QCOMPARE(f.list->line(1), longLine);
        f.press("btKopieLst");
        QCOMPARE(QGuiApplication::clipboard()->text(), JoinLinesCrLf(lines));

        f.clickRow(1);
        if (!asShown)
            f.scripted.dialogs.inputs.enqueue(answer);
        f.press("btBewerk");
        QCOMPARE(f.scripted.dialogs.shown,
                 QStringList{u"input: Bewerk Selectie: | Max. Ongeveer 80 tekens.\nDeze opmerking "
                             "telt 100.000 tekens; hier staat het begin.\nOngewijzigd blijft ze "
                             "heel; een andere tekst vervangt de hele opmerking. | "_s
                             + ShownLine(longComment)});
        // Head and tail survive in every row; only the text between the brackets differs.
        const QStringList edited{SavedLine(1), u"02.jan.26 ("_s + comment + u") [2] 02 22 42"_s,
                                 SavedLine(3)};
        QCOMPARE(f.history(), Bytes(edited));
        QCOMPARE(f.list->line(1), edited[1]);
    }

    // The program's own edit box holds at most 32,767 characters: it cut a longer comment
    // it was handed, and OK then saved the cut one. What it shows of a long comment comes
    // back whole, so an unchanged answer keeps the comment.
    void theRealEditBoxHandsBackWhatItShows()
    {
        const QString comment = u"Liefde en werk, "_s.repeated(6250);
        // answerOk polls every 10 ms until a QInputDialog is the active modal widget, then accepts
        // it. It captures itself by reference, so it must stay alive while a timer can still call
        // it.
        const std::function<void()> answerOk = [&answerOk] {
            if (auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget()))
                box->accept();
            else
                QTimer::singleShot(10, answerOk);
        };
        // Queued before textInput opens the box, the first poll runs from the event loop while the
        // box waits for an answer; if the box is not up yet, it tries again.
        QTimer::singleShot(0, answerOk);
        MessageDialogs dialogs;
        const std::optional<QString> answer = dialogs.textInput(
            u"Bewerk Selectie:"_s, u"Max. Ongeveer 80 tekens."_s, ShownLine(comment));
        QVERIFY(answer);
        QCOMPARE(*answer, ShownLine(comment));
        // At 100,000 characters the comment is longer than the box's 32,767, yet giving the
        // unchanged shown start to CommentAfterEdit returns the whole comment.
        QCOMPARE(CommentAfterEdit(comment, *answer), comment);
    }

    // A second Morvelin saved a line after this list was read: nothing may overwrite it.
    void aFileChangedElsewhereLosesNothing_data() { AddWritingButtons(); }
    // The file is rewritten with four lines after the list read three. Whichever button is
    // pressed, the change is refused: the file keeps the four lines, no backup is made, and the
    // list and its count reload to four.
    void aFileChangedElsewhereLosesNothing()
    {
        QFETCH(QByteArray, button);
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(3)));
        f.openList();
        f.clickRow(0);
        WriteBytes(f.path(kHistoryFileName), Bytes(SavedLines(4)));
        f.press(button.constData());
        QCOMPARE(f.scripted.dialogs.shown.last(),
                 u"error: MorvelLijst.txt is intussen buiten deze lijst veranderd. De lijst toont "
                 "nu wat het bestand bevat; er is niets bewaard of gewist."_s);
        QCOMPARE(f.history(), Bytes(SavedLines(4)));
        QVERIFY(!QFile::exists(f.path(kHistoryBackupName)));
        QCOMPARE(f.shownLines(), SavedLines(4));
        QCOMPARE(f.caption("lbAantal"), u"Aantal vragen: 4"_s);
        QVERIFY(f.verleden->isEnabled());
    }

    void aFailedWriteLeavesBothFilesAndTheList_data() { AddWritingButtons(); }
    // A folder named MorvelLijst.bak keeps the backup from being written. The error names the
    // backup, the history file keeps its three lines, the folder stays, and nothing else is left
    // beside the two names.
    void aFailedWriteLeavesBothFilesAndTheList()
    {
        QFETCH(QByteArray, button);
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(3)));
        QVERIFY(QDir(f.folder.path()).mkdir(kHistoryBackupName));
        f.openList();
        f.clickRow(1);
        f.press(button.constData());
        QVERIFY2(f.scripted.dialogs.shown.last().startsWith(
                     u"error: MorvelLijst.bak kan niet bewaard worden: "_s),
                 qPrintable(f.scripted.dialogs.shown.last()));
        QCOMPARE(f.history(), Bytes(SavedLines(3)));
        QVERIFY(QFileInfo(f.path(kHistoryBackupName)).isDir());
        QCOMPARE(f.shownLines(), SavedLines(3));
        QCOMPARE(FilesIn(f.folder.path()), (QStringList{kHistoryBackupName, kHistoryFileName}));
    }

    // The backup gets one line more than kFullDiskRoom divided by a line's length. With room 1000
    // and lines of 31 characters, that is 1000 / 31 + 1 = 33 lines, at least 33 × 33 = 1089 bytes
    // with their CRLFs, which is more than the room.
    void aRestoreOntoAFullDisk()
    {
        HistoryFixture f;
        QVERIFY(f.start({SavedLine(1)}));
        const QStringList backup = SavedLines(int(kFullDiskRoom) / SavedLine(1).size() + 1);
        WriteBytes(f.path(kHistoryBackupName), Bytes(backup));
        f.openList();
        // The lambda counts as succeeding only when the restore reported that MorvelLijst.txt
        // could not be saved and the list still shows its single line.
        QVERIFY(SucceedsUnderFileSizeLimit(kFullDiskRoom, [&f] {
            f.press("btHerstel");
            return f.scripted.dialogs.shown.last().startsWith(
                       u"error: MorvelLijst.txt kan niet bewaard worden: "_s)
                   && f.shownLines() == QStringList{SavedLine(1)};
        }));
        QCOMPARE(f.history(), Bytes({SavedLine(1)}));
        QCOMPARE(f.backup(), Bytes(backup));
    }

    // A user's year: a hundred saves, edits, a deleted run, an edit undone and a spread
    // saved again after its line went; the file holds exactly what they expect.
    void aHundredSavesEditsDeletesARestoreAndQuitting()
    {
        HistoryFixture f;
        QVERIFY(f.start({}));
        QStringList expected;
        // The scripted numbers are the cards minus one. Odd n save through btBewr and even n
        // through btBewaren. Each expected line pads its cards to two digits: for n = 1 the cards
        // are 1, 8 and 32, written "[0] 01 08 32".
        const auto saveDrawn = [&](int n, std::array<int, 3> cards) {
            f.scripted.random.numbers = {cards[0] - 1, cards[1] - 1, cards[2] - 1};
            Press(f.window, "btRnd");
            f.scripted.dialogs.inputs.enqueue(u"Vraag %1"_s.arg(n));
            Press(f.window, n % 2 ? "btBewr" : "btBewaren");
            expected << u"09.Dec.26 (Vraag %1) [0] %2 %3 %4"_s.arg(n)
                            .arg(cards[0], 2, 10, QLatin1Char('0'))
                            .arg(cards[1], 2, 10, QLatin1Char('0'))
                            .arg(cards[2], 2, 10, QLatin1Char('0'));
        };
        for (int n = 1; n <= 100; ++n)
            saveDrawn(n, {(n - 1) % 78 + 1, (n + 6) % 78 + 1, (n + 30) % 78 + 1});
        QCOMPARE(f.history(), Bytes(expected));

        f.openList();
        for (const int row : {9, 49}) {
            f.clickRow(row);
            f.scripted.dialogs.inputs.enqueue(u"Bewerkt"_s);
            f.press("btBewerk");
            // "09.Dec.26 (" is 11 characters and ") [0] 01 02 03" is 14, so only the comment
            // between them is replaced.
            expected[row] = expected[row].left(11) + u"Bewerkt"_s + expected[row].right(14);
        }
        // A Shift+click from row 20 to row 29 selects ten lines, so remove(20, 10) drops them and
        // the 100 lines become 90.
        f.clickRow(20);
        f.clickRow(29, Qt::ShiftModifier);
        f.press("btWisSel");
        expected.remove(20, 10);
        f.clickRow(4);
        f.scripted.dialogs.inputs.enqueue(u"Vergissing"_s);
        f.press("btBewerk");
        // The backup holds the list from just before the "Vergissing" edit, so Herstel undoes that
        // edit, and expected never took it in.
        f.press("btHerstel");
        QCOMPARE(f.shownLines(), expected);

        // The spread on screen lost its line, so it can be saved once more.
        f.clickRow(89);
        f.press("btWisSel");
        // Row 89 is the last of the 90 lines, the line of spread 100, which is still on screen;
        // saving it again appends it with the new comment, keeping 90 lines.
        const QString last = expected.takeLast();
        f.scripted.dialogs.inputs.enqueue(u"Opnieuw"_s);
        Press(f.window, "btBewaren");
        expected << last.left(11) + u"Opnieuw"_s + last.right(14);
        QCOMPARE(f.caption("lbAantal"), u"Aantal vragen: 90"_s);

        // After closing, the folder holds only the history file, and no error dialog appeared
        // along the way.
        f.window->close();
        QCOMPARE(f.history(), Bytes(expected));
        QCOMPARE(FilesIn(f.folder.path()), QStringList{kHistoryFileName});
        QVERIFY(!f.scripted.dialogs.shown.join(u'\n').contains(u"error: "_s));
    }
};

// QTEST_MAIN, unlike the GUI-less mains of the durability tests, builds a full application, which
// the window, the dialogs and the clipboard need.
QTEST_MAIN(TestHistoryEdits)
#include "test_history_edits.moc"
