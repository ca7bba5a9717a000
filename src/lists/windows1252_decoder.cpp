#include "lists/windows1252_decoder.h"

#include <QVarLengthArray>

#include <array>
#include <cstring>

namespace morvelin {

namespace {

// 0x80..0x9F, where Windows-1252 differs from Latin-1.
constexpr char16_t kHighControls[32] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr std::array<char16_t, 256> BuildTable()
{
    std::array<char16_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = static_cast<char16_t>(byte);
    for (std::size_t i = 0; i < std::size(kHighControls); ++i)
        table[0x80 + i] = kHighControls[i];
    return table;
}

constexpr std::array<char16_t, 256> kTable = BuildTable();

void DecodeInto(const uchar *begin, const uchar *end, char16_t *out)
{
    const qsizetype size = end - begin;
    // The table gives every byte outside 0x80..0x9F as itself: the bytes are widened and
    // those are counted, both without a branch, so the compiler handles many bytes at
    // once. Only a stretch that holds any of them goes through the table byte by byte.
    unsigned high = 0;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = begin[i];
        high |= unsigned(begin[i] - 0x80u < 0x20u);
    }
    if (high == 0)
        return;
    for (qsizetype i = 0; i < size; ++i)
        out[i] = kTable[begin[i]];
}

QString Decode(const uchar *begin, const uchar *end)
{
    QString text(end - begin, Qt::Uninitialized);
    DecodeInto(begin, end, reinterpret_cast<char16_t *>(text.data()));
    return text;
}

// The first such byte from begin on; end when there is none.
const uchar *Find(const uchar *begin, const uchar *end, uchar byte)
{
    const void *found = std::memchr(begin, byte, std::size_t(end - begin));
    return found ? static_cast<const uchar *>(found) : end;
}

// Hands the bytes of every line to onLine. The next CR and the next LF are looked for
// with memchr, which looks at many bytes at once, and only once they lie behind: a file
// of CRs alone or LFs alone is not searched again for the other at every line.
template <typename OnLine>
void SplitLines(QByteArrayView bytes, OnLine onLine)
{
    // An empty list may have no bytes at all to point at, which memchr must not be given.
    if (bytes.isEmpty())
        return;
    const auto *start = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = start + bytes.size();
    const uchar *nextCr = Find(start, end, '\r');
    const uchar *nextLf = Find(start, end, '\n');
    while (start != end) {
        const uchar *lineEnd = std::min(nextCr, nextLf);
        onLine(start, lineEnd);
        if (lineEnd == end)
            return;
        const bool crLf = *lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n';
        start = lineEnd + (crLf ? 2 : 1);
        if (nextCr < start)
            nextCr = Find(start, end, '\r');
        if (nextLf < start)
            nextLf = Find(start, end, '\n');
    }
}

} // namespace

char16_t Windows1252Character(uchar byte)
{
    return kTable[byte];
}

QString DecodeWindows1252(QByteArrayView bytes)
{
    const auto *begin = reinterpret_cast<const uchar *>(bytes.data());
    return Decode(begin, begin + bytes.size());
}

QStringList DecodeWindows1252Lines(QByteArrayView bytes)
{
    QStringList lines;
    SplitLines(bytes, [&lines](const uchar *begin, const uchar *end) {
        lines.append(Decode(begin, end));
    });
    return lines;
}

void ForEachWindows1252Line(QByteArrayView bytes, const std::function<void(QStringView)> &visit)
{
    // One buffer for every line: it grows to the longest and is never given back meanwhile.
    QVarLengthArray<char16_t, 256> line;
    SplitLines(bytes, [&](const uchar *begin, const uchar *end) {
        line.resize(end - begin);
        DecodeInto(begin, end, line.data());
        visit(QStringView(line.data(), line.size()));
    });
}

} // namespace morvelin
