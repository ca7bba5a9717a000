// The Pentagram window and its list window, driven through the whole program.

#include "app_fixture.h"
#include "catalogue/card_picture.h"
#include "common/picture_box.h"
#include "file_checks.h"
#include "mainwindow/help_info.h"
#include "pentagram/pentagram_list.h"
#include "pentagram/pentagram_list_window.h"
#include "pentagram/pentagram_window.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::AppFixture;
using morvelin::test::Click;
using morvelin::test::FindControl;
using morvelin::test::Press;
using morvelin::test::ReadBytes;
using morvelin::test::WriteBytes;

namespace {

// Converts to one pixel format, so two images compare by their pixels whatever format each was
// loaded or drawn in.
QImage Pixels(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// True only when the box holds a picture and its pixels match the picture LoadCardPicture gives
// for that deck and card. An empty box never counts.
bool ShowsCard(const PictureBox *box, DeckId deck, int card)
{
    return box->hasPicture()
           && Pixels(box->pixmap().toImage()) == Pixels(*LoadCardPicture(deck, CardNo(card)));
}

// The program with its Pentagram window shown by the main window's button.
struct PentagramFixture : AppFixture {
    // Both stay null until openPentagram runs. The helpers below read form3 and form4, so each
    // test calls openPentagram or openListAtItsFirstLine first.
    TForm3 *form3 = nullptr;
    TForm4 *form4 = nullptr;

    bool openPentagram()
    {
        // Starts the program with the main-window cards 1, 2 and 3, then presses the main window's
        // Pentagram button. The result says whether the Pentagram window became active.
        if (!open(1, 2, 3))
            return false;
        form3 = &app->form3();
        form4 = &app->form4();
        click("btPenta");
        return QTest::qWaitForWindowActive(form3);
    }
    // A key pressed where the focus is, as the user presses it.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    CardChooser *box(int k) const
    {
        // Controls are found by their name with the position number appended, as in Box3, Image6
        // or Label2.
        return FindControl<CardChooser>(form3, qPrintable(QStringLiteral("Box%1").arg(k)));
    }
    PictureBox *picture(int k) const
    {
        return FindControl<PictureBox>(form3, qPrintable(QStringLiteral("Image%1").arg(k)));
    }
    QString caption(int k) const
    {
        return FindControl<QLabel>(form3, qPrintable(QStringLiteral("Label%1").arg(k)))->text();
    }
    QListWidget *list() const { return FindControl<QListWidget>(form4, "lbLijstP"); }

    // Picks the card in chooser k as the mouse does; keyword draws follow the script.
    void choose(int k, int card, QList<int> draws)
    {
        // The draws are set before the choice, because the choice itself draws the keyword. An
        // unused draw stays in the script, and some tests check that the script is empty
        // afterwards.
        scripted.random.numbers = draws;
        // Chooser indices count from 0 and cards from 1, so card 27 sits at index 26. The chosen
        // signal is then emitted here, so the window handles the pick as it handles a mouse
        // choice.
        box(k)->setIndexQuietly(card - 1);
        emit box(k)->chosen();
    }
    void chooseAll(const PentagramFields &cards)
    {
        // Positions 1 to 4 draw one keyword each. The fifth draws two: its own keyword and the
        // sixth card's, which appears once all five are chosen.
        for (int k = 1; k <= kPentagramPositions; ++k)
            choose(k, cards[k], k < kPentagramPositions ? QList<int>{0} : QList<int>{0, 0});
    }
    // The numbers of the five cards the window holds, 0 where it holds none.
    PentagramFields cards() const
    {
        PentagramFields numbers;
        // Reads the window's own card at each position, so a cleared position reads 0.
        for (int k = 1; k <= kPentagramPositions; ++k)
            numbers[k] = form3->pentagramCards()[k].number();
        return numbers;
    }
    void clickLine(int row, QList<int> draws)
    {
        scripted.random.numbers = draws;
        // Clicks the middle of the row's rectangle on the list's viewport, the widget that
        // receives the list's mouse clicks.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->item(row)).center());
    }
    // The Pentagram window shown over a list of these bytes, the list window opened from
    // it and its first line clicked (no keyword draws).
    bool openListAtItsFirstLine(const QByteArray &bytes)
    {
        if (!openPentagram())
            return false;
        // Written after the window opens, so the file is in place when btOpe reads it.
        WriteBytes(path(kPentagramListName), bytes);
        Click(form3, "btOpe");
        // Seven draws: five choices, the sixth card after the fifth, and once more at the end, as
        // traced in aClickOnALineSetsTheFiveChoosers.
        clickLine(0, {0, 0, 0, 0, 0, 0, 0});
        return true;
    }
    QStringList lines() const
    {
        QStringList shown;
        for (int row = 0; row < list()->count(); ++row)
            shown << list()->item(row)->text();
        return shown;
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (int k = 1; k <= kPentagramPositions; ++k)
            texts << box(k)->currentText();
        return texts;
    }
};

// Month names here carry a capital, as the program's own save writes "09.Dec.26". The parser reads
// only the five fields, so the date text does not matter when a line is opened.
const QByteArray kTwoLines = "01.Jan.26 : 01,02,03,04,05\r\n"
                             "02.Feb.26 : 10,20,30,05,40\r\n";

} // namespace

class TestPentagramWindows : public QObject {
    Q_OBJECT

private slots:
    void theWindowOpensOnTheScreenWithNothingChosen()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        QCOMPARE(f.form3->windowTitle(), u"Pentagram - De Weg die je gaat"_s);
        QCOMPARE(f.form3->size(), QSize(498, 699));
        QVERIFY(
            f.form3->screen()->availableGeometry().contains(f.form3->frameGeometry().topLeft()));
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(f.caption(k), QString::number(k));
            QVERIFY(!f.picture(k)->hasPicture());
        }
        QCOMPARE(f.box(1)->currentText(), u"Kies een kaart"_s);
        QCOMPARE(f.box(1)->count(), 78);
        // 78 entries, and item 77 is card 78: the same index-plus-one rule that choose relies on.
        QCOMPARE(f.box(1)->itemText(77), u"78) Munten Tien"_s);
        QCOMPARE(FindControl<QLabel>(f.form3, "Label12")->text(),
                 u"(6) - Advies, de raad die de kaarten je geven. "_s);
    }

    void fourCardsGiveNoSixthTheFifthAddsIt()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        f.choose(1, 10, {0});
        f.choose(2, 20, {7});
        f.choose(3, 30, {1});
        f.choose(4, 5, {2});
        QCOMPARE(f.caption(1), u"1-Kansen"_s);
        QCOMPARE(f.caption(4), u"4-Onderwijs"_s);
        QVERIFY(ShowsCard(f.picture(4), DeckId::RiderWaite, 5));
        // With four positions chosen there is no sixth card. It reads 0, shows no picture, and its
        // caption is the bare number.
        QCOMPARE(f.form3->sixthCard().number(), 0);
        QVERIFY(!f.picture(6)->hasPicture());
        QCOMPARE(f.caption(6), u"6"_s);

        // The fifth choice takes two draws, its keyword and then the sixth card's. The sum 10 + 20
        // + 30 + 5 + 40 = 105 gives card 27.
        f.choose(5, 40, {0, 2});
        QCOMPARE(f.cards(), (PentagramFields{10, 20, 30, 5, 40}));
        QCOMPARE(f.form3->sixthCard().number(), 27);
        QVERIFY(ShowsCard(f.picture(6), DeckId::RiderWaite, 27));
        QCOMPARE(f.caption(6), u"6-Fortuin"_s);
        QVERIFY(f.scripted.random.numbers.isEmpty());
    }

    // Typing a card's number completes it, as in the main window's choosers.
    void typingANumberChoosesTheCard()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        QCOMPARE(QApplication::focusWidget(), f.box(1));
        f.scripted.random.numbers = {0, 0};
        QTest::keyClicks(QApplication::focusWidget(), u"27"_s);
        QCOMPARE(f.box(1)->currentIndex(), 26);
        QCOMPARE(f.cards()[1], 27);
        QCOMPARE(f.caption(1), u"1-Impuls"_s);
    }

    void trefwoordDrawsOnlyWhenAllFiveAreChosen()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        for (int k = 1; k <= 4; ++k)
            f.choose(k, 1, {0});
        // No keyword is drawn: the script is empty and would stop the test at a draw.
        Click(f.form3, "btTrefTroef");
        // With a position still open the button draws nothing, and the fourth caption keeps the
        // keyword from its choice.
        QCOMPARE(f.caption(4), u"4-Handelen"_s);

        f.choose(5, 1, {0, 0});
        // Five cards numbered 1 sum to 5, so the sixth card is card 5.
        QCOMPARE(f.form3->sixthCard().number(), 5);
        // Positions 5 down to 1, then the sixth card.
        f.scripted.random.numbers = {5, 4, 3, 2, 1, 7};
        Click(f.form3, "btTrefTroef");
        QCOMPARE((QStringList{f.caption(1), f.caption(2), f.caption(3), f.caption(4), f.caption(5),
                              f.caption(6)}),
                 (QStringList{u"1-Communicatie"_s, u"2-Initiatief"_s, u"3-Vaardigheid"_s,
                              u"4-Daadkracht"_s, u"5-Zelfcontrole"_s, u"6-Vergeving"_s}));
        // The new keywords leave the pictures as they were.
        QVERIFY(ShowsCard(f.picture(1), DeckId::RiderWaite, 1));
    }

    void saveAppendsAndClosesTheList()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        WriteBytes(f.path(kPentagramListName), kTwoLines);
        f.choose(1, 10, {0});
        f.choose(3, 30, {0});
        Click(f.form3, "btOpe");
        QVERIFY(f.form4->isVisible());

        // No answer is queued, yet the confirmation lets the save through, as the written line
        // shows, and the save closes the list window. Positions 2, 4 and 5 were never chosen and
        // are written as 00. An append makes no backup.
        Click(f.form3, "btSave");
        QCOMPARE(f.scripted.dialogs.shown.last(), u"confirm: Pentagram Bewaren?"_s);
        QVERIFY(!f.form4->isVisible());
        QCOMPARE(ReadBytes(f.path(kPentagramListName)),
                 kTwoLines + "09.Dec.26 : 10,00,30,00,00\r\n");
        QVERIFY(!QFile::exists(f.path(kPentagramBackupName)));

        Click(f.form3, "btOpe");
        QCOMPARE(f.lines().last(), u"09.Dec.26 : 10,00,30,00,00"_s);
        // The reopened list starts with no line selected.
        QCOMPARE(f.list()->currentRow(), -1);

        // A false answer cancels: the file keeps its three lines, and the list window, opened
        // again above, stays open.
        f.scripted.dialogs.answers.enqueue(false);
        Click(f.form3, "btSave");
        QVERIFY(f.form4->isVisible());
        QCOMPARE(ReadBytes(f.path(kPentagramListName)),
                 kTwoLines + "09.Dec.26 : 10,00,30,00,00\r\n");
    }

    // Ctrl saves and Shift opens the list on their own press; Esc in the list closes only
    // the list, Esc in the Pentagram window closes both.
    void keys()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        f.scripted.dialogs.answers.enqueue(false);
        // Ctrl+C asks to save. The queued false answer keeps the list file from being created.
        f.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(f.scripted.dialogs.shown, QStringList{u"confirm: Pentagram Bewaren?"_s});
        QVERIFY(!QFile::exists(f.path(kPentagramListName)));

        // Shift pressed on its own opens the list window.
        f.key(Qt::Key_Shift);
        QVERIFY(f.form4->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f.form4));
        f.key(Qt::Key_Escape);
        QVERIFY(!f.form4->isVisible());
        QVERIFY(f.form3->isVisible());

        f.form3->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form3));
        // Shift+Tab opens the list too, since QTest presses Shift before the Tab.
        f.key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(f.form4->isVisible());
        f.form3->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form3));
        // Esc in the Pentagram window closes it and the list, but leaves the main window open.
        f.key(Qt::Key_Escape);
        QVERIFY(!f.form3->isVisible());
        QVERIFY(!f.form4->isVisible());
        QVERIFY(f.window->isVisible());
    }

    void tabGoesFromChooserToChooser()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        QCOMPARE(QApplication::focusWidget(), f.box(1));
        QStringList visited;
        // Eight presses go round the whole ring of eight controls, the last one landing back on
        // Box1.
        for (int step = 0; step < 8; ++step) {
            f.key(Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{u"Box2"_s, u"Box3"_s, u"Box4"_s, u"Box5"_s, u"btOpe"_s,
                                       u"btSave"_s, u"btTrefTroef"_s, u"Box1"_s}));
    }

    void aClickOnALineSetsTheFiveChoosers()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        WriteBytes(f.path(kPentagramListName), kTwoLines);
        Click(f.form3, "btOpe");
        QVERIFY(QTest::qWaitForWindowActive(f.form4));
        // The list takes the focus when it opens.
        QCOMPARE(QApplication::focusWidget(), f.list());
        QCOMPARE(f.lines(),
                 (QStringList{u"01.Jan.26 : 01,02,03,04,05"_s, u"02.Feb.26 : 10,20,30,05,40"_s}));
        // Taking the focus opens no line.
        QCOMPARE(f.cards(), (PentagramFields{}));

        // The keyboard opens the line it moves to, the first Down the first line: five
        // choices, the sixth card after the fifth and once more at the end.
        f.scripted.random.numbers = {0, 0, 0, 0, 0, 0, 0};
        f.key(Qt::Key_Down);
        QCOMPARE(f.cards(), (PentagramFields{1, 2, 3, 4, 5}));
        QCOMPARE(f.form3->sixthCard().number(), 15);
        QVERIFY(ShowsCard(f.picture(6), DeckId::RiderWaite, 15));

        // With five cards already there, every choice also counts out the sixth card anew.
        f.clickLine(1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2});
        // Eleven draws were used: five keywords, five new counts of the sixth card after each
        // choice, and one more at the end.
        QVERIFY(f.scripted.random.numbers.isEmpty());
        QCOMPARE(f.boxes(),
                 (QStringList{u"10) Rad v Fortuin"_s, u"20) Het Oordeel"_s, u"30) Staven Vier"_s,
                              u"05) De Hogepriester"_s, u"40) Bekers Page"_s}));
        QCOMPARE(f.cards(), (PentagramFields{10, 20, 30, 5, 40}));
        QCOMPARE(f.form3->sixthCard().number(), 27);
        QCOMPARE(f.caption(6), u"6-Fortuin"_s);
    }

    void aFieldThatIsNoCardClearsItsPosition_data()
    {
        QTest::addColumn<QByteArray>("line");
        // 00 and 79 both name no card, so both rows clear position 2 alike.
        QTest::addRow("00") << QByteArray("09.Dec.26 : 10,00,30,05,40\r\n");
        QTest::addRow("above 78") << QByteArray("09.Dec.26 : 10,79,30,05,40\r\n");
    }
    void aFieldThatIsNoCardClearsItsPosition()
    {
        QFETCH(QByteArray, line);
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        f.chooseAll({1, 2, 3, 4, 5});
        WriteBytes(f.path(kPentagramListName), line);
        Click(f.form3, "btOpe");

        f.clickLine(0, {0, 0, 0, 0, 0});
        QCOMPARE(f.cards(), (PentagramFields{10, 0, 30, 5, 40}));
        // The cleared chooser has index -1 and shows its prompt. With a position open the sixth
        // card is 0, while a valid field such as 30 still shows its picture.
        QCOMPARE(f.box(2)->currentIndex(), -1);
        QCOMPARE(f.box(2)->currentText(), u"Kies een kaart"_s);
        QVERIFY(!f.picture(2)->hasPicture());
        QCOMPARE(f.caption(2), u"2"_s);
        QCOMPARE(f.form3->sixthCard().number(), 0);
        QVERIFY(!f.picture(6)->hasPicture());
        QCOMPARE(f.caption(6), u"6"_s);
        QVERIFY(ShowsCard(f.picture(3), DeckId::RiderWaite, 30));
    }

    void aDamagedLineChangesNoPosition()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        f.chooseAll({1, 2, 3, 4, 5});
        const QStringList before = f.boxes();
        WriteBytes(f.path(kPentagramListName), "09.Dec.26 : 10,20,30,x5,40\r\n");
        Click(f.form3, "btOpe");
        // No draws are scripted, because the damaged field stops the line before any position
        // changes, even the first three fields that parse. The error dialog shows the parser's
        // message.
        f.clickLine(0, {});
        QCOMPARE(f.scripted.dialogs.shown.last(), u"error: 'x5' is not a valid integer value"_s);
        QCOMPARE(f.cards(), (PentagramFields{1, 2, 3, 4, 5}));
        QCOMPARE(f.boxes(), before);
    }

    void deleteTheOnlyLineThenRestore()
    {
        PentagramFixture f;
        QVERIFY(f.openListAtItsFirstLine("09.Dec.26 : 10,20,30,05,40\r\n"));

        // Deleting the only line leaves an empty file and a backup holding that line. Restoring
        // then brings it back without an error dialog.
        Click(f.form4, "btWisSel");
        QVERIFY(f.lines().isEmpty());
        QCOMPARE(ReadBytes(f.path(kPentagramListName)), QByteArray());
        QCOMPARE(ReadBytes(f.path(kPentagramBackupName)), "09.Dec.26 : 10,20,30,05,40\r\n");

        Click(f.form4, "btHerstelP");
        QCOMPARE(f.lines(), QStringList{u"09.Dec.26 : 10,20,30,05,40"_s});
        QCOMPARE(ReadBytes(f.path(kPentagramListName)), "09.Dec.26 : 10,20,30,05,40\r\n");
        QVERIFY(f.scripted.dialogs.shown.filter(u"error"_s).isEmpty());

        // Button2 closes only the list window.
        Click(f.form4, "Button2");
        QVERIFY(!f.form4->isVisible());
        QVERIFY(f.form3->isVisible());
    }

    // A Pentagram saved after a deletion is not in the backup: restoring would drop it, so
    // the user is asked first, told how many would go; only OK restores.
    void restoreAsksBeforeDroppingLinesTheBackupLacks_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addRow("OK restores") << true;
        QTest::addRow("Cancel keeps the list") << false;
    }
    void restoreAsksBeforeDroppingLinesTheBackupLacks()
    {
        QFETCH(bool, answer);
        PentagramFixture f;
        QVERIFY(f.openListAtItsFirstLine(kTwoLines));
        Click(f.form4, "btWisSel");
        QVERIFY(AppendPentagramLine(f.app->store(), u"09.Dec.26 : 10,20,30,05,40"_s));
        QVERIFY(AppendPentagramLine(f.app->store(), u"09.Dec.26 : 10,20,30,05,40"_s));
        // After the deletion the list holds the February line, and the two appends make three
        // lines. Two of them are missing from the backup, the count the question names.
        const QByteArray before = ReadBytes(f.path(kPentagramListName));

        f.scripted.dialogs.answers.enqueue(answer);
        Click(f.form4, "btHerstelP");
        QCOMPARE(f.scripted.dialogs.shown.last(),
                 u"confirm: TarPentLijst.txt heeft 2 regels die niet in TarPentLijst.bak staan. "
                 "Herstellen wist die regels. Toch herstellen?"_s);
        // OK writes the backup's two lines back, and Cancel leaves the three. The backup is the
        // same in both cases.
        QCOMPARE(ReadBytes(f.path(kPentagramListName)), answer ? kTwoLines : before);
        QCOMPARE(ReadBytes(f.path(kPentagramBackupName)), kTwoLines);
    }

    // A second Morvelin saved a Pentagram while the list was shown: the deletion writes
    // nothing and the list shows the file as it is now.
    void aDeleteFromAListChangedElsewhereShowsTheFile()
    {
        PentagramFixture f;
        QVERIFY(f.openListAtItsFirstLine(kTwoLines));
        QVERIFY(AppendPentagramLine(f.app->store(), u"09.Dec.26 : 10,20,30,05,40"_s));

        Click(f.form4, "btWisSel");
        QVERIFY(f.scripted.dialogs.shown.last().startsWith(
            u"error: TarPentLijst.txt is intussen buiten deze lijst veranderd."_s));
        QCOMPARE(ReadBytes(f.path(kPentagramListName)),
                 kTwoLines + "09.Dec.26 : 10,20,30,05,40\r\n");
        // The refused deletion makes no backup, and the list window now shows all three lines of
        // the file.
        QVERIFY(!QFile::exists(f.path(kPentagramBackupName)));
        QCOMPARE(f.lines().size(), 3);
    }

    // A folder where the list should be: nothing can be shown, deleted or saved over it.
    void aListThatCannotBeReadIsNeitherShownNorSavedTo()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        QVERIFY(QDir(f.folder.path()).mkdir(kPentagramListName));
        Click(f.form3, "btOpe");
        // The list window does not open. The save then meets the same read error, and the folder
        // stays.
        QVERIFY(!f.form4->isVisible());
        QVERIFY(f.scripted.dialogs.shown.last().startsWith(
            u"error: TarPentLijst.txt kan niet gelezen worden: "_s));
        Click(f.form3, "btSave");
        QVERIFY(f.scripted.dialogs.shown.last().startsWith(
            u"error: TarPentLijst.txt kan niet gelezen worden: "_s));
        QVERIFY(QFileInfo(f.path(kPentagramListName)).isDir());
    }

    // A full disk, as root meets it too: the child's save fails, the list stays whole.
    void aSaveThatCannotBeWrittenLosesNothing()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        const QByteArray list = morvelin::test::TooLongForAFullDisk(kTwoLines);
        WriteBytes(f.path(kPentagramListName), list);
        f.chooseAll({10, 20, 30, 5, 40});

        // Pressed without the event loop: the child has none of its parent's threads to
        // paint with.
        QVERIFY(morvelin::test::SucceedsUnderFileSizeLimit(morvelin::test::kFullDiskRoom, [&f] {
            Press(f.form3, "btSave");
            return f.scripted.dialogs.shown.last().startsWith(
                u"error: TarPentLijst.txt kan niet bewaard worden: "_s);
        }));
        QCOMPARE(ReadBytes(f.path(kPentagramListName)), list);
        QCOMPARE(morvelin::test::FilesIn(f.folder.path()), QStringList{kPentagramListName});
    }

    void theMainWindowKeepsItsEtteillaPictures()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        // Switches the main window to the Etteilla deck, while the Pentagram pictures below still
        // come from the Rider-Waite deck.
        f.chooseDeck(DeckId::Etteilla);
        const QList<int> mainCards = f.slotCards();
        f.chooseAll({1, 2, 3, 4, 5});
        for (int k = 1; k <= 5; ++k)
            QVERIFY(ShowsCard(f.picture(k), DeckId::RiderWaite, k));
        QCOMPARE(f.window->deckId(), DeckId::Etteilla);
        QCOMPARE(f.slotCards(), mainCards);
        // slotCards counts from 0 and slots from 1, so slot 1 reads mainCards[0].
        for (int slot = 1; slot <= 3; ++slot)
            QVERIFY(ShowsCard(static_cast<PictureBox *>(f.image(slot)), DeckId::Etteilla,
                              mainCards[slot - 1]));
    }

    void helpShowsThePentagramHeadingAtTheTop()
    {
        PentagramFixture f;
        QVERIFY(f.openPentagram());
        Click(f.form3, "SpeedButton1");
        THelpInfo *help = &f.app->helpInfo();
        QVERIFY(help->isVisible());
        QPlainTextEdit *memo = help->memo();
        QCOMPARE(memo->textCursor().selectedText(), u"Pentagram:"_s);
        // The help opens with the heading selected. QTRY_COMPARE waits until the heading's block
        // is the one drawn at the memo's top left corner, that is, until the heading is scrolled
        // to the top.
        QTRY_COMPARE(memo->cursorForPosition(QPoint(4, 4)).block().text(), u"Pentagram:"_s);
    }

    void closingTheMainWindowClosesBoth()
    {
        PentagramFixture f;
        QVERIFY(f.openListAtItsFirstLine(kTwoLines));
        // The deletion writes a backup, so its removal on closing can be seen.
        Click(f.form4, "btWisSel");
        QVERIFY(QFile::exists(f.path(kPentagramBackupName)));

        f.window->close();
        QVERIFY(!f.form3->isVisible());
        QVERIFY(!f.form4->isVisible());
        // Closing the main window closes both Pentagram windows and removes the backup, while the
        // list keeps the deletion.
        QVERIFY(!QFile::exists(f.path(kPentagramBackupName)));
        QCOMPARE(ReadBytes(f.path(kPentagramListName)), "02.Feb.26 : 10,20,30,05,40\r\n");
    }
};

QTEST_MAIN(TestPentagramWindows)
#include "test_pentagram_windows.moc"
