/*
 * Sets fonts, palettes and captions on widgets, and places windows centred on an area. The colour
 * setters copy the widget's palette, change a few roles and set it back, so every other role stays
 * as it was. ShowCentred places the window both before and after showing it, because the size of
 * its frame may only be known once it is shown.
 */
#include "common/widget_style.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace morvelin {

QFont PixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // Labels draw with WindowText, buttons with ButtonText and editable fields with Text, so all
    // three roles change together.
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without autoFillBackground, a plain widget does not paint its Window colour.
    widget->setAutoFillBackground(true);
}

void UseOwnColours(QWidget *window, const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor button(0xef, 0xef, 0xef);
    // QPalette's nine-colour constructor takes window text, button, light, dark, mid, text, bright
    // text, base and window, in that order. The given background becomes the Window role.
    QPalette palette(black, button, white, QColor(0xa0, 0xa0, 0xa0), QColor(0xb8, 0xb8, 0xb8),
                     black, white, white, background);
    palette.setColor(QPalette::Midlight, QColor(0xe3, 0xe3, 0xe3));
    palette.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    palette.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf5));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xff, 0x00, 0xff));
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    palette.setColor(QPalette::ToolTipText, black);
    palette.setColor(QPalette::PlaceholderText, QColor(0x76, 0x76, 0x76));
    const QColor disabledText(0x78, 0x78, 0x78);
    // All three text roles get the same grey when disabled, so greyed-out controls look alike.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void SetFittedCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->adjustSize();
}

QString WrappingHint(const QString &text)
{
    // An empty hint stays empty, so no tooltip appears instead of an empty paragraph.
    if (text.isEmpty())
        return text;
    // Escaping keeps the hint's own < and & as text. Newlines become <br> because rich text
    // ignores them.
    return QStringLiteral("<p>") + text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))
           + QStringLiteral("</p>");
}

namespace {

// The placed frame moved as little as needed to lie inside the available area; one taller
// or wider than the area keeps its top left corner, its title bar, on it.
QRect KeptInside(QRect placed, const QRect &available)
{
    // The upper bound is the last left edge that still fits, but never less than the area's left,
    // so std::clamp always gets lo <= hi. For example, with an area at 0 that is 1920 wide and a
    // frame 2000 wide, the bound is max(0, -80) = 0 and the frame's left goes to 0.
    placed.moveLeft(std::clamp(placed.left(), available.left(),
                               std::max(available.left(), available.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), available.top(),
                              std::max(available.top(), available.bottom() + 1 - placed.height())));
    return placed;
}

} // namespace

void ShowCentred(QWidget *window, const QRect &area)
{
    // The screen under the area's centre decides. If there is none, the window's own screen is
    // used, and if that is missing too, the area itself stands for the available space.
    const QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = window->screen();
    const QRect available = screen ? screen->availableGeometry() : area;
    // A window larger than the screen shrinks as far as it can; its frame stays on it.
    // Placed again once shown, when the frame around it may have become known.
    const auto place = [window, &area, &available] {
        // Frame size minus client size gives the size of the decorations; the resize leaves room
        // for them.
        const QSize frame = window->frameGeometry().size() - window->size();
        window->resize(window->size().boundedTo(available.size() - frame));
        QRect placed(QPoint(), window->frameGeometry().size());
        placed.moveCenter(area.center());
        window->move(KeptInside(placed, available).topLeft());
    };
    place();
    window->show();
    place();
    window->raise();
    window->activateWindow();
}

} // namespace morvelin
