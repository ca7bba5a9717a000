// The card and deck choosers as a user types, steps, picks and tabs through them: they
// show their items from the number on, list whole items and complete only what grew.

#include "app_fixture.h"
#include "pentagram/pentagram_window.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::AppFixture;

namespace {

// The first character the chooser shows: 0 while the text is shown from its start.
int FirstShownCharacter(CardChooser *chooser)
{
    QLineEdit *edit = chooser->lineEdit();
    // A line edit settles which part of its text it shows when it paints.
    edit->repaint();
    return edit->cursorPositionAt(QPoint(1, edit->height() / 2));
}

// Counts the wheel events that reach a widget.
class WheelWatcher : public QObject {
public:
    explicit WheelWatcher(QWidget *watched) { watched->installEventFilter(this); }
    int turns = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel)
            ++turns;
        return false;
    }
};

// One notch of the wheel, turned towards the user, over the middle of the chooser's text.
void TurnWheel(QComboBox *chooser)
{
    QWidget *over = chooser->lineEdit() ? static_cast<QWidget *>(chooser->lineEdit()) : chooser;
    const QPointF at = QRectF(over->rect()).center();
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As the window system delivers it: only such a wheel gives the focus to a widget that
    // takes it by the wheel, and travels on to the parents when ignored.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(over, &wheel);
}

} // namespace

class TestCardChooser : public QObject {
    Q_OBJECT

private slots:
    // Items wider than the box show their number however they were chosen.
    void choosersShowTheirTextFromTheStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("chooser");
        QTest::addColumn<QString>("shown");
        QTest::addRow("typed after Tab") << "typed" << 2 << "67) Munten Ridder";
        QTest::addRow("stepped with Down") << "down" << 3 << "53) Zwaard Ridder";
        QTest::addRow("picked with the mouse") << "mouse" << 1 << "07) De Zegewagen";
        QTest::addRow("entered with Tab") << "tab" << 2 << "12) De Gehangene";
        QTest::addRow("entered with Shift+Tab") << "backtab" << 1 << "05) De Hogepriester";
    }
    void choosersShowTheirTextFromTheStart()
    {
        QFETCH(QString, how);
        QFETCH(int, chooser);
        QFETCH(QString, shown);
        AppFixture f;
        QVERIFY(f.open(5, 12, 52));
        CardChooser *combo = f.chooser(chooser);
        if (how == u"typed"_s) {
            QTest::keyClick(f.chooser(1), Qt::Key_Tab);
            FirstShownCharacter(combo);
            QTest::keyClicks(combo, u"67"_s);
        } else if (how == u"down"_s) {
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
        } else if (how == u"mouse"_s) {
            combo->showPopup();
            QAbstractItemView *list = combo->view();
            const QRect item = list->visualRect(list->model()->index(6, 0));
            // A release right after the list opens is taken as the end of the opening click.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        } else if (how == u"tab"_s) {
            QTest::keyClick(f.chooser(1), Qt::Key_Tab);
        } else {
            f.chooser(2)->setFocus();
            QTest::keyClick(f.chooser(2), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QCOMPARE(QApplication::focusWidget(), combo);
        QCOMPARE(combo->currentText(), shown);
        QVERIFY(combo->lineEdit()->fontMetrics().horizontalAdvance(shown)
                > combo->lineEdit()->width());
        QCOMPARE(FirstShownCharacter(combo), 0);
    }

    // However the first chooser gets the focus, "0" "2" picks card 2, and the four-card text
    // says so: a click into the middle of the text must not leave the caret there.
    void typedDigitsStartANewNumber_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("clicked into its text") << "mouse";
        QTest::addRow("entered with Shift+Tab") << "backtab";
        QTest::addRow("entered with the right arrow") << "right";
    }
    void typedDigitsStartANewNumber()
    {
        QFETCH(QString, how);
        AppFixture f;
        QVERIFY(f.open(5, 12, 52));
        CardChooser *first = f.chooser(1);
        if (how == u"mouse"_s) {
            f.chooser(2)->setFocus();
            QLineEdit *text = first->lineEdit();
            QTest::mouseClick(text, Qt::LeftButton, {},
                              QPoint(text->width() / 2, text->height() / 2));
        } else if (how == u"backtab"_s) {
            f.chooser(2)->setFocus();
            QTest::keyClick(f.chooser(2), Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            f.chooser(4)->setFocus();
            QTest::keyClick(f.chooser(4), Qt::Key_Right);
        }
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClicks(first, u"02"_s);
        QVERIFY2(first->currentText().startsWith(u"02) "_s), qPrintable(first->currentText()));
        QCOMPARE(f.window->spread().card(1).number(), 2);
        f.click("bt4X");
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\r');
        QVERIFY(lines.size() > 1);
        QVERIFY2(lines[1].startsWith(u" Hogepriesteres + "_s), qPrintable(lines[1]));
    }

    // The wheel changes the card or deck of a chooser that has the focus only; over any
    // other chooser it goes to the window beneath, in the main and the Pentagram window.
    void wheelTurnsOnlyAFocusedChooser_data()
    {
        QTest::addColumn<bool>("pentagram");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("focused");
        QTest::addRow("card chooser, not focused") << false << "ComboBox2" << false;
        QTest::addRow("deck chooser, not focused") << false << "ComboBox4" << false;
        QTest::addRow("card chooser, focused") << false << "ComboBox2" << true;
        QTest::addRow("deck chooser, focused") << false << "ComboBox4" << true;
        QTest::addRow("Pentagram chooser, not focused") << true << "Box2" << false;
        QTest::addRow("Pentagram chooser, focused") << true << "Box2" << true;
    }
    void wheelTurnsOnlyAFocusedChooser()
    {
        QFETCH(bool, pentagram);
        QFETCH(QString, name);
        QFETCH(bool, focused);
        AppFixture f;
        QVERIFY(f.open(5, 12, 52));
        QWidget *window = f.window;
        if (pentagram) {
            f.click("btPenta");
            window = &f.app->form3();
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        auto *chooser = test::FindControl<CardChooser>(window, qPrintable(name));
        if (focused)
            chooser->setFocus();
        else
            chooser->clearFocus();
        const QList<int> cards = f.slotCards();
        const DeckId deck = f.window->deckId();
        const int index = chooser->currentIndex();
        WheelWatcher beneath(chooser->parentWidget());
        // A Pentagram card chosen draws its keywords.
        f.scripted.random.numbers = QList<int>(16, 0);

        TurnWheel(chooser);
        QCOMPARE(chooser->hasFocus(), focused);
        QCOMPARE(chooser->currentIndex() != index, focused);
        QCOMPARE(beneath.turns, focused ? 0 : 1);
        if (!focused) {
            QCOMPARE(f.slotCards(), cards);
            QCOMPARE(f.window->deckId(), deck);
        }
    }

    // Right after the start the focus is in ComboBox1 and typing replaces its text.
    void typingRightAfterTheStart()
    {
        AppFixture f;
        QVERIFY(f.open(32, 62, 30));
        QTest::keyClicks(QApplication::focusWidget(), u"15"_s);
        QCOMPARE(f.chooser(1)->currentText(), u"15) De Duivel"_s);
        QCOMPARE(f.window->spread().card(1).number(), 15);
        QCOMPARE(FirstShownCharacter(f.chooser(1)), 0);
    }

    // The drop-down list is as wide as its longest item, in every deck.
    void listShowsWholeItems_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addRow("Rider Waite") << 0;
        QTest::addRow("Etteilla") << 1;
        QTest::addRow("Thierens") << 2;
    }
    void listShowsWholeItems()
    {
        QFETCH(int, deck);
        AppFixture f;
        QVERIFY(f.open());
        f.chooseDeck(DeckId(deck));
        for (int k = 1; k <= 4; ++k) {
            CardChooser *combo = f.chooser(k);
            combo->showPopup();
            QAbstractItemView *list = combo->view();
            QVERIFY(list->isVisible());
            QVERIFY2(list->viewport()->width() >= list->sizeHintForColumn(0),
                     qPrintable(QStringLiteral("ComboBox%1: %2 < %3")
                                    .arg(k)
                                    .arg(list->viewport()->width())
                                    .arg(list->sizeHintForColumn(0))));
            combo->hidePopup();
        }
    }

    // A deck's cards drop down in Arial at 11 pixels, as the chooser shows its text,
    // 18 at a time, with a scroll bar to reach the others.
    void listScrollsWithABar()
    {
        AppFixture f;
        QVERIFY(f.open());
        for (int k = 1; k <= 3; ++k) {
            CardChooser *combo = f.chooser(k);
            QCOMPARE(combo->lineEdit()->font().family(), u"Arial"_s);
            QCOMPARE(combo->lineEdit()->font().pixelSize(), 11);
            combo->showPopup();
            QAbstractItemView *list = combo->view();
            QCOMPARE(combo->font(), combo->lineEdit()->font());
            QCOMPARE(list->font(), combo->lineEdit()->font());
            QCOMPARE(combo->maxVisibleItems(), 18);
            QVERIFY(list->verticalScrollBar()->isVisible());
            QVERIFY(list->verticalScrollBar()->maximum() > 0);
            combo->hidePopup();
        }
    }

    // A key that removes the completed part leaves the typed digits for the next one,
    // completes nothing and redraws nothing.
    void deletingDoesNotCompleteAgain_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Backspace") << int(Qt::Key_Backspace);
        QTest::addRow("Delete") << int(Qt::Key_Delete);
    }
    void deletingDoesNotCompleteAgain()
    {
        QFETCH(int, key);
        AppFixture f;
        QVERIFY(f.open(1, 2, 3));
        f.type(1, u"1"_s);
        QCOMPARE(f.chooser(1)->currentText(), u"10) Rad v Fortuin"_s);
        QSignalSpy refreshes(f.window, &TForm1::spreadChanged);

        QTest::keyClick(f.chooser(1), Qt::Key(key));
        QCOMPARE(f.chooser(1)->currentText(), u"1"_s);
        QTest::keyClick(f.chooser(1), Qt::Key_Backspace);
        QCOMPARE(f.chooser(1)->currentText(), u""_s);
        QCOMPARE(refreshes.count(), 0);
        QCOMPARE(f.window->spread().card(1).number(), 10);

        // Typing again completes again.
        QTest::keyClicks(f.chooser(1), u"23"_s);
        QCOMPARE(f.chooser(1)->currentText(), u"23) Staven Heer"_s);
        QCOMPARE(f.window->spread().card(1).number(), 23);
    }

    // Leaving a chooser whose text was cut back shows the card it holds again.
    void leavingAfterDeletingShowsTheCard()
    {
        AppFixture f;
        QVERIFY(f.open(1, 2, 3));
        f.type(1, u"1"_s);
        QTest::keyClick(f.chooser(1), Qt::Key_Backspace);
        QTest::keyClick(f.chooser(1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.chooser(2));
        QCOMPARE(f.chooser(1)->currentText(), u"10) Rad v Fortuin"_s);
        QCOMPARE(f.window->spread().card(1).number(), 10);
    }
};

QTEST_MAIN(TestCardChooser)
#include "test_card_chooser.moc"
