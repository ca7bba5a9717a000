#include "common/picture_box.h"

#include "catalogue/card_picture.h"
#include "common/dialogs.h"

#include <QPixmap>

namespace morvelin {

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::WhatsThisCursor);
}

void PictureBox::setPicture(const std::optional<QImage> &picture)
{
    if (!picture) {
        clear();
        return;
    }
    QImage shown = *picture;
    // A high-density picture is measured at the size it shows, and keeps its density.
    const QSizeF shownSize = shown.deviceIndependentSize();
    if (shownSize.width() > width() || shownSize.height() > height()) {
        const qreal ratio = shown.devicePixelRatio();
        shown = shown.scaled(size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
    }
    setPixmap(QPixmap::fromImage(shown));
}

bool PictureBox::hasPicture() const
{
    return !pixmap().isNull();
}

void ShowCardPicture(PictureBox &box, DeckId deck, CardNo card, Dialogs &dialogs)
{
    // The box's screen chooses the picture: twice the pixels on a high-density one.
    const std::optional<QImage> picture = LoadCardPicture(deck, card, box.devicePixelRatio());
    if (!picture)
        dialogs.message(QString::fromUtf8(kMissingCardPictureMessage));
    box.setPicture(picture);
    // A screen reader says the card's name; its hint, the box's tooltip, describes it.
    box.setAccessibleName(picture ? CardName(deck, card) : QString());
}

} // namespace morvelin
