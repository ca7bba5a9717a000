#include "lists/windows1252_encoder.h"

#include "lists/windows1252_decoder.h"

#include <QString>

#include <algorithm>
#include <array>

namespace morvelin {

namespace {

// Windows-1252 and Latin-1 agree on every character but those of 0x80..0x9F. Text
// without them goes through Qt's own Latin-1 conversion, which looks at many characters
// at once. The check counts without a branch, so the compiler does the same.
bool IsLatin1Alike(QStringView text)
{
    qsizetype others = 0;
    for (const QChar c : text) {
        const char16_t value = c.unicode();
        others += (value >= 0x80) & ((value < 0xA0) | (value > 0xFF));
    }
    return others == 0;
}

struct HighByte {
    char16_t character;
    uchar byte;
};

// The characters that the bytes 0x80..0x9F read as, sorted to be looked up: taken from
// the reading table, so reading and writing cannot disagree.
std::array<HighByte, 32> SortedHighBytes()
{
    std::array<HighByte, 32> high{};
    for (std::size_t i = 0; i < high.size(); ++i) {
        const auto byte = static_cast<uchar>(0x80 + i);
        high[i] = {Windows1252Character(byte), byte};
    }
    std::sort(high.begin(), high.end(),
              [](HighByte a, HighByte b) { return a.character < b.character; });
    return high;
}

std::optional<uchar> ByteOf(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<uchar>(character);
    static const std::array<HighByte, 32> kHigh = SortedHighBytes();
    const auto found =
        std::lower_bound(kHigh.begin(), kHigh.end(), character,
                         [](HighByte high, char16_t wanted) { return high.character < wanted; });
    if (found == kHigh.end() || found->character != character)
        return std::nullopt;
    return found->byte;
}

} // namespace

std::optional<QByteArray> EncodeWindows1252(QStringView text)
{
    if (IsLatin1Alike(text))
        return text.toLatin1();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<uchar> byte = ByteOf(text[i].unicode());
        if (!byte)
            return std::nullopt;
        bytes[i] = static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace morvelin
