#pragma once
// @brief One saved spread as one line of the history file: the date, the comment in
// parentheses and, in its last 11 characters, the code from which the spread is rebuilt.
//
//     09.dec.26 (Werk en liefde) [0] 05 17 78
//     head: "09.dec.26 ("   comment   tail: ") [0] 05 17 78"   code: "0] 05 17 78"

#include "catalogue/card_catalogue.h"
#include "catalogue/spread_count.h"
#include "common/list_date.h"
#include "common/one_based.h"
#include "common/result.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace morvelin {

inline constexpr int kHistoryCodeLength = 11;
inline constexpr int kHistoryHeadLength = 11;
inline constexpr int kHistoryTailLength = 14;
inline constexpr int kMaxCommentLength = 80;

// What one save writes.
struct HistoryEntry {
    QDate date;
    QString comment;
    DeckId deck = DeckId::RiderWaite;
    ChosenCards cards;
};

// The fields of a line's last 11 characters, as read: the deck code 0..9 and three
// numbers 0..99, not yet checked against the catalogue.
struct HistoryCode {
    int deckCode = 0;
    OneBased<int, 3> cards;
};

// A code checked for opening: a deck of the catalogue and three cards 1..78.
struct SavedSpread {
    DeckId deck = DeckId::RiderWaite;
    ChosenCards cards;
};

struct HistoryLineParts {
    QString head;
    QString comment;
    QString tail;
};

// A comment as it can stand in one line: every run of line breaks, tabs and other
// control characters becomes a single space, and half a surrogate pair the replacement
// character.
QString CleanComment(const QString &comment);

// Date, " (", the cleaned comment cut to 80 characters ("(...)" when empty), ") [",
// the deck digit, "] " and the three cards in two digits ("00" for none).
QString ComposeHistoryLine(const HistoryEntry &entry, const MonthNames &monthNames);

// The four fields of the last 11 characters; a field that is not a decimal number
// gives the conversion error with its text.
Result<HistoryCode> ParseHistoryCode(QStringView line);

namespace detail {
inline int CodeUnit(QChar character)
{
    return character.unicode();
}
inline int CodeUnit(char byte)
{
    return uchar(byte);
}
} // namespace detail

// The fields of a code of 11 characters whose every field is plain digits, the numbers
// ParseHistoryCode gives, read straight away; nothing otherwise, for ParseHistoryCode to
// read with its field rule. The digits are ASCII, so the last 11 bytes of a Windows-1252
// line (a QByteArrayView) read exactly as its last 11 characters (a QStringView). Inline,
// as a count reads millions of codes.
template <typename Code>
std::optional<HistoryCode> ParsePlainDigitCode(Code code)
{
    if (code.size() != kHistoryCodeLength)
        return std::nullopt;
    const auto digit = [code](qsizetype at) { return detail::CodeUnit(code[at]) - int('0'); };
    for (const qsizetype at : {0, 3, 4, 6, 7, 9, 10}) {
        if (digit(at) < 0 || digit(at) > 9)
            return std::nullopt;
    }
    return HistoryCode{
        digit(0), {digit(3) * 10 + digit(4), digit(6) * 10 + digit(7), digit(9) * 10 + digit(10)}};
}

// The code as the main window opens it: deck codes 3..9 of older lists mean Rider
// Waite; nothing when a card is outside 1..78. Inline, as a count opens millions of
// codes: the spread then stays in registers instead of being copied through memory.
inline std::optional<SavedSpread> OpenHistoryCode(const HistoryCode &code)
{
    for (const int number : code.cards) {
        if (!CardNo::FromNumber(number))
            return std::nullopt;
    }
    SavedSpread spread;
    spread.deck = DeckFromIndex(code.deckCode).value_or(DeckId::RiderWaite);
    for (int k = 1; k <= 3; ++k)
        spread.cards[k] = CardNo(code.cards[k]);
    return spread;
}

// The code of the line's last 11 characters, opened: a card outside 1..78 refuses the
// whole code, quoting it.
Result<SavedSpread> ReadSavedSpread(QStringView line);

// Head (11), comment (the rest) and tail (14) of a line of at least 25 characters;
// nothing for a shorter line, which is not in the saved format.
std::optional<HistoryLineParts> SplitHistoryLine(QStringView line);

// The line with a new comment between its unchanged head and tail: the comment cleaned
// but not cut, "..." when empty. Nothing for a line too short to hold head and tail.
std::optional<QString> ReplaceHistoryComment(QStringView line, const QString &comment);

} // namespace morvelin
