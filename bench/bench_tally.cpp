// Tallies generated history files of 10,000, 100,000 and 1,000,000 lines and prints the
// time per line of reading the list (its bytes decoded and split into lines), of the
// tally, and of a whole count run of the analysis, beside that of merely reading the
// file's bytes, the part of a count run that nothing can avoid.
#include "analysis/card_tally.h"
#include "history/history_file.h"
#include "history/history_line.h"
#include "lists/text_list_store.h"
#include "median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace morvelin;
using namespace Qt::StringLiterals;

namespace {

constexpr int kRounds = 7;

const MonthNames kDutchMonths{u"jan."_s, u"feb."_s, u"mrt."_s, u"apr."_s, u"mei"_s,  u"jun."_s,
                              u"jul."_s, u"aug."_s, u"sep."_s, u"okt."_s, u"nov."_s, u"dec."_s};
const QStringList kOwnComments{
    u"Werk en liefde"_s,
    u"Verhuizing naar kamer 12, of toch niet? [2]"_s,
    u"Gesprek met Anna om 10 uur"_s,
    u"Wat brengt het nieuwe jaar 2026 mij"_s,
    u""_s,
    u"Gezondheid van moeder; zie ook [0] van 03.mrt.25"_s,
    u"Reis naar Zuid-Frankrijk in de zomer, samen met de kinderen en de hond (14 dagen)"_s,
    u"Loonsverhoging van \u20AC 120 \u2019s maands?"_s,
};

// Saved spreads as users make them: all three decks over fifteen years, most comments
// the three card names the save proposes, others the user's own words and numbers.
QStringList GeneratedHistory(int size)
{
    QRandomGenerator random(static_cast<quint32>(size));
    QStringList lines;
    lines.reserve(size);
    for (int i = 0; i < size; ++i) {
        HistoryEntry entry;
        entry.date = QDate(2012, 1, 1).addDays(random.bounded(15 * 365));
        entry.deck = *DeckFromIndex(random.bounded(kDeckCount));
        for (CardNo &card : entry.cards)
            card = CardNo(random.bounded(1, kCardsPerDeck + 1));
        entry.comment = random.bounded(3) != 0 ? CardName(entry.deck, entry.cards[1]) + u','
                                                     + CardName(entry.deck, entry.cards[2]) + u','
                                                     + CardName(entry.deck, entry.cards[3])
                                               : kOwnComments[random.bounded(kOwnComments.size())];
        lines << ComposeHistoryLine(entry, kDutchMonths);
    }
    return lines;
}

// Nanoseconds per line of one round.
template <typename Work>
double RoundTime(int lines, Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / double(lines);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    const TextListStore store(folder.path());
    std::printf("%9s %9s %9s %9s %9s %9s %11s %9s\n", "lines", "bytes ns", "read ns", "tally ns",
                "year ns", "count ns", "count/bytes", "count ms");
    for (const int size : {10'000, 100'000, 1'000'000}) {
        const Result<ListLock> lock = store.lock(kHistoryFileName);
        if (!lock || !store.write(*lock, kHistoryFileName, TextList{GeneratedHistory(size)})) {
            std::printf("the history of %d lines could not be written\n", size);
            return 1;
        }
        std::vector<double> byteReads;
        std::vector<double> reads;
        std::vector<double> tallies;
        std::vector<double> years;
        std::vector<double> counts;
        int questions = 0;
        for (int round = 0; round < kRounds; ++round) {
            byteReads.push_back(RoundTime(size, [&] {
                QFile file(store.path(kHistoryFileName));
                questions -= file.open(QIODevice::ReadOnly) && file.readAll().isEmpty();
            }));
            // Beside the plain read, both while no list is held: what a count run of the analysis
            // does: the file walked and tallied line by line.
            counts.push_back(RoundTime(size, [&] {
                CardTallier tallier;
                questions -= !store.readLines(kHistoryFileName,
                                              [&tallier](QStringView line) { tallier.add(line); });
                questions += tallier.tally().questions;
            }));
            QStringList lines;
            reads.push_back(RoundTime(size, [&] { lines = store.read(kHistoryFileName)->lines; }));
            tallies.push_back(RoundTime(size, [&] { questions += TallyCards(lines).questions; }));
            years.push_back(
                RoundTime(size, [&] { questions += TallyCards(lines, u"26").questions; }));
        }
        if (questions < 2 * kRounds * size) {
            std::printf("the tally missed lines\n");
            return 1;
        }
        const double bytes = Median(byteReads);
        const double count = Median(counts);
        std::printf("%9d %9.1f %9.1f %9.1f %9.1f %9.1f %11.2f %9.1f\n", size, bytes, Median(reads),
                    Median(tallies), Median(years), count, count / bytes, count * size / 1e6);
    }
    std::printf("ns per line, median of %d rounds; bytes: the file's bytes read, nothing more; "
                "read: the list read, decoded and split into lines, as the history window reads "
                "it; tally: all years of those lines; year: one year's; count: a count run, the "
                "file read and tallied line by line (target: at most 5 x the bytes at 1,000,000 "
                "lines)\n",
                kRounds);
    return 0;
}
