// The main window driven as a user drives it: the first draw, the choosers, the decks,
// the layouts, the label modes and the clipboard.

#include "app_fixture.h"
#include "common/picture_box.h"
#include "mainwindow/about_box.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::AppFixture;

namespace {

// The side buttons that the compact layout shows and the full layout hides. The loops over them
// use QVERIFY2 with the object name, so a failure names the button that is wrong.
const char *const kSideButtons[] = {"btHelp1", "btOmsch", "btBewr", "bt4X", "btMC"};

// The names and keywords of the Rider Waite spread 1, 2, 3 and its Magic Card, Munten Vijf.
const QString kNames10 = u" De Magiër + Hogepriesteres + De Keizerin = De Geliefden\r"
                         " De Keizerin - De Hogepriester - De Kluizenaar\r"
                         " De Kracht - Gematigdheid - De Dwaas\r"
                         " MagicCard: Munten Vijf\r\r"_s;
// The full export lists the names block first and then the keywords block. Each line begins with a
// space and ends in \r, and each block closes with an extra \r.
const QString kKeywords10 = u" Leiding + Kennis + Groei = Keuzes\r"
                            " Groei - Orde - Reflectie\r"
                            " Verantwoording - Evenwicht - Optimisme\r"
                            " MagicCard: Zorgen\r\r"_s;
// exportTexts puts this heading before every expected clipboard text, so the window must date its
// export 9-12-2026. The date is written day-month-year without leading zeros, the format that the
// rules test checks through ExportDate.
const QString kHeading = u"Rider-Waite tarot voor 9-12-2026: \r"_s;

} // namespace

// Each slot builds its own AppFixture, so no window, deck, label mode or scripted service carries
// over from one test to the next.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Opening with cards 1, 2 and 3 must draw the whole spread in the Rider Waite deck, in the
    // compact layout, with no dialog shown.
    void startUpDrawsACompleteSpread()
    {
        AppFixture f;
        QVERIFY(f.open(1, 2, 3));
        QCOMPARE(f.window->windowTitle(), u"Morvelin - Herziene Versie 2.2"_s);
        // 498 by 202 is the compact layout. toggleLayoutTwice expects 498 by 687 once btPlus
        // switches to the full layout.
        QCOMPARE(f.window->size(), QSize(498, 202));
        // Slots 4 to 10 come from the first three. The expected values follow 4 = 1+2+3, 5 = 1+2,
        // 6 = 2+3, 7 = 3+4, 8 = 5+6, 9 = 6+7 and 10 = 8+9, for example 6 = 1+2+3 and 22 = 8+14.
        QCOMPARE(f.slotCards(), (QList<int>{1, 2, 3, 6, 3, 5, 9, 8, 14, 22}));
        QCOMPARE(f.chooser(1)->currentText(), u"01) De Magiër"_s);
        QCOMPARE(f.chooser(4)->currentText(), u"Rider Waite Tarot"_s);
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            // Each slot's image widget is treated as a PictureBox here, so hasPicture can show
            // that the deck's picture was loaded for that card.
            QVERIFY(static_cast<PictureBox *>(f.image(slot))->hasPicture());
            QVERIFY(f.label(slot)->isVisible());
        }
        QCOMPARE(f.label(4)->text(), u"De Geliefden"_s);
        QCOMPARE(f.image(4)->toolTip(), u"Keuzes"_s);
        for (const char *name : kSideButtons)
            QVERIFY2(f.find(name)->isVisible(), name);
        QVERIFY(f.find("btPlus")->isVisible() && f.find("Shape1")->isVisible());
        QCOMPARE(f.find<QLabel>("lbOudMc")->text(), u"Oud MC: Munten Vijf"_s);
        // The ten cards add up to 1+2+3+6+3+5+9+8+14+22 = 73, whose digits give 7+3 = 10. Card 73
        // is the Magic Card Munten Vijf shown in both count lines.
        QCOMPARE(f.find<QLabel>("lbQuint")->text(), u"Quintessence: 73 = 10"_s);
        QCOMPARE(f.find<QLabel>("lbNieuwMc")->text(), u"Nieuw MC: Munten Vijf"_s);
        // Focus starts on the first card chooser.
        QCOMPARE(QApplication::focusWidget(), f.chooser(1));
        QVERIFY(f.scripted.dialogs.shown.isEmpty());
        // A freshly drawn spread counts as not yet saved.
        QVERIFY(!f.app->spreadSaved());
    }

    void rndDrawsAgainUntilTheCardsDiffer()
    {
        AppFixture f;
        QVERIFY(f.open(1, 2, 3));
        // The first try, 9, 9, 4, repeats a number, so btRnd must draw again. The second try, 30,
        // 31, 32, gives cards 31, 32, 33, because a drawn number n becomes card n+1.
        f.scripted.random.numbers = {9, 9, 4, 30, 31, 32};
        f.click("btRnd");
        QCOMPARE(f.slotCards().mid(0, 3), (QList<int>{31, 32, 33}));
        // The empty script proves exactly two tries were drawn, no more.
        QVERIFY(f.scripted.random.numbers.isEmpty());
    }

    void typingCompletesToTheFirstItem()
    {
        AppFixture f;
        QVERIFY(f.open(1, 2, 3));
        // Typed text selects the first item that begins with it. "15" picks index 14 because items
        // are numbered from 01, and the derived slots are recomputed: 15+2+3 = 20, 15+2 = 17, and
        // so on up to 22+28 = 50.
        f.type(1, u"15"_s);
        QCOMPARE(f.chooser(1)->currentIndex(), 14);
        QCOMPARE(f.chooser(1)->currentText(), u"15) De Duivel"_s);
        QCOMPARE(f.slotCards(), (QList<int>{15, 2, 3, 20, 17, 5, 23, 22, 28, 50}));
        QCOMPARE(f.label(1)->text(), u"De Duivel"_s);

        // "9" begins no item: the last applied card comes back and nothing is redrawn.
        f.type(1, u"9"_s);
        QCOMPARE(f.chooser(1)->currentIndex(), 14);
        QCOMPARE(f.chooser(1)->currentText(), u"15) De Duivel"_s);
        QCOMPARE(f.slotCards().first(), 15);
        // Text that matches no item shows no message either.
        QVERIFY(f.scripted.dialogs.shown.isEmpty());
    }

    void deckSwitchCarriesTheCardsByName()
    {
        AppFixture f;
        // Card 9 in Rider Waite, De Kluizenaar, is the card carried across by name when the deck
        // changes.
        QVERIFY(f.open(9, 2, 3));
        f.chooseDeck(DeckId::Etteilla);
        QCOMPARE(f.chooser(1)->currentText(), u"18) De Monnik"_s);
        // Switching the deck refills every chooser with that deck's items, here 78.
        QCOMPARE(f.chooser(1)->count(), 78);
        QCOMPARE(f.chooser(2)->itemText(0), u"01) Chaos"_s);
        // Etteilla numbers: De Kluizenaar 18, Hogepriesteres 8, De Keizerin 6.
        QCOMPARE(f.slotCards().mid(0, 4), (QList<int>{18, 8, 6, 32}));
        // On the Etteilla deck the new-count line is hidden and mode 3 cannot be chosen. Both come
        // back with Rider Waite.
        QVERIFY(!f.find("lbNieuwMc")->isVisible());
        QVERIFY(!f.find<QRadioButton>("RadioGroup1Item3")->isEnabled());

        f.chooseDeck(DeckId::RiderWaite);
        QCOMPARE(f.chooser(1)->currentText(), u"09) De Kluizenaar"_s);
        QCOMPARE(f.slotCards().mid(0, 4), (QList<int>{9, 2, 3, 14}));
        QVERIFY(f.find("lbNieuwMc")->isVisible());
        QVERIFY(f.find<QRadioButton>("RadioGroup1Item3")->isEnabled());
    }

    // After a deck switch, text that begins no item brings back the item of the card the
    // slot shows, not the item index the chooser last applied in the earlier deck.
    void unknownTextAfterADeckSwitch_data()
    {
        QTest::addColumn<QString>("typed");
        // Two kinds of unmatched text: letters, and a single digit such as 9, with which no
        // two-digit item number begins.
        QTest::addRow("letters") << "xyz";
        QTest::addRow("a digit no number begins with") << "9";
    }
    void unknownTextAfterADeckSwitch()
    {
        QFETCH(QString, typed);
        AppFixture f;
        // Rider Waite card 10 becomes Etteilla card 20, item index 19. The typed text must leave
        // that item selected.
        QVERIFY(f.open(10, 2, 3));
        f.chooseDeck(DeckId::Etteilla);
        QCOMPARE(f.chooser(1)->currentText(), u"20) Rad v. Fortuin"_s);
        f.type(1, typed);
        QCOMPARE(f.chooser(1)->currentIndex(), 19);
        QCOMPARE(f.chooser(1)->currentText(), u"20) Rad v. Fortuin"_s);
        QCOMPARE(f.window->spread().card(1).number(), 20);
        // The label shows the card's name as its text, which differs from the chooser's item text
        // by the period.
        QCOMPARE(f.label(1)->text(), u"Rad v Fortuin"_s);
    }

    void toggleLayoutTwice()
    {
        AppFixture f;
        QVERIFY(f.open());
        // The test screen is higher than 708 pixels: the full layout fits without scroll bars.
        QVERIFY(QGuiApplication::primaryScreen()->size().height() > 708);
        // btPlus switches to the full layout: 498 by 687 without scroll bars on a screen of this
        // height.
        f.click("btPlus");
        QCOMPARE(f.window->size(), QSize(498, 687));
        QCOMPARE(f.find<QScrollArea>("scrollArea")->verticalScrollBarPolicy(),
                 Qt::ScrollBarAlwaysOff);
        // The button's caption names the layout that a further click leads to: "4K" in the full
        // layout, "10K" in the compact one.
        QCOMPARE(f.find<QAbstractButton>("btPlus")->text(), u"4K"_s);
        for (const char *name : kSideButtons)
            QVERIFY2(!f.find(name)->isVisible(), name);
        QVERIFY(!f.window->isCompactLayout());

        f.click("btPlus");
        QCOMPARE(f.window->size(), QSize(498, 202));
        QCOMPARE(f.find<QAbstractButton>("btPlus")->text(), u"10K"_s);
        for (const char *name : kSideButtons)
            QVERIFY2(f.find(name)->isVisible(), name);
        // Going back to the compact layout returns focus to the first chooser.
        QCOMPARE(QApplication::focusWidget(), f.chooser(1));
    }

    // The triangle is switched on from the full layout. It leaves six slots: 1, 2, 3, 5, 6 and 8.
    void triangleShowsAndCountsSixSlots()
    {
        AppFixture f;
        QVERIFY(f.open(1, 2, 3));
        f.click("btPlus");
        f.click("cbDriehoek");
        // The slots outside the triangle lose both picture and label.
        for (int slot : {4, 7, 9, 10}) {
            QVERIFY(!f.image(slot)->isVisible());
            QVERIFY(!f.label(slot)->isVisible());
        }
        for (const char *name : {"btPlus", "Shape1", "Shape2"})
            QVERIFY2(!f.find(name)->isVisible(), name);
        QVERIFY(f.image(8)->isVisible() && f.label(8)->isVisible());
        // The count covers the six slots only: 1+2+3+3+5+8 = 22. Card 22 is De Dwaas, which
        // becomes the Magic Card in the window and in the about box.
        QCOMPARE(f.find<QLabel>("lbOudMc")->text(), u"Oud MC: De Dwaas"_s);
        QCOMPARE(f.find<QLabel>("lbQuint")->text(), u"Quintessence: 22"_s);
        QCOMPARE(f.app->aboutBox().magicLabel()->text(), u"De Dwaas"_s);

        // Off again while no labels are shown: the pictures come back, their labels do not.
        f.click("RadioGroup1Item0");
        f.click("cbDriehoek");
        for (int slot : {4, 7, 9, 10}) {
            QVERIFY(f.image(slot)->isVisible());
            QVERIFY(!f.label(slot)->isVisible());
        }
        // With all ten slots counted again, the count returns to 73, and with it Munten Vijf.
        QCOMPARE(f.find<QLabel>("lbOudMc")->text(), u"Oud MC: Munten Vijf"_s);
    }

    void labelModes_data()
    {
        // deck and mode are the integer values of DeckId and LabelMode. As the row names show,
        // deck 0 is Rider Waite, 1 Etteilla and 2 Thierens, and mode 0 is none, 1 name, 2 keyword
        // and 3 astro.
        QTest::addColumn<int>("deck");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("labelsShown");
        QTest::addColumn<bool>("magicShown");
        // Card 1 of the deck in slot 1, so its texts are those of each deck's first card.
        QTest::addRow("RWS none") << 0 << 0 << "Leiding"
                                  << "De Magiër" << false << false;
        QTest::addRow("RWS name") << 0 << 1 << "De Magiër"
                                  << "Leiding" << true << true;
        QTest::addRow("RWS keyword") << 0 << 2 << "Leiding"
                                     << "De Magiër" << true << true;
        QTest::addRow("RWS astro") << 0 << 3 << "Mercury"
                                   << "De Magiër" << true << true;
        QTest::addRow("Etteilla name") << 1 << 1 << "De Hogepriester"
                                       << "Vragensteller" << true << true;
        // Etteilla has no astro text here. Mode 3 falls back to the keyword caption and also hides
        // the Magic Card's label in the about box.
        QTest::addRow("Etteilla astro stays keyword") << 1 << 3 << "Vragensteller"
                                                      << "De Hogepriester" << true << false;
        QTest::addRow("Thierens keyword") << 2 << 2 << "Persoonlijkheid"
                                          << "De Magiër" << true << true;
        QTest::addRow("Thierens astro") << 2 << 3 << "Ram"
                                        << "De Magiër" << true << true;
    }
    void labelModes()
    {
        QFETCH(int, deck);
        QFETCH(int, mode);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(bool, labelsShown);
        QFETCH(bool, magicShown);

        AppFixture f;
        // The spread opens with 2, 3, 4, so typing "01" below really changes slot 1 to card 1 of
        // the chosen deck.
        QVERIFY(f.open(2, 3, 4));
        // Mode 3 is chosen first: it stays selected, though disabled, on the Etteilla deck.
        f.window->setLabelMode(LabelMode(mode));
        f.chooseDeck(DeckId(deck));
        f.type(1, u"01"_s);
        // The chosen mode survives both the deck switch and the new card, even where the deck
        // disables it.
        QCOMPARE(int(f.window->labelMode()), mode);
        QCOMPARE(f.label(1)->text(), caption);
        QCOMPARE(f.image(1)->toolTip(), hint);
        QCOMPARE(f.label(1)->isVisible(), labelsShown);
        // Slot 10 stands for the derived slots: they follow the same visibility as slot 1.
        QCOMPARE(f.label(10)->isVisible(), labelsShown);
        // isVisibleTo judges the label relative to the about box, so the check holds whether or
        // not the about box itself is open.
        QCOMPARE(f.app->aboutBox().magicLabel()->isVisibleTo(&f.app->aboutBox()), magicShown);
    }

    // The window opens in mode 0. Each btOmsch press steps 1, 2, 3, wraps to 0, and goes on to 1.
    void omschCyclesFromTheStart()
    {
        AppFixture f;
        QVERIFY(f.open());
        QList<int> modes;
        for (int press = 0; press < 5; ++press) {
            f.click("btOmsch");
            modes << int(f.window->labelMode());
        }
        QCOMPARE(modes, (QList<int>{1, 2, 3, 0, 1}));
        // After a btOmsch press, focus goes to the deck chooser, chooser 4.
        QCOMPARE(QApplication::focusWidget(), f.chooser(4));
    }

    void rwsKeywordsFromTheThierensDeck()
    {
        AppFixture f;
        QVERIFY(f.open(1, 2, 3));
        f.chooseDeck(DeckId::Thierens);
        // One scripted number for each of the ten slots.
        f.scripted.random.numbers = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1};
        f.click("btRndTrefwoord");
        // btRndTrefwoord switches to Rider Waite in keyword mode and keeps cards 1, 2 and 3.
        QCOMPARE(f.window->deckId(), DeckId::RiderWaite);
        QCOMPARE(f.window->labelMode(), LabelMode::Keyword);
        QCOMPARE(f.slotCards().mid(0, 3), (QList<int>{1, 2, 3}));
        // Cards 1, 2, 3, 6, 3, 5, 9, 8, 14, 22, each with the keyword at the position drawn.
        const QStringList drawn = {
            u"Handelen"_s,   u"Wijsheid"_s,  u"Talent"_s,      u"Relatie"_s,    u"Praktisch"_s,
            u"Gehoorzaam"_s, u"Discretie"_s, u"Evenwichtig"_s, u"Integratie"_s, u"Dwaasheid"_s};
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            QCOMPARE(f.label(slot)->text(), drawn[slot - 1]);
            // Randomly drawn keywords are shown in blue.
            QCOMPARE(f.label(slot)->palette().color(QPalette::WindowText), QColor(Qt::blue));
        }
        // The clipboard keeps the one-word keywords of the last refresh.
        f.window->bt10XClick();
        // The clipboard holds each card's ordinary keyword, not the blue one drawn at random.
        QVERIFY(QGuiApplication::clipboard()->text().contains(u" Leiding + Kennis + Groei"_s));

        // Any refresh of the spread, even typing the card slot 2 already shows, replaces the drawn
        // keywords with the ordinary black ones.
        f.type(2, u"02"_s);
        QCOMPARE(f.label(1)->text(), u"Leiding"_s);
        QCOMPARE(f.label(1)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void exportTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("triangle");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("four");
        // In both the names and the keyword mode the full text lists names before keywords. In
        // keyword mode the window's hints hold the names, and those are written first.
        QTest::addRow("names") << 1 << false << kHeading + kNames10 + kKeywords10
                               << kHeading
                                      + u" De Magiër + Hogepriesteres + De Keizerin = De Geliefden"
                                        " / mc: Munten Vijf\r"
                                        " Leiding + Kennis + Groei = Keuzes / mc: Zorgen\r"_s;
        QTest::addRow("keywords")
            << 2 << false << kHeading + kNames10 + kKeywords10
            << kHeading
                   + u" De Magiër + Hogepriesteres + De Keizerin = De Geliefden"
                     " / mc: Munten Vijf\r"
                     " Leiding + Kennis + Groei = Keuzes / mc: Zorgen\r"_s;
        // With the triangle, the full text leaves out slots 4, 7, 9 and 10 and the triangle's
        // Magic Card replaces Munten Vijf. The four-card text still shows slot 4.
        QTest::addRow("triangle")
            << 1 << true
            << kHeading
                   + u" De Magiër + Hogepriesteres + De Keizerin\r"
                     " De Keizerin - De Hogepriester\r De Kracht\r"
                     " MagicCard: De Dwaas\r\r"
                     " Leiding + Kennis + Groei\r Groei - Orde\r"
                     " Verantwoording\r MagicCard: Optimisme\r\r"_s
            << kHeading
                   + u" De Magiër + Hogepriesteres + De Keizerin = De Geliefden"
                     " / mc: De Dwaas\r"
                     " Leiding + Kennis + Groei = Keuzes / mc: Optimisme\r"_s;
    }
    void exportTexts()
    {
        QFETCH(int, mode);
        QFETCH(bool, triangle);
        QFETCH(QString, full);
        QFETCH(QString, four);

        AppFixture f;
        QVERIFY(f.open(1, 2, 3));
        f.window->setLabelMode(LabelMode(mode));
        // The triangle checkbox is reached through the full layout, as in
        // triangleShowsAndCountsSixSlots.
        if (triangle) {
            f.click("btPlus");
            f.click("cbDriehoek");
        }
        // bt10XClick copies the ten-card text and bt4XClick the four-card text, each replacing the
        // clipboard's previous contents.
        f.window->bt10XClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), full);
        f.window->bt4XClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), four);
        // Line breaks are \r alone. No \n may appear.
        QVERIFY(!full.contains(QLatin1Char('\n')) && !four.contains(QLatin1Char('\n')));
    }

    void spreadPicture_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<int>("deck");
        QTest::addColumn<QSize>("size");
        // The client area without its top 30 pixels, the row of choosers.
        QTest::addRow("compact") << false << 0 << QSize(498, 172);
        QTest::addRow("full, Etteilla") << true << 1 << QSize(498, 657);
    }
    void spreadPicture()
    {
        QFETCH(bool, full);
        QFETCH(int, deck);
        QFETCH(QSize, size);
        AppFixture f;
        QVERIFY(f.open());
        f.chooseDeck(DeckId(deck));
        if (full)
            f.click("btPlus");
        // btBigImg copies a picture of the spread to the clipboard and then reports it with a
        // message.
        f.click("btBigImg");
        const QImage picture = QGuiApplication::clipboard()->image();
        QCOMPARE(picture.size(), size);
        QCOMPARE(f.scripted.dialogs.shown.last(),
                 u"message: Afbeelding is gekopieerd naar Klembord."_s);
        // Every control is back as it was: the Etteilla deck keeps its new-count line hidden.
        QVERIFY(f.find("btRnd")->isVisible());
        QCOMPARE(f.find("lbNieuwMc")->isVisible(), DeckId(deck) != DeckId::Etteilla);
        // isHidden checks the group's own hidden flag, regardless of whether its parent is
        // showing.
        QVERIFY(!f.find("RadioGroup1")->isHidden());
    }

    void aMissingPictureIsReportedOnce()
    {
        test::ScriptedDialogs dialogs;
        PictureBox box;
        box.resize(108, 147);
        // ShowCardPicture reports through the given dialogs object, so a bare PictureBox and
        // ScriptedDialogs are enough here without a window.
        ShowCardPicture(box, DeckId::Thierens, CardNo(78), dialogs);
        QVERIFY(box.hasPicture());
        QVERIFY(dialogs.shown.isEmpty());
        // Card 0 has no picture: one message, an empty box, and nothing else changes.
        ShowCardPicture(box, DeckId::Thierens, CardNo(), dialogs);
        QCOMPARE(dialogs.shown, QStringList{u"message: Deze Kaart Bestaat Niet!"_s});
        QVERIFY(!box.hasPicture());
    }

    void spreadPictureHeights()
    {
        AppFixture f;
        QVERIFY(f.open());
        f.click("btBigImg");
        // Without a deck change or btPlus, the picture has the compact size, the client area less
        // its 30-pixel row of choosers.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(498, 172));
    }
};

// QTEST_MAIN creates a full application object, which the widgets and the system clipboard used
// above need.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
