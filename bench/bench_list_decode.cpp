// Reads generated history files of 100,000 and 1,000,000 lines and prints how long their
// decoding takes beside merely reading their bytes: Qt's own Windows-1252 decoder (ICU),
// the list's table decoder alone, and the table decoder splitting the lines as it goes,
// which is what reading a list does.

#include "lists/windows1252_decoder.h"
#include "median.h"
#include "sample_history.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace morvelin;

namespace {

constexpr int kRounds = 7;

// Milliseconds of one round; the size of what it made goes to check, so nothing is skipped.
template <typename Work>
double RoundTime(qsizetype &check, Work work)
{
    QElapsedTimer timer;
    timer.start();
    check += work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    std::printf("%9s %9s %9s %9s %9s %9s %11s\n", "lines", "MB", "bytes ms", "ICU ms", "table ms",
                "lines ms", "lines/bytes");
    for (const int size : {100'000, 1'000'000}) {
        const QString path = folder.filePath(QStringLiteral("lijst.txt"));
        QFile written(path);
        if (!written.open(QIODevice::WriteOnly)
            || written.write(EncodeTextList(SampleHistory(size))) < 0)
            return 1;
        written.close();
        std::vector<double> reads, icu, table, lines;
        qsizetype check = 0;
        QByteArray bytes;
        for (int round = 0; round < kRounds; ++round) {
            reads.push_back(RoundTime(check, [&] {
                QFile file(path);
                bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                return bytes.size();
            }));
            icu.push_back(RoundTime(check, [&] {
                QStringDecoder decoder("windows-1252");
                return QString(decoder.decode(bytes)).size();
            }));
            table.push_back(RoundTime(check, [&] { return DecodeWindows1252(bytes).size(); }));
            lines.push_back(RoundTime(check, [&] { return DecodeWindows1252Lines(bytes).size(); }));
        }
        if (check < qsizetype(kRounds) * (3 * bytes.size() + size))
            return 1;
        std::printf("%9d %9.1f %9.1f %9.1f %9.1f %9.1f %11.2f\n", size, double(bytes.size()) / 1e6,
                    Median(reads), Median(icu), Median(table), Median(lines),
                    Median(lines) / Median(reads));
    }
    std::printf("median of %d rounds; bytes: the file read; ICU: Qt's Windows-1252 decoder; "
                "table: the list's decoder; lines: the list's decoder splitting the lines\n",
                kRounds);
    return 0;
}
