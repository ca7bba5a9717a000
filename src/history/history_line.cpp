/*
 * Builds and takes apart the lines of the history file. CleanComment and CutComment prepare a
 * comment for ComposeHistoryLine, which lays out date, comment and code; ParseHistoryCode reads
 * the code from the last 11 characters, first through the plain-digit path and otherwise field by
 * field, and ReadSavedSpread opens it against the catalogue. SplitHistoryLine and
 * ReplaceHistoryComment cut at the fixed head and tail widths, so a comment edit leaves date and
 * code as they were.
 */
#include "history/history_line.h"

#include "common/decimal_field.h"
#include <optional>

namespace morvelin {

namespace {

bool IsLineBreaking(QChar c)
{
    // Other_Control holds tab, carriage return, line feed and the other C0 and C1 controls; the
    // line and paragraph separators belong to other categories, so they are named here.
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator;
}

// The comment cut to its first 80 characters, never through the middle of a character
// that takes two UTF-16 units.
QString CutComment(const QString &comment)
{
    if (comment.size() <= kMaxCommentLength)
        return comment;
    // If unit 79 is a high surrogate, its low half lies at 80, past the cut: an 81-unit comment
    // with a pair at 79 and 80 is cut to 79 units.
    const int end = comment.at(kMaxCommentLength - 1).isHighSurrogate() ? kMaxCommentLength - 1
                                                                        : kMaxCommentLength;
    return comment.left(end);
}

} // namespace

QString CleanComment(const QString &comment)
{
    QString cleaned;
    cleaned.reserve(comment.size());
    // Set through a run of breaking characters so the run gives one space: "a\r\n\tb" becomes "a
    // b".
    bool inBreak = false;
    for (qsizetype i = 0; i < comment.size(); ++i) {
        const QChar c = comment.at(i);
        if (IsLineBreaking(c)) {
            if (!inBreak)
                cleaned.append(u' ');
            inBreak = true;
            continue;
        }
        inBreak = false;
        // A pair is kept only when the low half follows at once; any other surrogate is a lone
        // half.
        if (c.isHighSurrogate() && i + 1 < comment.size() && comment.at(i + 1).isLowSurrogate()) {
            cleaned.append(c);
            cleaned.append(comment.at(++i));
        } else if (c.isSurrogate()) {
            // Half a pair is no character: no encoding of the file can hold it, and the
            // line would be written with something else in its place.
            cleaned.append(QChar::ReplacementCharacter);
        } else {
            cleaned.append(c);
        }
    }
    return cleaned;
}

QString ComposeHistoryLine(const HistoryEntry &entry, const MonthNames &monthNames)
{
    // Cleaned before cut, so the 80 characters are counted on the comment as it will be written.
    const QString comment = CutComment(CleanComment(entry.comment));
    // An empty comment is written as "..." so the parentheses are never empty.
    return FormatListDate(entry.date, monthNames) + QStringLiteral(" (")
           + (comment.isEmpty() ? QStringLiteral("...") : comment) + QStringLiteral(") [")
           + QString::number(DeckIndex(entry.deck)) + QStringLiteral("] ")
           + TwoDigits(entry.cards[1].number()) + u' ' + TwoDigits(entry.cards[2].number()) + u' '
           + TwoDigits(entry.cards[3].number());
}

Result<HistoryCode> ParseHistoryCode(QStringView line)
{
    // A line shorter than 11 characters gives the whole line, which fails the size check of the
    // plain path and is then read field by field.
    const QStringView code = line.right(kHistoryCodeLength);
    if (const std::optional<HistoryCode> plain = ParsePlainDigitCode(code))
        return *plain;
    // Field k of the code starts at this offset; a short line leaves fields short or empty.
    const auto field = [code](qsizetype offset, qsizetype length) {
        // An offset past the end gives an empty view, left for ParseDecimalField to judge: for the
        // 5-character code "0] 05", card 1 reads "05" and cards 2 and 3 read nothing.
        return offset < code.size() ? code.mid(offset, length) : QStringView();
    };
    HistoryCode parsed;
    const Result<int> deck = ParseDecimalField(field(0, 1));
    if (!deck)
        return deck.failure();
    parsed.deckCode = *deck;
    for (int k = 1; k <= 3; ++k) {
        // Card k starts at 3·k: offsets 3, 6 and 9, two characters each; the deck digit is at 0.
        const Result<int> card = ParseDecimalField(field(3 * k, 2));
        if (!card)
            return card.failure();
        parsed.cards[k] = *card;
    }
    return parsed;
}

Result<SavedSpread> ReadSavedSpread(QStringView line)
{
    const Result<HistoryCode> code = ParseHistoryCode(line);
    if (!code)
        return code.failure();
    if (const std::optional<SavedSpread> spread = OpenHistoryCode(*code))
        return *spread;
    return Failure{QStringLiteral("De code '%1' is niet te openen: kaartnummers lopen van 01 "
                                  "tot 78.")
                       .arg(line.right(kHistoryCodeLength))};
}

std::optional<HistoryLineParts> SplitHistoryLine(QStringView line)
{
    // Head 11 plus tail 14 is 25: a 25-character line has an empty comment, a 24-character one
    // none at all.
    const qsizetype commentLength = line.size() - kHistoryHeadLength - kHistoryTailLength;
    if (commentLength < 0)
        return std::nullopt;
    return HistoryLineParts{line.left(kHistoryHeadLength).toString(),
                            line.mid(kHistoryHeadLength, commentLength).toString(),
                            line.right(kHistoryTailLength).toString()};
}

std::optional<QString> ReplaceHistoryComment(QStringView line, const QString &comment)
{
    const std::optional<HistoryLineParts> parts = SplitHistoryLine(line);
    if (!parts)
        return std::nullopt;
    const QString cleaned = CleanComment(comment);
    // Unlike ComposeHistoryLine this does not cut the comment, so an edited comment may exceed 80
    // characters.
    return parts->head + (cleaned.isEmpty() ? QStringLiteral("...") : cleaned) + parts->tail;
}

} // namespace morvelin
