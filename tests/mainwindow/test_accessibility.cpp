// What a screen reader is told, read through the toolkit's accessibility interfaces as
// the AT-SPI bridge reads them: every card picture by its card's name with its hint as
// the description, the sign and short-word buttons by their hints, and the lists and the
// chart of the analysis and insight windows by a name.

#include "analysis/analyse_box.h"
#include "analysis/insight_window.h"
#include "app_fixture.h"
#include "catalogue/card_catalogue.h"
#include "mainwindow/about_box.h"
#include "pentagram/pentagram_window.h"

#include <QAccessible>
#include <QPushButton>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::AppFixture;
using morvelin::test::FindControl;

namespace {

// Returns the text of the given kind that the widget's accessibility interface reports, or an
// empty string when the widget has no interface, so a missing interface fails the comparison
// instead of crashing.
QString Told(QWidget *widget, QAccessible::Text text)
{
    // This is the same interface the AT-SPI bridge queries, so the test sees what a screen reader
    // would be told.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

} // namespace

// Each test builds its own AppFixture, so every row starts from a freshly opened application.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // In every deck the ten pictures and the Magic Card are named by their cards.
    void cardPicturesAreNamedByTheirCards_data()
    {
        // Deck numbers 0, 1 and 2 are cast to DeckId, and each row names its deck.
        QTest::addColumn<int>("deck");
        QTest::addRow("Rider Waite") << 0;
        QTest::addRow("Etteilla") << 1;
        QTest::addRow("Thierens") << 2;
    }
    void cardPicturesAreNamedByTheirCards()
    {
        QFETCH(int, deck);
        AppFixture f;
        QVERIFY(f.open(5, 12, 52));
        f.chooseDeck(DeckId(deck));
        // btPlus, whose hint below is Meer / Minder, is pressed before the loop reads every slot
        // up to kSlotCount.
        f.click("btPlus");
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            QWidget *image = f.image(slot);
            // The expected name comes from the card the spread holds in that slot, looked up in
            // the chosen deck, so the same slot is named differently in each deck.
            const CardNo card = f.window->spread().card(slot);
            QCOMPARE(Told(image, QAccessible::Name), CardName(DeckId(deck), card));
            // The tooltip must be non-empty first; otherwise two empty strings would pass the
            // description check.
            QVERIFY(!image->toolTip().isEmpty());
            QCOMPARE(Told(image, QAccessible::Description), image->toolTip());
        }
        // The Magic Card's picture lives in the about box, which btMagicClick opens, and it is
        // looked up there by its object name.
        f.window->btMagicClick();
        auto *magic = FindControl(&f.app->aboutBox(), "MagicIcon");
        const CardNo magicCard = f.window->spread().count(DeckId(deck), false).magicCard;
        QCOMPARE(Told(magic, QAccessible::Name), CardName(DeckId(deck), magicCard));
        QVERIFY(!magic->toolTip().isEmpty());
        QCOMPARE(Told(magic, QAccessible::Description), magic->toolTip());
    }

    // Each row gives the window's key, the button's object name and the accessible name expected;
    // the row tag is the short text the button shows.
    void signButtonsAreNamedByTheirHints_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addRow("?") << "Form1"
                           << "btHelp1"
                           << "Help";
        QTest::addRow("? below") << "Form1"
                                 << "btHelp"
                                 << "Help";
        QTest::addRow("LST") << "Form1"
                             << "btMC"
                             << "Open Leggingen Lijst";
        QTest::addRow("Bew") << "Form1"
                             << "btBewr"
                             << "Bewaar de Legging";
        QTest::addRow("TxT") << "Form1"
                             << "bt4X"
                             << "4K.Text naar klembord";
        QTest::addRow("O") << "Form1"
                           << "btOmsch"
                           << "Wissel Labels";
        QTest::addRow("10K") << "Form1"
                             << "btPlus"
                             << "Meer / Minder";
        QTest::addRow("Rnd") << "Form1"
                             << "btRnd"
                             << "Trek de kaarten!";
        QTest::addRow("Pentagram ?") << "Form3"
                                     << "SpeedButton1"
                                     << "Help";
        // The analysis and Inzicht windows both have a btLess and a btMore, so each button is
        // searched for only inside its own window.
        QTest::addRow("analysis <<<") << "AnalyseBox"
                                      << "btLess"
                                      << "Vroeger";
        QTest::addRow("analysis >>>") << "AnalyseBox"
                                      << "btMore"
                                      << "Later";
        QTest::addRow("Inzicht <<<") << "Inzicht"
                                     << "btLess"
                                     << "Vroeger";
        QTest::addRow("Inzicht >>>") << "Inzicht"
                                     << "btMore"
                                     << "Later";
    }
    void signButtonsAreNamedByTheirHints()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, name);
        AppFixture f;
        QVERIFY(f.open());
        // The keys must match the window column of the rows above, because the button is searched
        // for in the widget found under that key.
        const QMap<QString, QWidget *> windows{{u"Form1"_s, f.window},
                                               {u"Form3"_s, &f.app->form3()},
                                               {u"AnalyseBox"_s, &f.app->analyseBox()},
                                               {u"Inzicht"_s, &f.app->inzicht()}};
        QCOMPARE(Told(FindControl(windows[window], qPrintable(button)), QAccessible::Name), name);
    }

    void listsAndChartsHaveNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addRow("analysis list") << "AnalyseBox"
                                       << "lbAnalyse"
                                       << "Aantal keer per kaart";
        // The chart is expected to be named for the 78 cards it shows.
        QTest::addRow("Inzicht chart") << "Inzicht"
                                       << "Grafiek"
                                       << "Staafgrafiek van de 78 kaarten";
        QTest::addRow("Inzicht findings") << "Inzicht"
                                          << "saBevindingen"
                                          << "Wat opvalt";
        QTest::addRow("Inzicht readings") << "Inzicht"
                                          << "lbxLezingen"
                                          << "Vragen waarin de kaart kwam";
    }
    void listsAndChartsHaveNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        AppFixture f;
        QVERIFY(f.open());
        // Only two windows appear in these rows, so any window other than Inzicht means the
        // analysis box; the cast gives both branches of the conditional the same pointer type.
        QWidget *shown = window == u"Inzicht"_s ? static_cast<QWidget *>(&f.app->inzicht())
                                                : &f.app->analyseBox();
        QCOMPARE(Told(FindControl(shown, qPrintable(control)), QAccessible::Name), name);
    }
};

// A full application object is needed here, not a GUI-less one, because the tests open real
// windows and query their widgets.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
