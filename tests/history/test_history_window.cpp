// The history window driven as a user drives it: its controls as designed, opening the
// list, opening a saved spread into the main window by double click, "Kies" or the
// arrows, and closing, with what it hands to the main window and the analysis.

#include "analysis/analyse_box.h"
#include "history_fixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

class TestHistoryWindow : public QObject {
    Q_OBJECT

private slots:
    void theWindowAsDesigned()
    {
        HistoryFixture f;
        // Three saved lines; the history window stays hidden until openList.
        QVERIFY(f.start(SavedLines(3)));
        QVERIFY(!f.verleden->isVisible());
        f.openList();
        QVERIFY(f.verleden->isVisible());
        QCOMPARE(f.verleden->windowTitle(), u"MorvelLijst.txt"_s);
        QCOMPARE(f.verleden->size(), QSize(436, 582));
        // Minimum and maximum size are equal, so the window cannot be resized.
        QCOMPARE(f.verleden->minimumSize(), f.verleden->maximumSize());
        QCOMPARE(f.verleden->pos(), QPoint(267, 175));
        QCOMPARE(f.verleden->font().family(), u"MS Sans Serif"_s);
        QCOMPARE(f.verleden->font().pixelSize(), 13);
        QCOMPARE(f.list->font().family(), u"Tahoma"_s);
        QCOMPARE(f.list->font().pixelSize(), 13);
        QCOMPARE(f.list->geometry(), QRect(9, 34, 416, 511));
        QCOMPARE(f.list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(f.list->uniformItemSizes());
        // Each row is 800 pixels wide, wider than the 416-pixel list.
        QCOMPARE(f.list->visualRect(f.list->model()->index(0, 0)).width(), 800);
        QCOMPARE(f.list->focusPolicy(), Qt::ClickFocus);
        auto *count = FindControl<QLabel>(f.verleden, "lbAantal");
        QCOMPARE(count->pos(), QPoint(79, 10));
        QVERIFY(count->font().bold());
        // The count label shows how many lines were read.
        QCOMPARE(count->text(), u"Aantal vragen: 3"_s);
        QCOMPARE(FindControl<QLabel>(f.verleden, "lbRegnr")->pos(), QPoint(222, 10));
        // Before any line is opened the line label has no number.
        QCOMPARE(f.caption("lbRegnr"), u"Regel: "_s);
        QVERIFY(!FindControl<QPushButton>(f.verleden, "btKopieLst")->icon().isNull());

        // Tab walks the buttons that have a tab stop, in the designed order.
        QWidget *next = FindControl(f.verleden, "btKeuze");
        // Names are collected in focus-chain order from btKeuze; any child of the window whose
        // focus policy is not NoFocus counts, and the walk stops at nine.
        QStringList order;
        for (; order.size() < 9; next = next->nextInFocusChain()) {
            if (next->parentWidget() == f.verleden && next->focusPolicy() != Qt::NoFocus)
                order << next->objectName();
        }
        QCOMPARE(order, (QStringList{u"btKeuze"_s, u"btTerug"_s, u"btWisSel"_s, u"btWisLst"_s,
                                     u"btKopieLst"_s, u"btBewerk"_s, u"btAnalies"_s, u"btHerstel"_s,
                                     u"lbxLijst"_s}));
    }

    void theButtons_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("tabStop");
        QTest::addColumn<bool>("hand");
        // Each row gives the button's geometry, its caption with any '&', its tooltip, whether Tab
        // reaches it and whether it shows the pointing hand.
        QTest::addRow("btWisLst") << QByteArray("btWisLst") << QRect(9, 5, 65, 24) << "Wis Lijst"
                                  << "" << false << true;
        QTest::addRow("btKopieLst")
            << QByteArray("btKopieLst") << QRect(297, 5, 128, 24) << "Lijst naar Klembord"
            << "Kopieer Lijst naar Geheugen" << false << true;
        QTest::addRow("btWisSel") << QByteArray("btWisSel") << QRect(9, 553, 93, 24)
                                  << "Wis Selectie"
                                  << "Selectie = Klik (+ Ctrl / Shift)" << false << true;
        // btHerstel keeps the plain cursor.
        QTest::addRow("btHerstel")
            << QByteArray("btHerstel") << QRect(106, 553, 61, 24) << "Herstel"
            << "Herstel naar laatst bewaarde bewerking" << true << false;
        QTest::addRow("btBewerk") << QByteArray("btBewerk") << QRect(171, 553, 91, 24)
                                  << "Bewerk Opm."
                                  << "Bewerk geselecteerd Item" << true << true;
        QTest::addRow("btAnalies")
            << QByteArray("btAnalies") << QRect(267, 553, 66, 24) << "Analyse"
            << "Tijdelijk uitgeschakeld / Telt het aantal dezelfde kaarten op." << true << true;
        QTest::addRow("btKeuze") << QByteArray("btKeuze") << QRect(339, 553, 39, 24) << "Kies"
                                 << "Of Dubbelklik op een keuze" << true << true;
        QTest::addRow("btTerug") << QByteArray("btTerug") << QRect(384, 553, 41, 24) << "&Sluit"
                                 << "" << true << true;
    }
    void theButtons()
    {
        QFETCH(QByteArray, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(bool, tabStop);
        QFETCH(bool, hand);
        HistoryFixture f;
        // No saved lines; the buttons are there all the same.
        QVERIFY(f.start({}));
        auto *button = FindControl<QPushButton>(f.verleden, name.constData());
        QCOMPARE(button->geometry(), geometry);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), hint);
        // Only the TabFocus bit counts, so a button with click focus alone has no tab stop.
        QCOMPARE(bool(button->focusPolicy() & Qt::TabFocus), tabStop);
        QCOMPARE(button->cursor().shape() == Qt::PointingHandCursor, hand);
        // The caption, and the glyph before it, fit inside the button's face.
        QStyleOptionButton face;
        face.initFrom(button);
        // The room is the style's content rectangle inside the button's frame.
        const int room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &face, button).width();
        // An icon needs its width plus a 4-pixel gap before the text.
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // The '&' is drawn as an underline, not as a character, so it is removed before measuring.
        const int needed =
            button->fontMetrics().horizontalAdvance(QString(caption).remove(u'&')) + glyph;
        QVERIFY2(needed <= room, qPrintable(u"%1 > %2"_s.arg(needed).arg(room)));
    }

    void openingShowsTheListWithItsCursorOnTheLastLine()
    {
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(5)));
        f.openList();
        QCOMPARE(f.shownLines(), SavedLines(5));
        // The cursor sits on the last of the five rows, yet no row is selected and no dialog
        // appears.
        QCOMPARE(f.list->cursorRow(), 4);
        QVERIFY(!f.list->hasSelection());
        QVERIFY(f.scripted.dialogs.shown.isEmpty());
    }

    void openingWithoutOrWithAnEmptyFile()
    {
        AppFixture f;
        QVERIFY(f.open());
        // With no history file, only a message appears and the window stays hidden.
        Press(f.window, "btOpenen");
        QCOMPARE(f.scripted.dialogs.shown,
                 QStringList{u"message: Er zijn nog geen vragen bewaard!"_s});
        QVERIFY(!f.app->verleden().isVisible());

        // An empty file is enough to open the window, with count 0 and no rows.
        WriteBytes(f.path(kHistoryFileName), "");
        Press(f.window, "btOpenen");
        QVERIFY(f.app->verleden().isVisible());
        QCOMPARE(FindControl<QLabel>(&f.app->verleden(), "lbAantal")->text(),
                 u"Aantal vragen: 0"_s);
        QCOMPARE(FindControl<HistoryListView>(&f.app->verleden(), "lbxLijst")->count(), 0);
    }

    void anUnreadableFileIsNotShown()
    {
        AppFixture f;
        // A folder with the history file's name makes the file unreadable: an error names the
        // folder and the window stays hidden.
        QVERIFY(QDir(f.folder.path()).mkdir(kHistoryFileName));
        QVERIFY(f.open());
        Press(f.window, "btOpenen");
        QCOMPARE(f.scripted.dialogs.shown,
                 QStringList{u"error: MorvelLijst.txt kan niet gelezen worden: er staat een map "
                             "met die naam."_s});
        QVERIFY(!f.app->verleden().isVisible());
    }

    // A line of the Thierens deck opens in that deck with exactly its three cards.
    void aDoubleClickOpensALineOfAnotherDeck()
    {
        HistoryFixture f;
        QVERIFY(f.start({SavedLine(1), u"09.dec.26 (Thierens) [2] 05 17 78"_s, SavedLine(3)}));
        f.openList();
        // The click selects row 1; the double click on its center opens it.
        f.clickRow(1);
        QTest::mouseDClick(f.list->viewport(), Qt::LeftButton, {},
                           f.list->visualRect(f.list->model()->index(1, 0)).center());
        QCOMPARE(f.window->deckId(), DeckId::Thierens);
        QCOMPARE(f.slotCards(), SpreadOf(5, 17, 78));
        // Choosers count from zero: card 5 is index 4 and card 78 is index 77.
        QCOMPARE(f.chooser(1)->currentIndex(), 4);
        QCOMPARE(f.chooser(3)->currentIndex(), 77);
        // Line numbers in the label count from 1.
        QCOMPARE(f.caption("lbRegnr"), u"Regel: 2"_s);
        QVERIFY(f.app->spreadSaved());
        // The list window is the active one again after opening; QTRY waits for the activation.
        QTRY_COMPARE(QApplication::activeWindow(), f.verleden);

        // The spread opened is a saved one, until a chooser changes it.
        Press(f.window, "btBewaren");
        // Saving the opened spread again is refused with a message.
        QCOMPARE(f.scripted.dialogs.shown, QStringList{u"message:    Legging is al Bewaard!"_s});
        // Typing 33 into the second chooser changes the spread, so it no longer counts as saved.
        f.type(2, u"33"_s);
        QVERIFY(!f.app->spreadSaved());
    }

    void theArrowsOpenTheLineTheCursorMovesTo()
    {
        HistoryFixture f;
        // The spread in the main window starts as cards 70, 71 and 72.
        QVERIFY(f.start(SavedLines(10), 70, 71, 72));
        f.openList();
        f.clickRow(2);
        // A single click selects but opens nothing.
        QCOMPARE(f.slotCards().mid(0, 3), (QList<int>{70, 71, 72}));
        f.key(Qt::Key_Down);
        QCOMPARE(f.slotCards(), SpreadOf(4, 24, 44));
        QCOMPARE(f.window->deckId(), DeckId::Etteilla);
        QCOMPARE(f.caption("lbRegnr"), u"Regel: 4"_s);
        QCOMPARE(f.list->cursorRow(), 3);
        f.key(Qt::Key_Up);
        // Up opens row 2 again, cards 3, 23 and 43.
        QCOMPARE(f.slotCards().mid(0, 3), (QList<int>{3, 23, 43}));
        QCOMPARE(f.caption("lbRegnr"), u"Regel: 3"_s);

        // Up on the first line opens nothing; "Kies" then opens that line itself.
        f.clickRow(0);
        // On row 0 the Up finds no line, so the spread stays that of row 2 and the cursor stays
        // put.
        f.key(Qt::Key_Up);
        QCOMPARE(f.slotCards().mid(0, 3), (QList<int>{3, 23, 43}));
        QCOMPARE(f.list->cursorRow(), 0);
        // Kies opens the selected row 0.
        f.press("btKeuze");
        QCOMPARE(f.slotCards().mid(0, 3), (QList<int>{1, 21, 41}));
        QCOMPARE(f.caption("lbRegnr"), u"Regel: 1"_s);

        // Down on the last line opens nothing either.
        f.clickRow(9);
        // On row 9 the Down opens nothing: the spread of row 0 stays and no dialog appears.
        f.key(Qt::Key_Down);
        QCOMPARE(f.slotCards().mid(0, 3), (QList<int>{1, 21, 41}));
        QVERIFY(f.scripted.dialogs.shown.isEmpty());
    }

    // With nothing selected only the line number is shown again.
    void choosingWithoutASelection()
    {
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(4), 70, 71, 72));
        f.openList();
        f.key(Qt::Key_Up);
        QCOMPARE(f.caption("lbRegnr"), u"Regel: 4"_s);
        QCOMPARE(f.list->selectedRows(), QList<int>{2});
        // A Ctrl-click on the only selected row clears the selection.
        f.clickRow(2, Qt::ControlModifier);
        QVERIFY(!f.list->hasSelection());
        // Kies with nothing selected keeps cards 70–72, and the spread does not count as saved.
        f.press("btKeuze");
        QCOMPARE(f.caption("lbRegnr"), u"Regel: 4"_s);
        QCOMPARE(f.slotCards().mid(0, 3), (QList<int>{70, 71, 72}));
        QVERIFY(!f.app->spreadSaved());
    }

    // The code is checked whole before the main window is touched.
    void aDamagedCodeLeavesTheSpread_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        QTest::addRow("letters") << "09.dec.26 (x) [0] 0a 17 78"
                                 << "'0a' is not a valid integer value";
        QTest::addRow("card 00") << "09.dec.26 (x) [1] 00 17 78"
                                 << "De code '1] 00 17 78' is niet te openen: kaartnummers lopen "
                                    "van 01 tot 78.";
        QTest::addRow("card 79") << "09.dec.26 (x) [2] 05 17 79"
                                 << "De code '2] 05 17 79' is niet te openen: kaartnummers lopen "
                                    "van 01 tot 78.";
    }
    void aDamagedCodeLeavesTheSpread()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        HistoryFixture f;
        // A single bad line, with cards 70, 71 and 72 in the main window.
        QVERIFY(f.start({line}, 70, 71, 72));
        const QList<int> before = f.slotCards();
        f.openList();
        f.clickRow(0);
        f.press("btKeuze");
        // The error is ReadSavedSpread's message, shown in a dialog.
        QCOMPARE(f.scripted.dialogs.shown, QStringList{u"error: "_s + error});
        QCOMPARE(f.slotCards(), before);
        // The deck stays as it was even for lines of deck 1 or 2, so no part of the code is
        // applied unless all of it reads.
        QCOMPARE(f.window->deckId(), DeckId::RiderWaite);
        QVERIFY(!f.app->spreadSaved());
    }

    void reopeningSelectsTheLineLastOpened()
    {
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(6)));
        f.openList();
        // Row 3 is opened with Kies, then the window is closed.
        f.clickRow(3);
        f.press("btKeuze");
        f.press("btTerug");
        f.openList();
        // On reopening, row 3, the line last opened, is selected, while the cursor goes to the
        // last row, 5, as on every opening.
        QCOMPARE(f.list->selectedRows(), QList<int>{3});
        QCOMPARE(f.list->cursorRow(), 5);

        // Beyond the end of a list shortened elsewhere, nothing is selected.
        WriteBytes(f.path(kHistoryFileName), Bytes(SavedLines(3)));
        // The file now has only three lines, so row 3 no longer exists when the list opens again.
        f.press("btTerug");
        f.openList();
        QVERIFY(!f.list->hasSelection());
    }

    void theAnalysisGetsTheNumberOfLines()
    {
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(7)));
        f.openList();
        QSignalSpy requested(f.verleden, &TVerleden::analysisRequested);
        f.press("btAnalies");
        QCOMPARE(requested.count(), 1);
        // The analysis box receives the number of lines, 7.
        QCOMPARE(f.app->analyseBox().questionCountText(), u"7"_s);
    }

    void closingHandsTheFocusBackAndTheCountOn_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addRow("&Sluit") << false;
        QTest::addRow("Esc") << true;
    }
    void closingHandsTheFocusBackAndTheCountOn()
    {
        QFETCH(bool, escape);
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(3)));
        f.openList();
        // Focus is put on the first chooser while the list is open; after closing, the main
        // window's focus is on the fourth chooser either way.
        f.chooser(1)->setFocus();
        if (escape)
            f.key(Qt::Key_Escape);
        else
            f.press("btTerug");
        QVERIFY(!f.verleden->isVisible());
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.window->focusWidget(), f.chooser(4));
        // Closing hands the line count to the analysis box.
        QCOMPARE(f.app->analyseBox().questionCountText(), u"3"_s);
    }

    // The analysis closes the list before every count, shown or not.
    void closingAHiddenListStillCounts()
    {
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(3)));
        // Saving adds a fourth line while the list has never been opened.
        Press(f.window, "btBewaren");
        // closeList hands back the count as text, counting the line just saved.
        QCOMPARE(f.verleden->closeList(), u"4"_s);
        QCOMPARE(f.app->analyseBox().questionCountText(), u"4"_s);
        QVERIFY(!f.verleden->isVisible());
    }

    void aLayoutChangeHidesTheList()
    {
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(3)));
        f.openList();
        // Pressing btPlus hides the list; the second round shows that reopening does not change
        // this.
        Press(f.window, "btPlus");
        QVERIFY(!f.verleden->isVisible());
        f.openList();
        Press(f.window, "btPlus");
        QVERIFY(!f.verleden->isVisible());
    }
};

// These tests show windows and widgets, so a full QApplication is started.
QTEST_MAIN(TestHistoryWindow)
#include "test_history_window.moc"
