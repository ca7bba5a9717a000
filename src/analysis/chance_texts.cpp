/*
 * Words and figures for the insight window's chance report, in Dutch with a decimal comma. The
 * per-card sentence, table row and hint share CardSentence and ChanceVerdictText. Each of them
 * puts the too-few text in place of the verdict when the report has too few questions to judge.
 * FlaggedCardSentences and WholeSpreadSentence say in plain words what WholeSpreadFigures and
 * ChanceTable give as numbers. ReadingText shows one history reading for the list behind a card.
 */
#include "analysis/chance_texts.h"

#include "catalogue/card_texts.h"
#include "lists/text_list.h"

#include <algorithm>

namespace morvelin {

namespace {

// Count and word together: Plural(1, "vraag", "vragen") gives "1 vraag", and Plural(0, ...) gives
// "0 vragen".
QString Plural(int count, const QString &one, const QString &more)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : more);
}

// How often fair shuffling gives as much, in words: "42 van de 100", "3 van de 1000".
QString ChanceInWords(double p)
{
    // From 0,01 upwards the chance is given per 100: p = 0,42 gives "42 van de 100", and p = 0,012
    // rounds to "1 van de 100".
    if (p >= 0.01)
        return QStringLiteral("%1 van de 100").arg(std::max(1, qRound(p * 100)));
    // Between 0,001 and 0,01 it is given per 1000: p = 0,0034 gives "3 van de 1000". Anything
    // lower is worded as less than one in 1000.
    if (p >= 0.001)
        return QStringLiteral("%1 van de 1000").arg(qRound(p * 1000));
    return QStringLiteral("minder dan 1 van de 1000");
}

// The one-sided tail towards the side the card lies on.
double CardP(const CardChance &card)
{
    // A card exactly at its expectation counts as lying on the more side and takes pMore.
    return card.observed >= card.expected ? card.pMore : card.pLess;
}

// Stands in for the verdict wherever the report has too few questions to judge.
const QString kTooFew = QStringLiteral("te weinig vragen om te oordelen");

QString CardSentence(int row, const CardChance &card, const QString &verdict)
{
    return QStringLiteral("%1: verwacht %2 (±%3), gekomen %4 — %5")
        .arg(AnalysisCardNames(row), DecimalCommaText(card.expected, 1),
             DecimalCommaText(card.deviation, 1), QString::number(card.observed), verdict);
}

} // namespace

QString DecimalCommaText(double value, int decimals)
{
    // QString::number with 'f' uses a point and no grouping, and only that point becomes a comma,
    // so 1234.5 with one decimal is "1234,5".
    return QString::number(value, 'f', decimals).replace(u'.', u',');
}

QString PValueText(double p)
{
    // A p that vanished in the arithmetic is not zero, only smaller than any shown.
    if (p <= 0)
        return QStringLiteral("< 0,000001");
    // 'g' keeps four significant digits and switches to an exponent for small values. The exponent
    // letter is raised, so 1.234e-07 reads "1,234E-07".
    return QString::number(p, 'g', 4).replace(u'.', u',').replace(u'e', u'E');
}

QString ChanceVerdictText(ChanceVerdict verdict)
{
    switch (verdict) {
    case ChanceVerdict::MoreThanChance:
        return QStringLiteral("vaker dan toeval verklaart");
    case ChanceVerdict::LessThanChance:
        return QStringLiteral("minder vaak dan toeval verklaart");
    case ChanceVerdict::WithinChance:
        // WithinChance, and any value outside the three named, falls through to the last return.
        break;
    }
    return QStringLiteral("binnen toeval");
}

QString CardChanceSentence(int row, const CardChance &card)
{
    return CardSentence(row, card, ChanceVerdictText(card.verdict));
}

QString CardDescription(const ChanceReport &report, int row)
{
    const CardChance &card = report.cards[row];
    return CardSentence(row, card,
                        report.tooFewToJudge ? kTooFew : ChanceVerdictText(card.verdict));
}

QStringList FlaggedCardSentences(const ChanceReport &report)
{
    // Too few questions replaces the whole list with one sentence that names the bound.
    if (report.tooFewToJudge)
        return {QStringLiteral("Te weinig vragen om te oordelen: pas vanaf %1 vragen komt elke "
                               "kaart naar verwachting minstens één keer.")
                    .arg(kFewestQuestionsToJudge)};
    QStringList sentences;
    // Two passes over the cards, more-often first, so the list is grouped by side and keeps
    // analysis order within each side.
    for (const ChanceVerdict side :
         {ChanceVerdict::MoreThanChance, ChanceVerdict::LessThanChance}) {
        for (int row = 1; row <= kAnalysisCards; ++row) {
            if (report.cards[row].verdict == side)
                sentences << CardChanceSentence(row, report.cards[row]);
        }
    }
    // Below the bound a card that comes too seldom cannot be recognised: saying that none
    // does would claim more than the questions can show.
    const bool lessVisible = report.questions >= FewestQuestionsToFlagLess();
    // With nothing flagged, the sentence claims only the sides that could have been seen; below
    // the bound it leaves out 'less often'.
    if (sentences.isEmpty())
        sentences << (lessVisible ? QStringLiteral("Geen enkele kaart komt vaker of minder vaak "
                                                   "dan toeval verklaart.")
                                  : QStringLiteral("Geen enkele kaart komt vaker dan toeval "
                                                   "verklaart."));
    // Below the bound this note is added whether or not card sentences came before it.
    if (!lessVisible)
        sentences << QStringLiteral("Te weinig vragen om een kaart te herkennen die te weinig "
                                    "komt: zelfs een kaart die in geen van de %1 vragen kwam, "
                                    "valt pas vanaf %2 vragen op.")
                         .arg(report.questions)
                         .arg(FewestQuestionsToFlagLess());
    return sentences;
}

QString WholeSpreadSentence(const ChanceReport &report)
{
    // Gives empty text; showReport also hides the label in that case.
    if (report.tooFewToJudge)
        return {};
    // The cards that their own test flags, on either side, decide the closing remark.
    const auto flagged =
        std::count_if(report.cards.begin(), report.cards.end(), [](const CardChance &card) {
            return card.verdict != ChanceVerdict::WithinChance;
        });
    const QString chance = ChanceInWords(report.chiSquareP);
    // Below kChanceLevel the spread as a whole is called beyond chance. If no single card is
    // flagged, the remark says the deviation is spread thinly over many cards.
    if (report.chiSquareP < kChanceLevel) {
        QString sentence = QStringLiteral("Alle kaarten samen: de aantallen lopen verder uiteen "
                                          "dan toeval verklaart; bij eerlijk schudden gebeurt "
                                          "dat maar in %1 gevallen.")
                               .arg(chance);
        if (flagged == 0)
            sentence += QStringLiteral(" Geen kaart valt op zichzelf op: het zit in veel "
                                       "kaarten een beetje.");
        return sentence;
    }
    // One card far off shows little in the sum over all 78: say where it stands out.
    QString sentence = QStringLiteral("Alle kaarten samen: de verdeling als geheel is niet "
                                      "ongewoon; bij eerlijk schudden lopen de aantallen in %1 "
                                      "gevallen even ver of verder uiteen.")
                           .arg(chance);
    // When the whole is not unusual, any flagged cards are pointed to instead, in the singular or
    // the plural. With none flagged, nothing is added.
    if (flagged == 1)
        sentence += QStringLiteral(" Wat opvalt, zit in die ene kaart hierboven, niet in de "
                                   "hele verdeling.");
    else if (flagged > 1)
        sentence += QStringLiteral(" Wat opvalt, zit in de kaarten hierboven, niet in de hele "
                                   "verdeling.");
    return sentence;
}

QString WholeSpreadFigures(const ChanceReport &report)
{
    // A positive p reads "p = 0,0457". A p of zero reads "p < 0,000001" through PValueText(0).
    const QString p = report.chiSquareP > 0 ? QStringLiteral("p = ") + PValueText(report.chiSquareP)
                                            : QStringLiteral("p ") + PValueText(0);
    const QString statistic =
        QStringLiteral("X² = %1 (Pearson, geschaald met 77/75 voor drie verschillende kaarten "
                       "per vraag)")
            .arg(DecimalCommaText(report.chiSquare, 1));
    // The simulation compares with fair histories themselves, not with a chi-square curve.
    if (report.simulated)
        return QStringLiteral("%1, %2, nagebootst met %3 eerlijke geschiedenissen van %4")
            .arg(statistic, p)
            .arg(kChanceSimulations)
            .arg(Plural(report.questions, QStringLiteral("vraag"), QStringLiteral("vragen")));
    // Without simulation the p comes from the chi-square curve, and the text gives its degrees of
    // freedom as 77.
    return QStringLiteral("%1, 77 vrijheidsgraden, %2").arg(statistic, p);
}

QString GroupShareSentence(const GroupShare &group)
{
    // Shares are fractions: 0,312 shows as "31,2 %".
    return QStringLiteral("%1: %2 % (verwacht %3 %)")
        .arg(group.name, DecimalCommaText(100 * group.share, 1),
             DecimalCommaText(100 * group.expectedShare, 1));
}

QString SampleHeading(int questions, int leftOut, std::optional<QStringView> year)
{
    QString heading =
        Plural(questions, QStringLiteral("vraag"), QStringLiteral("vragen")) + QStringLiteral(", ")
        + (year ? QStringLiteral("jaar ") + year->toString() : QStringLiteral("alle jaren"));
    // Only lines of the period whose spread did not read are mentioned; lines outside the year are
    // not counted at all.
    if (leftOut > 0)
        heading += QStringLiteral(" (%1 zonder leesbare kaarten niet meegeteld)")
                       .arg(Plural(leftOut, QStringLiteral("regel"), QStringLiteral("regels")));
    return heading;
}

QString ChanceTable(const ChanceReport &report)
{
    const QChar tab = u'\t';
    QStringList lines{QStringList{QStringLiteral("Kaart"), QStringLiteral("Gekomen"),
                                  QStringLiteral("Verwacht"), QStringLiteral("p"),
                                  QStringLiteral("Oordeel")}
                          .join(tab)};
    for (int row = 1; row <= kAnalysisCards; ++row) {
        const CardChance &card = report.cards[row];
        lines << QStringList{AnalysisCardNames(row), QString::number(card.observed),
                             DecimalCommaText(card.expected, 2), PValueText(CardP(card)),
                             report.tooFewToJudge ? kTooFew : ChanceVerdictText(card.verdict)}
                     .join(tab);
    }
    return JoinLinesCrLf(lines);
}

QString ReadingText(const HistoryReading &reading)
{
    if (!reading.comment)
        return reading.line;
    const QString date =
        reading.date ? reading.date->toString(QStringLiteral("dd-MM-yyyy")) : reading.line.left(9);
    return date + QStringLiteral("  ") + *reading.comment;
}

} // namespace morvelin
