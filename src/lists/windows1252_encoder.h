#pragma once
// @brief Windows-1252 written through the inverse of the reading table: every character
// the list files' own encoding holds becomes its byte in one pass, without a converter.

#include <QByteArray>
#include <QStringView>

#include <optional>

namespace morvelin {

// The Windows-1252 bytes of text, every character exactly the byte that reads back as it
// (the five bytes Windows-1252 leaves undefined included); nothing when a character has
// no such byte.
std::optional<QByteArray> EncodeWindows1252(QStringView text);

} // namespace morvelin
