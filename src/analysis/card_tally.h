#pragma once
// @brief How often each card came up in the saved spreads: every history line is one
// question, and a card counts at most once per question. The decks number their cards
// differently, so a card is counted on its analysis row, found by its name.

#include "catalogue/card_catalogue.h"
#include "common/one_based.h"
#include "common/result.h"
#include "history/history_line.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace morvelin {

class TextListStore;

// The 78 rows of the analysis, numbered 1..78 as its tables are; rows 1..22 are the
// major arcana.
inline constexpr int kAnalysisRowCount = kCardsPerDeck;
inline constexpr int kMajorArcanaRowCount = 22;

struct CardTally {
    // The count of each analysis row.
    OneBased<int, kAnalysisRowCount> counts;
    // How many lines were looked at: all of them, or those of the year asked for.
    int questions = 0;

    int count(int row) const { return counts[row]; }
};

// " 01" .. " 78": how the card of analysis row 1..78 stands in a code of that deck.
QString CardSearchText(DeckId deck, int row);

// The analysis row 1..78 of a card 1..78 of that deck: the inverse of CardSearchText.
int AnalysisRow(DeckId deck, CardNo card);

// Whether the line is one of the questions of that year: every line is when there is
// none; otherwise the line's characters 8 and 9 (fewer on a short line) are the year.
bool InTallyYear(QStringView line, std::optional<QStringView> year);

// One pass over the lines. Without a year every line is a question; with one, only the
// lines whose characters 8 and 9 (fewer on a short line) are that text. A question adds
// 1 to each card its code holds, once however often the code names it, in the deck the
// code opens in (older deck codes 3..9 are Rider Waite); a line whose code does not
// open is a question without cards, since it holds no card that can be told apart from
// the digits of its comment.
CardTally TallyCards(const QStringList &lines, std::optional<QStringView> year = std::nullopt);

// The same pass, a line at a time, for lines that are not kept in a list. The year's text
// must outlive the tallier.
class CardTallier {
public:
    explicit CardTallier(std::optional<QStringView> year = std::nullopt) : m_year(year) {}
    void add(QStringView line);
    // A line of a Windows-1252 list as its bytes, counted exactly as its decoded text
    // would be: every byte is one character there, so only the year's two bytes and the
    // code's last eleven need decoding.
    void addWindows1252(QByteArrayView line);
    const CardTally &tally() const { return m_tally; }

private:
    // A line of that year (or of any, without one) with this code, its last 11 characters.
    void addQuestion(QStringView code);

    std::optional<QStringView> m_year;
    CardTally m_tally;
};

// A count run over a list file of the store: its lines read one at a time and none kept,
// a Windows-1252 list's straight from its bytes.
Status TallyListFile(const TextListStore &store, const QString &fileName, CardTallier &tallier);

} // namespace morvelin
