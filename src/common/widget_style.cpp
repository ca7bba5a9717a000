#include "common/widget_style.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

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
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void UseOwnColours(QWidget *window, const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor button(0xef, 0xef, 0xef);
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
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p>") + text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))
           + QStringLiteral("</p>");
}

void ShowCentred(QWidget *window, const QRect &area)
{
    QRect placed(QPoint(), window->frameGeometry().size());
    placed.moveCenter(area.center());
    window->move(placed.topLeft());
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace morvelin
