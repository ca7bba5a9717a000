// The main window on a screen of device pixel ratio 2, as a 200 % laptop screen: every
// card shows its high-density picture at the size of the ordinary one, sharp instead of
// blown up.

#include "app_fixture.h"

#include "catalogue/card_picture.h"

#include <QLabel>
#include <QScreen>

using namespace morvelin;
using morvelin::test::AppFixture;

class TestMainWindowHighDensity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0); }

    void cardsShowTwiceThePixels_data()
    {
        QTest::addColumn<DeckId>("deck");
        QTest::newRow("Rider Waite") << DeckId::RiderWaite;
        QTest::newRow("Etteilla") << DeckId::Etteilla;
        QTest::newRow("Thierens") << DeckId::Thierens;
    }

    void cardsShowTwiceThePixels()
    {
        QFETCH(DeckId, deck);
        AppFixture f;
        QVERIFY(f.open());
        f.chooseDeck(deck);
        const QSize size = DeckPictureSize(deck);
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const QPixmap shown =
                f.find<QLabel>(qPrintable(QStringLiteral("Image%1").arg(slot)))->pixmap();
            QCOMPARE(shown.devicePixelRatio(), 2.0);
            QCOMPARE(shown.size(), size * 2);
            QCOMPARE(shown.deviceIndependentSize(), QSizeF(size));
        }
    }
};

QTEST_MAIN(TestMainWindowHighDensity)
#include "test_main_window_high_density.moc"
