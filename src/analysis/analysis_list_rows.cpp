#include "analysis/analysis_list_rows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace morvelin {

namespace {

const QString kCountMark = QStringLiteral(" x ");

bool IsCount(QStringView text)
{
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QString FitAnalysisLine(const QString &line, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    const qsizetype mark = line.indexOf(kCountMark);
    if (mark < 0) {
        // A separator: as much of it as fits, without an ellipsis.
        QString cut = line;
        while (!cut.isEmpty() && metrics.horizontalAdvance(cut) > width)
            cut.chop(1);
        return cut;
    }
    // A name line ends in its count ("11) De Kracht x 07"); a count line and a group line
    // hold theirs before the mark ("07 x 11) De Kracht", "  Arca:  33 x Grote Arcana").
    const qsizetype nameEnd = mark;
    const qsizetype countStart = mark + kCountMark.size();
    if (IsCount(QStringView(line).mid(countStart))) {
        const QString kept = line.mid(nameEnd);
        const int room = width - metrics.horizontalAdvance(kept);
        return metrics.elidedText(line.left(nameEnd), Qt::ElideMiddle, room) + kept;
    }
    const QString kept = line.left(countStart);
    const int room = width - metrics.horizontalAdvance(kept);
    return kept + metrics.elidedText(line.mid(countStart), Qt::ElideMiddle, room);
}

QVariant AnalysisLinesModel::data(const QModelIndex &index, int role) const
{
    return QStringListModel::data(index, role == Qt::ToolTipRole ? Qt::DisplayRole : role);
}

void AnalysisLineDelegate::initStyleOption(QStyleOptionViewItem *option,
                                           const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, option, option->widget);
    option->text = FitAnalysisLine(option->text, option->fontMetrics, text.width());
}

} // namespace morvelin
