#pragma once
// @brief The embedded card pictures: one baseline JPEG per card of each deck, and its
// high-density form at twice the size, decoded with TurboJPEG only when a card is shown,
// and kept for the next showing.

#include "catalogue/card_catalogue.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace morvelin {

inline constexpr int kPictureCount = kDeckCount * kCardsPerDeck;

// What the user is told when a card's picture cannot be opened or decoded.
inline constexpr char kMissingCardPictureMessage[] = "Deze Kaart Bestaat Niet!";

// The Pentagram window's background, a 475 × 475 GIF with a transparent ground.
inline constexpr char kPentagramPictureResource[] = ":/pentagram.gif";

// 83 × 147 Rider Waite, 74 × 147 Etteilla, 95 × 147 Thierens.
QSize DeckPictureSize(DeckId deck);

// Which of a card's pictures a screen gets: the ordinary one, or for a device pixel ratio
// above 1 the one drawn at twice the size, which shows at the same size in the window.
enum class PictureDensity { Normal, High };
PictureDensity DensityForPixelRatio(qreal devicePixelRatio);

// ":/cards/001.jpg" .. ":/cards/234.jpg"; the high-density ones ":/cards@2x/001.jpg" ...
QString CardPictureResource(int pictureId, PictureDensity density = PictureDensity::Normal);

// Decodes a JPEG stream; a damaged or truncated stream gives no picture.
std::optional<QImage> DecodeJpeg(QByteArrayView jpeg);

// How many decoded pictures are kept: the main window's eleven of two decks and the
// Pentagram's six, with room to spare.
inline constexpr int kKeptPictureCount = 32;

// The embedded picture with this id (1..234) for a screen of this device pixel ratio, or
// no picture. A high-density picture has twice the pixels and device pixel ratio 2, so it
// shows at the size of the ordinary one. A picture shown lately is not decoded again: a
// refresh of the spread shows most of its cards once more. A picture that failed is tried
// afresh each time.
std::optional<QImage> LoadPictureById(int pictureId, qreal devicePixelRatio = 1);

// The picture of a card of a deck, or no picture; the caller tells the user.
std::optional<QImage> LoadCardPicture(DeckId deck, CardNo card, qreal devicePixelRatio = 1);

} // namespace morvelin
