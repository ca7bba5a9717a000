// The main window's rules without a window: the draw, the spread's texts, the label
// modes, the clipboard texts and the window's placement.

#include "mainwindow/export_texts.h"
#include "mainwindow/label_view.h"
#include "mainwindow/main_spread.h"
#include "mainwindow/spread_draw.h"
#include "mainwindow/window_placement.h"
#include "scripted_services.h"

#include <QtTest>

using namespace morvelin;
using namespace Qt::StringLiterals;

namespace {

// The order matters: slots 1 to 3 come first, deriveSlots fills slots 4 to 10 from them, and only
// then does count give the Magic Card. With cards 1, 2, 3 the count is 73; with triangle set it
// covers six slots and gives 22.
MainSpread CompleteSpread(DeckId deck, int c1, int c2, int c3, bool triangle = false)
{
    MainSpread spread;
    spread.setSlotCard(1, deck, CardNo(c1));
    spread.setSlotCard(2, deck, CardNo(c2));
    spread.setSlotCard(3, deck, CardNo(c3));
    spread.deriveSlots(deck);
    spread.setMagicCard(deck, spread.count(deck, triangle));
    return spread;
}

// Every slot gets its own label "n" plus its slot number and hint "k" plus its slot number, with
// "nM" and "kM" for the Magic Card, so each piece of an export text shows which slot and field it
// came from.
ExportInputs NumberedInputs()
{
    ExportInputs inputs;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        inputs.labels[slot] = QStringLiteral("n%1").arg(slot);
        inputs.hints[slot] = QStringLiteral("k%1").arg(slot);
    }
    inputs.magicLabel = QStringLiteral("nM");
    inputs.magicHint = QStringLiteral("kM");
    return inputs;
}

} // namespace

// None of these tests builds a window. They call the rule functions directly and use scripted
// services for randomness.
class TestMainWindowRules : public QObject {
    Q_OBJECT

private slots:
    void drawGivesThreeDifferentCards_data()
    {
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QList<int>>("cards");
        // The scripted numbers are zero-based. Card n+1 comes from number n, so 0, 1, 77 gives
        // cards 1, 2, 78.
        QTest::addRow("first try") << QList<int>{0, 1, 77} << QList<int>{1, 2, 78};
        // Any two equal numbers make all three be drawn again. In the row named "a equals c", 9,
        // 4, 9 is thrown away, and 0, 10, 20 gives cards 1, 11, 21.
        QTest::addRow("a equals b") << QList<int>{4, 4, 9, 1, 2, 3} << QList<int>{2, 3, 4};
        QTest::addRow("b equals c") << QList<int>{4, 9, 9, 7, 8, 9} << QList<int>{8, 9, 10};
        QTest::addRow("a equals c") << QList<int>{9, 4, 9, 0, 10, 20} << QList<int>{1, 11, 21};
    }
    void drawGivesThreeDifferentCards()
    {
        QFETCH(QList<int>, script);
        QFETCH(QList<int>, cards);
        test::ScriptedRandom random;
        random.numbers = script;
        QList<int> drawn;
        for (const CardNo card : DrawThreeDifferentCards(random))
            drawn << card.number();
        QCOMPARE(drawn, cards);
        // An empty script means exactly the expected number of tries was taken.
        QVERIFY(random.numbers.isEmpty());
    }

    // Each deck's astrology is kept while the other decks are shown.
    void slotTextsKeepEachDecksAstrology()
    {
        MainSpread spread;
        spread.setSlotCard(1, DeckId::RiderWaite, CardNo(1));
        // The Rider Waite astro text set here must still be there after slot 1 is set from other
        // decks below.
        QCOMPARE(spread.texts(1).rwsAstro, u"Mercury"_s);
        spread.setSlotCard(1, DeckId::Thierens, CardNo(1));
        QCOMPARE(spread.texts(1).name, u"De Magiër"_s);
        QCOMPARE(spread.texts(1).keyword, u"Persoonlijkheid"_s);
        QCOMPARE(spread.texts(1).thierensAstro, u"Ram"_s);
        QCOMPARE(spread.texts(1).rwsAstro, u"Mercury"_s);
        // Etteilla replaces the name and keyword but leaves the Thierens astro text from the
        // earlier call.
        spread.setSlotCard(1, DeckId::Etteilla, CardNo(15));
        QCOMPARE(spread.texts(1).keyword, u"Ziekte"_s);
        QCOMPARE(spread.texts(1).thierensAstro, u"Ram"_s);
        // value is the card number in the deck last set, here 15.
        QCOMPARE(spread.value(1), 15);
        // Only slot 1 is set, so the spread is not complete.
        QVERIFY(!spread.isComplete());
    }

    void magicCardTexts()
    {
        const MainSpread rws = CompleteSpread(DeckId::RiderWaite, 1, 2, 3);
        QCOMPARE(rws.texts(kMagicCardSlot).name, u"Munten Vijf"_s);
        QCOMPARE(rws.texts(kMagicCardSlot).keyword, u"Zorgen"_s);
        const MainSpread etteilla = CompleteSpread(DeckId::Etteilla, 1, 2, 3);
        // Etteilla's Magic Card is the old count's: its card 73, not the new count's 51.
        QCOMPARE(etteilla.texts(kMagicCardSlot).name, u"Munten Vijf"_s);
        // The name matches Rider Waite's Magic Card, while the keyword is Etteilla's own.
        QCOMPARE(etteilla.texts(kMagicCardSlot).keyword, u"Minnaar(es)"_s);
    }

    void labelView_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("deck");
        QTest::addColumn<bool>("triangle");
        QTest::addColumn<QString>("caption1");
        QTest::addColumn<QString>("hint1");
        QTest::addColumn<QString>("magicCaption");
        QTest::addColumn<QString>("magicHint");
        QTest::addColumn<bool>("labelsShown");
        QTest::addColumn<bool>("magicShown");
        // Card 1 of each deck, and the Magic Card of cards 1, 2, 3 (73 in every deck here).
        QTest::addRow("none") << 0 << 0 << false << "Leiding"
                              << "De Magiër"
                              << "Zorgen"
                              << "Munten Vijf" << false << false;
        QTest::addRow("name") << 1 << 0 << false << "De Magiër"
                              << "Leiding"
                              << "Munten Vijf"
                              << "Zorgen" << true << true;
        QTest::addRow("keyword") << 2 << 0 << false << "Leiding"
                                 << "De Magiër"
                                 << "Zorgen"
                                 << "Munten Vijf" << true << true;
        // Astro mode uses the astro text of the Magic Card as well as of each slot, and it differs
        // per deck.
        QTest::addRow("astro Rider Waite") << 3 << 0 << false << "Mercury"
                                           << "De Magiër"
                                           << "Mer in Tau"
                                           << "Munten Vijf" << true << true;
        QTest::addRow("astro Thierens") << 3 << 2 << false << "Ram"
                                        << "De Magiër"
                                        << "Hs 09 Boogsch."
                                        << "Zwaard Negen" << true << true;
        // With Etteilla, mode 3 keeps the keyword captions, and the Magic Card's caption stays
        // hidden even though slot labels show.
        QTest::addRow("astro Etteilla shows keywords") << 3 << 1 << false << "Vragensteller"
                                                       << "De Hogepriester"
                                                       << "Minnaar(es)"
                                                       << "Munten Vijf" << true << false;
        // The triangle changes the Magic Card to De Dwaas, the card counted from six slots, but
        // leaves slot 1's texts as they are.
        QTest::addRow("name, triangle") << 1 << 0 << true << "De Magiër"
                                        << "Leiding"
                                        << "De Dwaas"
                                        << "Optimisme" << true << true;
    }
    void labelView()
    {
        QFETCH(int, mode);
        QFETCH(int, deck);
        QFETCH(bool, triangle);
        QFETCH(QString, caption1);
        QFETCH(QString, hint1);
        QFETCH(QString, magicCaption);
        QFETCH(QString, magicHint);
        QFETCH(bool, labelsShown);
        QFETCH(bool, magicShown);

        const MainSpread spread = CompleteSpread(DeckId(deck), 1, 2, 3, triangle);
        // ComposeLabelView works on the spread's texts alone, so any mode can be tested against
        // any deck and triangle setting.
        const LabelView view =
            ComposeLabelView(LabelMode(mode), DeckId(deck), triangle, spread.allTexts());
        QCOMPARE(view.captions[1], caption1);
        QCOMPARE(view.hints[1], hint1);
        QCOMPARE(view.magic.caption, magicCaption);
        QCOMPARE(view.magic.hint, magicHint);
        QCOMPARE(view.magic.captionVisible, magicShown);
        // The triangle hides the labels of slots 4, 7, 9 and 10.
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const bool outsideTriangle = slot == 4 || slot == 7 || slot == 9 || slot == 10;
            QCOMPARE(view.captionVisible[slot], labelsShown && !(triangle && outsideTriangle));
        }
    }

    // The cycle steps one mode up and wraps from 3 back to 0, the order that btOmsch follows in
    // the window.
    void labelCycle()
    {
        QCOMPARE(NextLabelCycle(0), 1);
        QCOMPARE(NextLabelCycle(2), 3);
        QCOMPARE(NextLabelCycle(3), 0);
    }

    void exportDate()
    {
        // Day and month have no leading zero: 9 December 2026 gives "9-12-2026" and 31 January
        // 2027 gives "31-1-2027".
        QCOMPARE(ExportDate(QDate(2026, 12, 9)), u"9-12-2026"_s);
        QCOMPARE(ExportDate(QDate(2027, 1, 31)), u"31-1-2027"_s);
    }

    void exportTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("triangle");
        QTest::addColumn<QString>("fullBody");
        QTest::addColumn<QString>("fourBody");
        // With names in the labels the label block (n) comes first. In the next row, where the
        // labels hold keywords, the hint block (k) comes first, so names always lead.
        QTest::addRow("names in the labels")
            << 1 << false
            << " n1 + n2 + n3 = n4\r n5 - n6 - n7\r n8 - n9 - n10\r MagicCard: nM\r\r"
               " k1 + k2 + k3 = k4\r k5 - k6 - k7\r k8 - k9 - k10\r MagicCard: kM\r\r"
            << " n1 + n2 + n3 = n4 / mc: nM\r k1 + k2 + k3 = k4 / mc: kM\r";
        QTest::addRow("names in the hints")
            << 2 << false
            << " k1 + k2 + k3 = k4\r k5 - k6 - k7\r k8 - k9 - k10\r MagicCard: kM\r\r"
               " n1 + n2 + n3 = n4\r n5 - n6 - n7\r n8 - n9 - n10\r MagicCard: nM\r\r"
            << " k1 + k2 + k3 = k4 / mc: kM\r n1 + n2 + n3 = n4 / mc: nM\r";
        // The triangle shortens the full text to slots 1, 2, 3, 5, 6 and 8 and drops the "="
        // parts. The four-card text keeps slot 4.
        QTest::addRow("triangle") << 1 << true
                                  << " n1 + n2 + n3\r n5 - n6\r n8\r MagicCard: nM\r\r"
                                     " k1 + k2 + k3\r k5 - k6\r k8\r MagicCard: kM\r\r"
                                  << " n1 + n2 + n3 = n4 / mc: nM\r k1 + k2 + k3 = k4 / mc: kM\r";
        // Mode 0 puts the hint block first, as mode 2 does.
        QTest::addRow("no labels, triangle")
            << 0 << true
            << " k1 + k2 + k3\r k5 - k6\r k8\r MagicCard: kM\r\r"
               " n1 + n2 + n3\r n5 - n6\r n8\r MagicCard: nM\r\r"
            << " k1 + k2 + k3 = k4 / mc: kM\r n1 + n2 + n3 = n4 / mc: nM\r";
    }
    void exportTexts()
    {
        QFETCH(int, mode);
        QFETCH(bool, triangle);
        QFETCH(QString, fullBody);
        QFETCH(QString, fourBody);
        const ExportTexts texts =
            BuildExportTexts(NumberedInputs(), LabelMode(mode), triangle, QDate(2026, 12, 9));
        // The heading is the only part that depends on the deck. Each deck's name precedes the
        // same date.
        const QString headings[kDeckCount] = {u"Rider-Waite tarot voor 9-12-2026: \r"_s,
                                              u"Etteilla tarot voor 9-12-2026: \r"_s,
                                              u"Thierens tarot voor 9-12-2026: \r"_s};
        // The inputs don't depend on the deck, so every deck must give the same body under its own
        // heading.
        for (const DeckId deck : kDecks) {
            QCOMPARE(texts.full[deck], headings[DeckIndex(deck)] + fullBody);
            QCOMPARE(texts.four[deck], headings[DeckIndex(deck)] + fourBody);
            QVERIFY(!texts.full[deck].contains(QLatin1Char('\n')));
        }
    }

    void placement_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<bool>("scrollBars");
        QTest::addColumn<int>("fullHeight");
        // The expected points match centring a frame 514 wide and 726 high. For example,
        // (1366−514)/2 = 426 and (768−726)/2 = 21. On 700 and 708 pixels the full client height
        // becomes the screen height less 39, with scroll bars.
        QTest::addRow("700 high: top left") << QSize(1024, 700) << QPoint(0, 0) << true << 661;
        // The 708-pixel row is centred from the unshrunk height: (708−726)/2 = −9. The 700-pixel
        // row is instead pinned to the top left corner.
        QTest::addRow("708 high: centred") << QSize(1024, 708) << QPoint(255, -9) << true << 669;
        QTest::addRow("768 high") << QSize(1366, 768) << QPoint(426, 21) << false << 687;
        QTest::addRow("1080 high") << QSize(1920, 1080) << QPoint(703, 177) << false << 687;
    }
    void placement()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, topLeft);
        QFETCH(bool, scrollBars);
        QFETCH(int, fullHeight);
        const MainWindowPlacement placement = PlaceMainWindow(screen);
        QCOMPARE(placement.topLeft, topLeft);
        QCOMPARE(placement.scrollBarsInFullLayout, scrollBars);
        QCOMPARE(placement.fullClientHeight, fullHeight);
    }
};

// QTEST_GUILESS_MAIN needs no widgets or clipboard, since every rule here is a plain function
// call.
QTEST_GUILESS_MAIN(TestMainWindowRules)
#include "test_main_window_rules.moc"
