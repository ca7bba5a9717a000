/*
 * A small, fixed-size dialog that stays on top and shows one card's picture above a caption.
 * showCard loads the picture, showText sets the caption, whether it shows and the picture's hint
 * from a MagicCardText, and showOver centres the dialog on another window. Space hides it.
 */
#include "mainwindow/about_box.h"

#include "common/key_preview.h"
#include "common/picture_box.h"
#include "common/widget_style.h"
#include "mainwindow/magic_card_text.h"

#include <QKeyEvent>
#include <QLabel>

namespace morvelin {

TAboutBox::TAboutBox(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint),
      m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Magic Card"));
    // 118 by 178 holds the picture, 108 by 147 at (4, 6), and the caption at y 159 with a height
    // of 15, which ends at 174.
    setFixedSize(118, 178);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    UseOwnColours(this, QColor(166, 202, 240));

    MagicIcon = new PictureBox(this);
    MagicIcon->setObjectName(QStringLiteral("MagicIcon"));
    MagicIcon->setGeometry(4, 6, 108, 147);

    lblMagic = new QLabel(QStringLiteral("Kaart"), this);
    lblMagic->setObjectName(QStringLiteral("lblMagic"));
    lblMagic->setGeometry(9, 159, 100, 15);
    lblMagic->setAlignment(Qt::AlignCenter);
    lblMagic->setFont(PixelFont(QStringLiteral("Arial"), 12));
    SetTextColour(lblMagic, QColor(128, 0, 128));

    new KeyPreview(this, [this](QKeyEvent *event) { return FormKeyDown(event); });
}

void TAboutBox::showOver(const QWidget *window)
{
    // frameGeometry includes the other window's title bar and border, so the box centres on the
    // whole window.
    ShowCentred(this, window->frameGeometry());
}

void TAboutBox::showCard(DeckId deck, CardNo card)
{
    ShowCardPicture(*MagicIcon, deck, card, m_dialogs);
}

void TAboutBox::showText(const MagicCardText &text)
{
    lblMagic->setText(text.caption);
    // A hidden caption still leaves the hint on the picture.
    lblMagic->setVisible(text.captionVisible);
    MagicIcon->setToolTip(text.hint);
}

bool TAboutBox::FormKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space)
        hide();
    return false;
}

} // namespace morvelin
