/*
 * Shows the history lines in a QListView over HistoryLinesModel, which holds every line whole and
 * gives ShownLine of it for display. ExtentDelegate gives every row the same fixed width, and
 * uniform item sizes let the view measure rows once. The cursor and selection methods work through
 * the model's row indexes and the view's selection model.
 */
#include "history/history_list_view.h"

#include "history/shown_line.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <algorithm>

namespace morvelin {

namespace {

// Every row as wide as the list's horizontal extent.
class ExtentDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Width fixed at kHorizontalExtent, height as the style gives it for the text.
        return {HistoryListView::kHorizontalExtent,
                QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

} // namespace

// The lines whole; what a row shows (the display role) is ShownLine of its line.
class HistoryLinesModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(const QStringList &lines)
    {
        // A reset drops the view's current index and selection, as setLines promises.
        beginResetModel();
        m_lines = lines;
        endResetModel();
    }
    const QString &line(int row) const { return m_lines.at(row); }
    void setLine(int row, const QString &line)
    {
        m_lines[row] = line;
        // Only the display role of one row changes, so the view keeps its cursor, selection and
        // scroll.
        emit dataChanged(index(row), index(row), {Qt::DisplayRole});
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat list: a valid parent has no children.
        return parent.isValid() ? 0 : int(m_lines.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // An invalid or out-of-range index, or any role other than display, gives an empty value.
        if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        return ShownLine(m_lines.at(index.row()));
    }

private:
    QStringList m_lines;
};

HistoryListView::HistoryListView(QWidget *parent)
    : QListView(parent), m_model(new HistoryLinesModel(this))
{
    setModel(m_model);
    setItemDelegate(new ExtentDelegate(this));
    // Rows are measured from one row only, which holds as every row has the same width and height.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lines change only through setLine and setLines, never by typing in the list.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Without eliding, a line wider than the row is cut at the edge, not ended with an ellipsis.
    setTextElideMode(Qt::ElideNone);
}

void HistoryListView::setLines(const QStringList &lines)
{
    m_model->setLines(lines);
}

int HistoryListView::count() const
{
    return m_model->rowCount();
}

QString HistoryListView::line(int row) const
{
    // Out-of-range rows, -1 included, give an empty string.
    return row >= 0 && row < count() ? m_model->line(row) : QString();
}

void HistoryListView::setLine(int row, const QString &line)
{
    m_model->setLine(row, line);
}

int HistoryListView::cursorRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void HistoryListView::setCursorRow(int row)
{
    // An index for -1 or past the end is invalid, so setCursorRow(-1), or moveCursorToLastLine on
    // an empty list, clears the cursor without scrolling.
    const QModelIndex index = m_model->index(row);
    // NoUpdate moves the current index without touching the selection.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (index.isValid())
        scrollTo(index);
}

void HistoryListView::moveCursorToLastLine()
{
    setCursorRow(count() - 1);
}

void HistoryListView::selectRow(int row)
{
    selectionModel()->select(m_model->index(row), QItemSelectionModel::Select);
}

bool HistoryListView::hasSelection() const
{
    return selectionModel()->hasSelection();
}

QList<int> HistoryListView::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    // Sorted because selectedIndexes follows the order of selecting, not of the list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace morvelin
