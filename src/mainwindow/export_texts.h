#pragma once
// @brief The clipboard texts of a spread, composed ahead of time from exactly what the
// labels and hints show. Lines end with a carriage return alone.

#include "catalogue/card_catalogue.h"
#include "mainwindow/label_view.h"

#include <QDate>
#include <QString>

namespace morvelin {

// What the export reads off the window: captions and hints of the ten cards and the Magic Card.
struct ExportInputs {
    OneBased<QString, kSlotCount> labels;
    OneBased<QString, kSlotCount> hints;
    QString magicLabel;
    QString magicHint;
};

struct ExportTexts {
    PerDeck<QString> full; // the ten-card or, with the triangle, six-card text
    PerDeck<QString> four; // the four-card text
};

// "9-12-2026": day, month and year without leading zeros.
QString ExportDate(const QDate &date);

ExportTexts BuildExportTexts(const ExportInputs &inputs, LabelMode mode, bool triangle,
                             const QDate &date);

} // namespace morvelin
