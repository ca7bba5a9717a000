#pragma once
// @brief Reading a file whole, and writing it whole or not at all: the bytes go to a
// temporary file beside it, which replaces the old file only when every byte is written,
// so a crash or a full disk never leaves half a file.

#include "common/result.h"
#include "lists/list_names.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <memory>

namespace morvelin {

// The file a write to path replaces: a link is followed to where it points, so a list
// kept elsewhere through a link stays there.
QString ReplacedFile(const QString &path);

// No list or file to import is read beyond this size: a list of a lifetime of daily
// readings stays far below it, and what lies above is no list.
inline constexpr qint64 kLargestReadFile = qint64(256) * 1024 * 1024;

// "<shownName> kan niet gelezen worden: <reason>."
Failure ReadFailure(const QString &shownName, const QString &reason);

// Every byte of the file, or the read failure with the system's reason. Anything but an
// ordinary file (a pipe, a device) and a file above kLargestReadFile are refused before
// a byte is read, so a read never blocks and never grows without end.
Result<QByteArray> ReadWholeFile(const QString &path, const QString &shownName);

// "<shownName> kan niet bewaard worden: <reason>. Het bestand is niet veranderd."
Failure SaveFailure(const QString &shownName, const QString &reason);

// The bytes written out completely to the temporary file that will replace path; the
// old file is untouched until commitFile. shownName names the file in a failure's
// Dutch message. A prepared file that is never committed is removed with it. Only an
// ordinary file is ever replaced: a folder, pipe or device in its place is refused.
// The new file takes the owner, group and mode of the file it replaces (RightsModel).
Result<std::unique_ptr<QSaveFile>> PrepareFile(const QString &path, const QByteArray &bytes,
                                               const QString &shownName);
Status CommitFile(QSaveFile &file, const QString &shownName);

// Both steps at once.
Status SaveFileAtomically(const QString &path, const QByteArray &bytes, const QString &shownName);

} // namespace morvelin
