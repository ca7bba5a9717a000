/*
 * Reads one history line into its date, comment and spread, and sums a reading up on one line.
 * ReadHistoryLine fills the three parts independently, so a line may yield any mix of them, and
 * ReadingSummary falls back to the raw line only when none was read.
 */
#include "history/history_reading.h"

#include "history/shown_line.h"

#include <QLocale>

namespace morvelin {

HistoryReading ReadHistoryLine(const QString &line, const ListDateReader &dates)
{
    HistoryReading reading{line, dates.read(line), std::nullopt, std::nullopt};
    // The comment counts only when head ends in "(" and tail starts with ")", the parentheses
    // where a save puts them.
    if (const std::optional<HistoryLineParts> parts = SplitHistoryLine(line);
        parts && parts->head.endsWith(u'(') && parts->tail.startsWith(u')'))
        reading.comment = parts->comment;
    if (const Result<SavedSpread> spread = ReadSavedSpread(line))
        reading.spread = *spread;
    return reading;
}

QString ReadingSummary(const HistoryReading &reading)
{
    if (!reading.date && !reading.comment && !reading.spread)
        return ShownLine(reading.line);
    QString cards = QStringLiteral("geen kaarten te lezen");
    if (const auto &spread = reading.spread) {
        QStringList names;
        for (const CardNo card : spread->cards)
            names << CardName(spread->deck, card);
        cards =
            QStringLiteral("%1 (%2)").arg(names.join(QStringLiteral(", ")), DeckName(spread->deck));
    }
    // A missing date or spread gets its own Dutch placeholder; a missing comment shows the whole
    // line instead.
    return QStringLiteral("%1   %2   \u2014   %3")
        .arg(reading.date ? reading.date->toString(QStringLiteral("dd-MM-yyyy"))
                          : QStringLiteral("(geen datum)"),
             ShownLine(reading.comment ? *reading.comment : reading.line), cards);
}

ListDateReader HistoryDateReader()
{
    // The user's locale comes first, then Dutch, then the C locale.
    const MonthNames names[] = {LocaleMonthNames(QLocale()),
                                LocaleMonthNames(QLocale(QLocale::Dutch, QLocale::Netherlands)),
                                LocaleMonthNames(QLocale::c())};
    return ListDateReader(names);
}

} // namespace morvelin
