#pragma once
// @brief Windows-1252, the list files' own encoding, read through a table of its 256
// byte values, line by line as the line breaks are found: a list of a million lines is
// read in one pass over its bytes.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace morvelin {

// The character of every byte. Windows-1252 is Latin-1 but for 0x80..0x9F; the five
// bytes it leaves undefined there read as the control characters of the same number, so
// that every byte survives a read and a write.
char16_t Windows1252Character(uchar byte);

// The text of Windows-1252 bytes.
QString DecodeWindows1252(QByteArrayView bytes);

// The lines of Windows-1252 bytes: CR LF, LF and a lone CR all end a line, and a final
// line break adds no empty line.
QStringList DecodeWindows1252Lines(QByteArrayView bytes);

// The same lines handed to visit one by one and not kept: each view lasts until visit
// returns, so walking a long list holds one line at a time.
void ForEachWindows1252Line(QByteArrayView bytes, const std::function<void(QStringView)> &visit);

} // namespace morvelin
