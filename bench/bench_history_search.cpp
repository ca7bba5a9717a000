// Searches a generated history of 100,000 saved spreads as the search window does while
// the user types, and prints the time per keystroke and the time to read the history in.
#include "catalogue/card_catalogue.h"
#include "history/history_line.h"
#include "history/history_search.h"
#include "median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace morvelin;
using namespace Qt::StringLiterals;

namespace {

// The typed word has nine letters, so the rounds give 15 × 9 = 135 keystroke timings.
constexpr int kLines = 100'000;
constexpr int kRounds = 15;

// The fixed seed 7 makes every run build the same history. Each line gets four words from the
// list, a random deck and three cards from 1 to 78, drawn independently, so a spread may repeat a
// card.
QStringList GenerateHistory()
{
    const QStringList words = {u"werk"_s,     u"liefde"_s,     u"geld"_s,   u"financiën"_s,
                               u"reis"_s,     u"gezondheid"_s, u"vraag"_s,  u"familie"_s,
                               u"toekomst"_s, u"verhuizen"_s,  u"kracht"_s, u"rust"_s};
    const MonthNames months = LocaleMonthNames(QLocale(QLocale::Dutch));
    std::mt19937 random(7);
    QStringList lines;
    lines.reserve(kLines);
    QDate date(2000, 1, 1);
    for (int i = 0; i < kLines; ++i) {
        QString comment;
        for (int w = 0; w < 4; ++w)
            comment += words[static_cast<qsizetype>(random() % std::size_t(words.size()))] + u' ';
        HistoryEntry entry{date.addDays(i / 8),
                           comment.trimmed(),
                           *DeckFromIndex(int(random() % kDeckCount)),
                           {CardNo(int(random() % 78) + 1), CardNo(int(random() % 78) + 1),
                            CardNo(int(random() % 78) + 1)}};
        lines << ComposeHistoryLine(entry, months);
    }
    return lines;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList history = GenerateHistory();

    QElapsedTimer timer;
    timer.start();
    // Building the search reads the whole history in once, so its time is reported apart from the
    // keystrokes.
    const HistorySearch search(history, HistoryDateReader());
    const double indexMs = double(timer.nsecsElapsed()) / 1e6;

    // Typing "financien" letter by letter, then a card filter and a date range with it.
    const QString typed = QStringLiteral("financien");
    std::vector<double> keystrokes;
    qsizetype found = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Each round searches the growing prefix, from "f" through "fi" up to the whole word, as
        // if typed.
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            SearchQuery query{typed.left(n), QStringLiteral("De Kracht"), std::nullopt,
                              QDate(2005, 1, 1), QDate(2020, 12, 31)};
            // Even lengths drop the card filter, so the keystrokes alternate. "fi" searches
            // without the card, and "fin" searches with "De Kracht" again.
            if (n % 2 == 0)
                query.cardName.clear();
            timer.restart();
            // Summing the matches into found and printing it keeps the results in use.
            found += search.find(query).size();
            keystrokes.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("history lines:            %d\n", kLines);
    std::printf("read in once:             %.1f ms\n", indexMs);
    // Both figures come from all 135 timings, mixed with and without the card filter.
    std::printf("search per keystroke:     %.2f ms (median of %zu), worst %.2f ms\n",
                Median(keystrokes), keystrokes.size(),
                *std::max_element(keystrokes.begin(), keystrokes.end()));
    std::printf("(found %lld in all)\n", static_cast<long long>(found));
    return 0;
}
