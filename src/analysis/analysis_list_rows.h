#pragma once
// @brief How the analysis list shows a line too long for its column: the count the user
// asked for always stays whole, the card's or group's name gives way in its middle, and
// the whole line is the row's tooltip.

#include <QStringListModel>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace morvelin {

// The line as it fits in width pixels: whole when it fits; otherwise the part with the
// count ("07 x ", " x 07", "  Arca:  33 x ") kept and the name elided in its middle. A
// line without a count (a separator) is cut where the room ends.
QString FitAnalysisLine(const QString &line, const QFontMetrics &metrics, int width);

// The lines, each also its own tooltip.
class AnalysisLinesModel final : public QStringListModel {
    Q_OBJECT

public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex &index, int role) const override;
};

// Draws each row fitted to its cell.
class AnalysisLineDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace morvelin
