// Where the chart puts the names of the marked cards.

#include "analysis/card_chart.h"

#include "catalogue/card_texts.h"

#include <QFontMetrics>

#include <algorithm>

namespace morvelin {

namespace {

bool Overlaps(const QList<CardChart::Mark> &marks, const QRect &place)
{
    return std::any_of(marks.begin(), marks.end(), [&place](const CardChart::Mark &mark) {
        return mark.place.intersects(place);
    });
}

} // namespace

// A name first stands over every bar and over the band beneath it, so that it hides no
// count; one that would cover a name before it moves up a line. Where that would leave
// the bars' area, the name takes the first free line from the top down instead.
QList<CardChart::Mark> CardChart::marks() const
{
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const QRect plot = plotArea();
    const CardChance &any = m_report.cards[1];
    const int bandTop = yOf(any.expected + 2 * any.deviation);
    const auto fits = [&plot](const QRect &place) { return plot.contains(place); };
    QList<Mark> marks;
    for (int row = 1; row <= kAnalysisCards; ++row) {
        const ChanceVerdict verdict = m_report.cards[row].verdict;
        if (verdict == ChanceVerdict::WithinChance)
            continue;
        const QString text =
            (verdict == ChanceVerdict::MoreThanChance ? QStringLiteral("▲ ") : QStringLiteral("▼ "))
            + AnalysisCardNames(row);
        const QRect bar = barRect(row);
        QRect place(0, 0, metrics.horizontalAdvance(text) + 4, line);
        if (place.width() > plot.width())
            continue;
        place.moveLeft(std::clamp(bar.center().x() - place.width() / 2, plot.left(),
                                  plot.right() + 1 - place.width()));
        int bottom = bandTop;
        for (int other = std::max(1, rowAt({place.left(), plot.top()})); other <= kAnalysisCards;
             ++other) {
            const QRect otherBar = barRect(other);
            if (otherBar.left() > place.right())
                break;
            bottom = std::min(bottom, otherBar.top());
        }
        place.moveBottom(bottom - 3);
        while (Overlaps(marks, place) && place.top() - line >= plot.top())
            place.translate(0, -line);
        if (Overlaps(marks, place) || !fits(place)) {
            place.moveTop(plot.top());
            while (Overlaps(marks, place) && fits(place))
                place.translate(0, line);
        }
        if (!Overlaps(marks, place) && fits(place))
            marks.push_back({row, text, place});
    }
    return marks;
}

} // namespace morvelin
