#pragma once
// @brief Controls put at their places in a window under the names the program and its
// tests know them by.

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace morvelin {

template <typename Widget>
Widget *Place(Widget *widget, const QString &name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

template <typename Widget>
Widget *Place(Widget *widget, const char *name, const QRect &geometry)
{
    return Place(widget, QString(QLatin1String(name)), geometry);
}

// A button whose caption is a sign or a short word ("?", "LST", "<<<") is named by its
// hint, so that a screen reader says what it does instead of spelling its caption.
void NameByHint(QPushButton *button);

// Makes the button's font smaller, as far as 9 pixels, until its caption and glyph fit
// inside its face; a caption that fits keeps its font.
void FitCaption(QPushButton *button);

// A button in place with its caption and hint (none when hint is empty).
QPushButton *MakeButton(QWidget *parent, const char *name, const QRect &geometry,
                        const QString &caption, const QString &hint = {});

} // namespace morvelin
