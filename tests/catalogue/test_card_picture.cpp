/*
 * Tests the card pictures: each deck's JPEG resources, in ordinary and double density, decode at
 * the deck's size, and DecodeJpeg agrees with Qt's own reader to within 2 per channel. Damaged
 * streams must give no picture and leave the shared decoder fit for the next stream. Loaded
 * pictures are kept, kKeptPictureCount of them, and the one least lately shown gives way first,
 * which the tests observe through constBits addresses. CompareChannels is the common measure of
 * picture likeness, and several slots reuse the three deck rows of
 * everyPictureDecodesAtItsDeckSize_data. Some slots depend on what earlier loads left in the
 * store, so their rows must run in the order written.
 */
#include "catalogue/card_picture.h"

#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using namespace morvelin;

namespace {

// An unreadable or missing file gives an empty array, which callers treat as a missing picture.
QByteArray ResourceBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// How far apart the red, green and blue values of two pictures of one size lie: the
// largest difference and the mean one (256 both for pictures of different sizes).
struct ChannelDifference {
    // Channel differences lie within 0 to 255, so 256 exceeds every threshold and a size mismatch
    // fails any comparison.
    int largest = 256;
    double mean = 256;
};

ChannelDifference CompareChannels(const QImage &a, const QImage &b)
{
    // Sizes differ: the defaults of 256 are returned.
    if (a.size() != b.size())
        return {};
    // Three differences per pixel go into both the largest value and the total; a 2 by 1 pair
    // differing only by 3 in one red value gives largest 3 and mean 3 / 6 = 0.5.
    int largest = 0;
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int difference :
                 {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                  std::abs(qBlue(p) - qBlue(q))}) {
                largest = std::max(largest, difference);
                total += difference;
            }
        }
    }
    // The mean divides by three channels per pixel, not by the pixel count alone.
    return {largest, double(total) / (3.0 * a.width() * a.height())};
}

} // namespace

class TestCardPicture : public QObject {
    Q_OBJECT

private slots:
    void everyPictureDecodesAtItsDeckSize_data();
    void everyPictureDecodesAtItsDeckSize();
    void everyHighDensityPictureDecodesAtTwiceItsDeckSize_data();
    void everyHighDensityPictureDecodesAtTwiceItsDeckSize();
    void theScreensPixelRatioChoosesThePicture_data();
    void theScreensPixelRatioChoosesThePicture();
    void decodesLikeQtsOwnReader_data();
    void decodesLikeQtsOwnReader();
    void cardMapsToItsPictureId_data();
    void cardMapsToItsPictureId();
    void outOfRangeGivesNoPicture_data();
    void outOfRangeGivesNoPicture();
    void damagedStreamGivesNoPicture_data();
    void damagedStreamGivesNoPicture();
    void goodPictureAfterADamagedStream_data();
    void goodPictureAfterADamagedStream();
    void picturesOfADeckDiffer_data();
    void picturesOfADeckDiffer();
    void aShownPictureIsNotDecodedAgain();
    void theLeastLatelyShownPictureMakesRoom();
    void pentagramLoadsWithTransparentGround();
};

// All three decks are 147 pixels high and differ only in width.
void TestCardPicture::everyPictureDecodesAtItsDeckSize_data()
{
    QTest::addColumn<DeckId>("deck");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Rider Waite") << DeckId::RiderWaite << QSize(83, 147);
    QTest::newRow("Etteilla") << DeckId::Etteilla << QSize(74, 147);
    QTest::newRow("Thierens") << DeckId::Thierens << QSize(95, 147);
}

void TestCardPicture::everyPictureDecodesAtItsDeckSize()
{
    QFETCH(DeckId, deck);
    QFETCH(QSize, size);
    for (const CardNo card : kAllCards) {
        const int id = PictureId(deck, card);
        const QByteArray jpeg = ResourceBytes(CardPictureResource(id));
        QVERIFY2(!jpeg.isEmpty(), qPrintable(CardPictureResource(id)));
        // Baseline: a start-of-frame 0 marker and no progressive one.
        QVERIFY2(jpeg.contains("\xFF\xC0") && !jpeg.contains("\xFF\xC2"),
                 qPrintable(QString::number(id)));
        // Each ordinary picture must weigh between 9 and 42 KiB.
        QVERIFY2(jpeg.size() >= 9 * 1024 && jpeg.size() <= 42 * 1024,
                 qPrintable(QStringLiteral("%1: %2 bytes").arg(id).arg(jpeg.size())));
        const auto picture = LoadPictureById(id);
        QVERIFY2(picture.has_value(), qPrintable(QString::number(id)));
        QCOMPARE(picture->size(), size);
        // The size the catalogue reports for the deck must match what the decoder produced.
        QCOMPARE(DeckPictureSize(deck), size);
    }
}

// Each card's high-density form: a baseline JPEG at twice the size that shows at the size
// of the ordinary picture, and the same card: made small again, it matches that picture
// clearly more closely than its neighbour in the deck does.
void TestCardPicture::everyHighDensityPictureDecodesAtTwiceItsDeckSize_data()
{
    // Same three deck rows as the ordinary-density test.
    everyPictureDecodesAtItsDeckSize_data();
}

void TestCardPicture::everyHighDensityPictureDecodesAtTwiceItsDeckSize()
{
    QFETCH(DeckId, deck);
    QFETCH(QSize, size);
    for (const CardNo card : kAllCards) {
        const int id = PictureId(deck, card);
        const QString resource = CardPictureResource(id, PictureDensity::High);
        const QByteArray jpeg = ResourceBytes(resource);
        QVERIFY2(!jpeg.isEmpty(), qPrintable(resource));
        QVERIFY2(jpeg.contains("\xFF\xC0") && !jpeg.contains("\xFF\xC2"), qPrintable(resource));
        // Ratio 2 asks for the high-density picture: twice the pixels with devicePixelRatio 2, so
        // it lays out at the ordinary size.
        const auto picture = LoadPictureById(id, 2);
        QVERIFY2(picture.has_value(), qPrintable(resource));
        QCOMPARE(picture->size(), size * 2);
        QCOMPARE(picture->devicePixelRatio(), 2.0);
        QCOMPARE(picture->deviceIndependentSize(), QSizeF(size));

        // Shrunk to the ordinary size so the two can be compared pixel by pixel.
        const QImage small = picture->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto ordinary = LoadPictureById(id);
        // The next card in the deck, wrapping at kCardsPerDeck back to card 1.
        const auto neighbour =
            LoadPictureById(PictureId(deck, CardNo(card.number() % kCardsPerDeck + 1)));
        QVERIFY(ordinary && neighbour);
        const double own = CompareChannels(small, *ordinary).mean;
        const double other = CompareChannels(small, *neighbour).mean;
        // The shrunk picture must average under 6 off its own card and be at least 1.5 times
        // closer than its neighbour: with own at 4 the neighbour must lie above 6.
        QVERIFY2(own < 6 && own * 1.5 < other,
                 qPrintable(QStringLiteral("%1: %2 against its own, %3 against the next")
                                .arg(resource)
                                .arg(own)
                                .arg(other)));
    }
}

// Each row loads the same card, right after the row before it: a picture kept for one
// density is never handed out for the other.
void TestCardPicture::theScreensPixelRatioChoosesThePicture_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("pictureRatio");
    // Any ratio above 1, such as 1.25 or 3, gets the 190 by 294 picture; 1 or below, such as 0.5,
    // gets the 95 by 147 one.
    QTest::newRow("1") << 1.0 << QSize(95, 147) << 1.0;
    QTest::newRow("2") << 2.0 << QSize(190, 294) << 2.0;
    QTest::newRow("1 again") << 1.0 << QSize(95, 147) << 1.0;
    QTest::newRow("1.25") << 1.25 << QSize(190, 294) << 2.0;
    QTest::newRow("0.5") << 0.5 << QSize(95, 147) << 1.0;
    QTest::newRow("3") << 3.0 << QSize(190, 294) << 2.0;
}

void TestCardPicture::theScreensPixelRatioChoosesThePicture()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    QFETCH(qreal, pictureRatio);
    // Every row loads Thierens card 21, so each row meets whatever the row before left in the
    // store.
    const auto picture = LoadCardPicture(DeckId::Thierens, CardNo(21), ratio);
    QVERIFY(picture.has_value());
    QCOMPARE(picture->size(), pixels);
    QCOMPARE(picture->devicePixelRatio(), pictureRatio);
    QCOMPARE(picture->deviceIndependentSize(), QSizeF(95, 147));
}

// Qt's own JPEG reader, a decoder of its own, sees the same colours in every picture:
// a mix-up of the channels or of the pixel layout shows at once.
void TestCardPicture::decodesLikeQtsOwnReader_data()
{
    everyPictureDecodesAtItsDeckSize_data();
}

void TestCardPicture::decodesLikeQtsOwnReader()
{
    QFETCH(DeckId, deck);
    for (const CardNo card : kAllCards) {
        const int id = PictureId(deck, card);
        const QByteArray jpeg = ResourceBytes(CardPictureResource(id));
        const QImage reference =
            QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!reference.isNull(), qPrintable(QString::number(id)));
        const auto decoded = DecodeJpeg(jpeg);
        QVERIFY2(decoded.has_value(), qPrintable(QString::number(id)));
        // A channel may differ by at most 2, which leaves room for rounding between two decoders
        // but not for swapped channels.
        QVERIFY2(CompareChannels(*decoded, reference).largest <= 2,
                 qPrintable(QStringLiteral("picture %1: %2")
                                .arg(id)
                                .arg(CompareChannels(*decoded, reference).largest)));
    }
}

void TestCardPicture::cardMapsToItsPictureId_data()
{
    QTest::addColumn<DeckId>("deck");
    QTest::addColumn<CardNo>("card");
    QTest::addColumn<int>("id");
    // The first and last ids of the range and the first id of Etteilla.
    QTest::newRow("first Rider Waite") << DeckId::RiderWaite << CardNo(1) << 1;
    QTest::newRow("last Rider Waite") << DeckId::RiderWaite << CardNo(78) << 78;
    QTest::newRow("first Etteilla") << DeckId::Etteilla << CardNo(1) << 79;
    QTest::newRow("last Thierens") << DeckId::Thierens << CardNo(78) << 234;
}

void TestCardPicture::cardMapsToItsPictureId()
{
    QFETCH(DeckId, deck);
    QFETCH(CardNo, card);
    QFETCH(int, id);
    QCOMPARE(PictureId(deck, card), id);
    const auto byCard = LoadCardPicture(deck, card);
    const auto byId = LoadPictureById(id);
    QVERIFY(byCard && byId);
    // Loading by card and loading by id must give equal pictures.
    QCOMPARE(*byCard, *byId);
}

void TestCardPicture::outOfRangeGivesNoPicture_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("0") << 0;
    // 235 is one past the last Thierens id, 234; 0 and -1 lie below the first.
    QTest::newRow("235") << 235;
    QTest::newRow("-1") << -1;
}

void TestCardPicture::outOfRangeGivesNoPicture()
{
    QFETCH(int, id);
    QVERIFY(!LoadPictureById(id).has_value());
    // A default CardNo maps to no picture either.
    QVERIFY(!LoadCardPicture(DeckId::RiderWaite, CardNo()).has_value());
    // A card 79 or a deck 3 cannot even be made.
    static_assert(!CardNo::FromNumber(79) && !DeckFromIndex(3));
}

void TestCardPicture::damagedStreamGivesNoPicture_data()
{
    // Damaged streams are cut from picture 1 or made of random bytes of its length.
    const QByteArray whole = ResourceBytes(CardPictureResource(1));
    QVERIFY(whole.size() > 1000);
    QByteArray random(whole.size(), '\0');
    // A fixed seed gives the same random bytes on every run, so a failing row can be repeated.
    QRandomGenerator generator(1234);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    QByteArray noEnd = whole;
    noEnd.chop(2);

    QTest::addColumn<QByteArray>("stream");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("start marker only") << whole.left(2);
    QTest::newRow("headers only") << whole.left(600);
    QTest::newRow("cut in half") << whole.left(whole.size() / 2);
    QTest::newRow("random bytes") << random;
    QTest::newRow("random bytes after a start marker") << QByteArray("\xFF\xD8") + random;
}

void TestCardPicture::damagedStreamGivesNoPicture()
{
    QFETCH(QByteArray, stream);
    QVERIFY(!DecodeJpeg(stream).has_value());
}

// The decoder is shared between pictures: one that fails must not spoil the next.
void TestCardPicture::goodPictureAfterADamagedStream_data()
{
    // Same damaged streams as above, each followed by a good one.
    damagedStreamGivesNoPicture_data();
}

void TestCardPicture::goodPictureAfterADamagedStream()
{
    QFETCH(QByteArray, stream);
    // Id 157 is Thierens card 1, at offset 156.
    const QByteArray good = ResourceBytes(CardPictureResource(157));
    const QImage reference = QImage::fromData(good, "JPG").convertToFormat(QImage::Format_RGB32);
    // The damaged stream goes first, so any state it leaves in the decoder reaches the good stream
    // decoded next.
    QVERIFY(!DecodeJpeg(stream).has_value());
    const auto picture = DecodeJpeg(good);
    QVERIFY(picture.has_value());
    QVERIFY(CompareChannels(*picture, reference).largest <= 2);
}

void TestCardPicture::picturesOfADeckDiffer_data()
{
    everyPictureDecodesAtItsDeckSize_data();
}

void TestCardPicture::picturesOfADeckDiffer()
{
    QFETCH(DeckId, deck);
    // Whole pixel buffers are compared, so two cards of one deck with identical pictures fail,
    // naming the later card.
    QSet<QByteArray> seen;
    for (const CardNo card : kAllCards) {
        const auto picture = LoadCardPicture(deck, card);
        QVERIFY(picture.has_value());
        const QByteArray pixels(reinterpret_cast<const char *>(picture->constBits()),
                                picture->sizeInBytes());
        QVERIFY2(!seen.contains(pixels), qPrintable(CardName(deck, card)));
        seen.insert(pixels);
    }
}

// A second load of an id hands out the pixels of the first: nothing is decoded anew. What
// a holder does to its copy never reaches the next one.
void TestCardPicture::aShownPictureIsNotDecodedAgain()
{
    const auto first = LoadCardPicture(DeckId::Etteilla, CardNo(12));
    const auto second = LoadPictureById(PictureId(DeckId::Etteilla, CardNo(12)));
    QVERIFY(first && second);
    // Equal constBits addresses mean the second load shares the first one's pixel buffer.
    QCOMPARE(second->constBits(), first->constBits());

    QImage changed = *second;
    // Filling the copy detaches it through Qt's implicit sharing, so the kept picture stays as it
    // was.
    changed.fill(Qt::black);
    const auto third = LoadPictureById(PictureId(DeckId::Etteilla, CardNo(12)));
    QVERIFY(third);
    QCOMPARE(third->constBits(), first->constBits());
    QCOMPARE(*third, *first);
    // The stored picture must not take on the change made to the holder's copy.
    QVERIFY(*third != changed);
}

void TestCardPicture::theLeastLatelyShownPictureMakesRoom()
{
    // Thierens card 40 is id 196.
    const int id = PictureId(DeckId::Thierens, CardNo(40));
    const auto first = LoadPictureById(id);
    QVERIFY(first);
    // Shown again, the picture is the latest: a full store of others keeps it ...
    for (int other = 1; other < kKeptPictureCount; ++other) {
        QVERIFY(LoadPictureById(other));
        // Reloading the id after each other load keeps it the latest shown, so a full store still
        // hands out the same buffer.
        QCOMPARE(LoadPictureById(id)->constBits(), first->constBits());
    }
    // ... until that many others have been shown since.
    for (int other = 1; other <= kKeptPictureCount; ++other)
        QVERIFY(LoadPictureById(other));
    const auto again = LoadPictureById(id);
    QVERIFY(again);
    // A new buffer address means the picture was decoded again after giving way.
    QVERIFY(again->constBits() != first->constBits());
    // Decoded anew, its pixels still equal the first.
    QCOMPARE(*again, *first);
}

void TestCardPicture::pentagramLoadsWithTransparentGround()
{
    QImageReader reader(QString::fromLatin1(kPentagramPictureResource));
    // The reader must recognise the resource as GIF.
    QCOMPARE(reader.format(), QByteArray("gif"));
    const QImage pentagram = reader.read();
    QVERIFY2(!pentagram.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(pentagram.size(), QSize(475, 475));
    QVERIFY(pentagram.hasAlphaChannel());
    // Each corner of the 475 by 475 picture must be fully transparent.
    for (const QPoint corner : {QPoint(0, 0), QPoint(474, 0), QPoint(0, 474), QPoint(474, 474)})
        QCOMPARE(qAlpha(pentagram.pixel(corner)), 0);
    // One point up: the star's top point meets the circle straight above the centre,
    // in a light violet line; the centre itself is clear.
    QColor top;
    // Scans down column 237, the centre column, through at most the top 20 rows, for the first
    // fully opaque pixel.
    for (int y = 0; y < 20 && !top.isValid(); ++y) {
        if (qAlpha(pentagram.pixel(237, y)) == 255)
            top = pentagram.pixelColor(237, y);
    }
    QVERIFY(top.isValid());
    // Violet here means red and blue each above green, with lightness over 150.
    QVERIFY2(top.blue() > top.green() && top.red() > top.green() && top.lightness() > 150,
             qPrintable(top.name()));
    // The centre pixel must be transparent.
    QCOMPARE(qAlpha(pentagram.pixel(237, 237)), 0);
}

QTEST_GUILESS_MAIN(TestCardPicture)
#include "test_card_picture.moc"
