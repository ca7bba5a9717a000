/*
 * Creates push buttons placed by name and geometry and adjusts them. MakeButton gives a button its
 * caption and hint, FitCaption shrinks its font until the caption fits its face, and NameByHint
 * names it for screen readers by its hint.
 */
#include "common/placed_controls.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace morvelin {

QPushButton *MakeButton(QWidget *parent, const char *name, const QRect &geometry,
                        const QString &caption, const QString &hint)
{
    auto *button = Place(new QPushButton(caption, parent), name, geometry);
    button->setToolTip(hint);
    return button;
}

void FitCaption(QPushButton *button)
{
    QStyleOptionButton face;
    face.initFrom(button);
    const int room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &face, button).width();
    // An icon takes its width plus 4 pixels from the room left for the caption.
    const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // Ampersands mark shortcuts and are not drawn, so they are left out of the measured width.
    const QString caption = QString(button->text()).remove(u'&');
    QFont font = button->font();
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(caption) + glyph > room)
        font.setPixelSize(font.pixelSize() - 1);
    button->setFont(font);
}

void NameByHint(QPushButton *button)
{
    button->setAccessibleName(button->toolTip());
}

} // namespace morvelin
