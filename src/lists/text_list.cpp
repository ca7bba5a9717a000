#include "lists/text_list.h"

#include "lists/windows1252_decoder.h"
#include "lists/windows1252_encoder.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace morvelin {

namespace {

// The encodings other than Windows-1252, each with the byte-order mark it begins with,
// none for UTF-16 that came without one.
struct Unicode {
    TextEncoding encoding;
    QByteArrayView bom;
    QStringConverter::Encoding converter;
};

const Unicode kUnicodeEncodings[] = {
    {TextEncoding::Utf8Bom, "\xEF\xBB\xBF", QStringConverter::Utf8},
    {TextEncoding::Utf16LeBom, "\xFF\xFE", QStringConverter::Utf16LE},
    {TextEncoding::Utf16BeBom, "\xFE\xFF", QStringConverter::Utf16BE},
    {TextEncoding::Utf16Le, {}, QStringConverter::Utf16LE},
    {TextEncoding::Utf16Be, {}, QStringConverter::Utf16BE},
};

const Unicode *FindUnicode(TextEncoding encoding)
{
    for (const Unicode &unicode : kUnicodeEncodings) {
        if (unicode.encoding == encoding)
            return &unicode;
    }
    return nullptr;
}

// UTF-16 without a mark: a list's dates, codes and line breaks are Latin characters, whose
// second byte (little-endian) or first byte (big-endian) is zero, so a good share of the
// characters show a zero there, hardly any the other way round, and a CR LF stands as
// two whole characters. Random bytes and Windows-1252 text, NULs and all, come nowhere
// near that, and a Windows-1252 list as written here never holds a CR without its LF
// right after it, so what is written as Windows-1252 is always read back so. The start
// of the file decides, so a long list is not walked twice.
std::optional<TextEncoding> UnmarkedUtf16(QByteArrayView bytes)
{
    constexpr qsizetype kLookedAt = 64 * 1024;
    const qsizetype pairs = std::min(bytes.size(), kLookedAt) / 2;
    const auto pair = [bytes](qsizetype i) {
        return std::pair<char, char>(bytes[2 * i], bytes[2 * i + 1]);
    };
    qsizetype zeroFirst = 0;
    qsizetype zeroSecond = 0;
    bool crLfFirst = false;
    bool crLfSecond = false;
    for (qsizetype i = 0; i < pairs; ++i) {
        const auto [first, second] = pair(i);
        zeroFirst += first == 0;
        zeroSecond += second == 0;
        if (i + 1 < pairs) {
            crLfFirst |= pair(i) == std::pair<char, char>('\r', 0)
                         && pair(i + 1) == std::pair<char, char>('\n', 0);
            crLfSecond |= pair(i) == std::pair<char, char>(0, '\r')
                          && pair(i + 1) == std::pair<char, char>(0, '\n');
        }
    }
    const auto many = [pairs](qsizetype zeros) { return zeros * 4 >= pairs; };
    const auto hardly = [pairs](qsizetype zeros) { return zeros * 16 <= pairs; };
    if (crLfFirst && many(zeroSecond) && hardly(zeroFirst))
        return TextEncoding::Utf16Le;
    if (crLfSecond && many(zeroFirst) && hardly(zeroSecond))
        return TextEncoding::Utf16Be;
    return std::nullopt;
}

// CR LF, LF and a lone CR all end a line; a final line break adds no empty line. The line
// ends are found by Qt's searches, which look at many characters at once.
QStringList SplitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    // The next CR and the next LF from start on; -1 when there is none.
    qsizetype nextCr = text.indexOf(u'\r');
    qsizetype nextLf = text.indexOf(u'\n');
    while (nextCr != -1 || nextLf != -1) {
        const qsizetype end = nextCr == -1   ? nextLf
                              : nextLf == -1 ? nextCr
                                             : std::min(nextCr, nextLf);
        lines.append(text.sliced(start, end - start).toString());
        start = end + (end == nextCr && end + 1 == nextLf ? 2 : 1);
        if (nextCr != -1 && nextCr < start)
            nextCr = text.indexOf(u'\r', start);
        if (nextLf != -1 && nextLf < start)
            nextLf = text.indexOf(u'\n', start);
    }
    if (start < text.size())
        lines.append(text.sliced(start).toString());
    return lines;
}

// As the list's encoding writes them: no lone CR or LF, and a line break after the last
// line. Counted without a branch, as above.
bool EndsEveryLineWithCrLf(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return true;
    if (!bytes.endsWith("\r\n") || bytes.front() == '\n')
        return false;
    // A CR without an LF after it, or an LF without a CR before it.
    qsizetype lone = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        lone += (bytes[i] == '\r') != (bytes[i + 1] == '\n');
    return lone == 0;
}

QByteArray EncodeUnicode(const Unicode &unicode, const QString &text)
{
    QStringEncoder encoder(unicode.converter);
    return unicode.bom.toByteArray() + encoder.encode(text);
}

} // namespace

QString JoinLinesCrLf(const QStringList &lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString &line : lines) {
        text.append(line);
        text.append(QLatin1String("\r\n"));
    }
    return text;
}

TextEncoding DetectTextEncoding(QByteArrayView bytes)
{
    for (const Unicode &unicode : kUnicodeEncodings) {
        if (!unicode.bom.isEmpty() && bytes.startsWith(unicode.bom))
            return unicode.encoding;
    }
    return UnmarkedUtf16(bytes).value_or(TextEncoding::Windows1252);
}

Result<TextList> DecodeTextList(const QByteArray &bytes)
{
    const TextEncoding encoding = DetectTextEncoding(bytes);
    const Unicode *unicode = FindUnicode(encoding);
    if (!unicode)
        return TextList{DecodeWindows1252Lines(bytes), TextEncoding::Windows1252};
    const QByteArrayView body = QByteArrayView(bytes).sliced(unicode->bom.size());
    const bool utf16 = unicode->converter != QStringConverter::Utf8;
    // The mark is already taken off; a second one is the text's own first character,
    // which the decoder would otherwise drop.
    QStringDecoder decoder(unicode->converter, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(body);
    // An odd byte count leaves half a UTF-16 unit that the decoder keeps to itself.
    if (decoder.hasError() || (utf16 && body.size() % 2 != 0))
        return Failure{utf16 ? QStringLiteral("de tekst is geen geldige UTF-16")
                             : QStringLiteral("de tekst is geen geldige UTF-8")};
    return TextList{SplitLines(text), encoding};
}

namespace {

// A list in a Unicode encoding is seldom long: it is read whole as ever. Nothing for a
// Windows-1252 list.
std::optional<Status> ForEachUnicodeLine(const QByteArray &bytes,
                                         const std::function<void(QStringView)> &visit)
{
    if (DetectTextEncoding(bytes) == TextEncoding::Windows1252)
        return std::nullopt;
    const Result<TextList> list = DecodeTextList(bytes);
    if (!list)
        return list.failure();
    for (const QString &line : list->lines)
        visit(line);
    return Succeeded();
}

} // namespace

Status ForEachTextListLine(const QByteArray &bytes, const std::function<void(QStringView)> &visit)
{
    if (std::optional<Status> unicode = ForEachUnicodeLine(bytes, visit))
        return *std::move(unicode);
    ForEachWindows1252Line(bytes, visit);
    return Succeeded();
}

Status ForEachTextListLine(const QByteArray &bytes, const std::function<void(QStringView)> &visit,
                           const std::function<void(QByteArrayView)> &visitWindows1252)
{
    if (std::optional<Status> unicode = ForEachUnicodeLine(bytes, visit))
        return *std::move(unicode);
    ForEachWindows1252LineBytes(bytes, visitWindows1252);
    return Succeeded();
}

QByteArray EncodeTextList(const TextList &list)
{
    const QString text = JoinLinesCrLf(list.lines);
    if (const Unicode *unicode = FindUnicode(list.encoding))
        return EncodeUnicode(*unicode, text);
    if (std::optional<QByteArray> bytes = EncodeWindows1252(text))
        return *std::move(bytes);
    return EncodeUnicode(*FindUnicode(TextEncoding::Utf8Bom), text);
}

std::optional<QByteArray> AppendLineToBytes(const QByteArray &bytes, const QString &line)
{
    if (DetectTextEncoding(bytes) != TextEncoding::Windows1252 || !EndsEveryLineWithCrLf(bytes))
        return std::nullopt;
    std::optional<QByteArray> encoded = EncodeWindows1252(line);
    if (!encoded)
        return std::nullopt;
    QByteArray appended;
    appended.reserve(bytes.size() + encoded->size() + 2);
    return appended.append(bytes).append(*encoded).append("\r\n");
}

} // namespace morvelin
