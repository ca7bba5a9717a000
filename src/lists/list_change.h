#pragma once
// @brief A checked change of a list file, the one way every change goes: take the
// folder's lock; read the file; check that it still holds what the window showed; let
// the change work out what to write; write the backup and the list both or neither,
// after checking once more, just before the first rename, that no program which does not
// lock (a text editor, a sync tool) changed the file meanwhile; release the lock.

#include "common/result.h"
#include "lists/text_list.h"
#include "lists/text_list_store.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace morvelin {

// The list file as the change found it, under the lock.
struct FoundList {
    bool exists = false;
    QByteArray bytes;

    // Its lines; a missing file holds none.
    Result<TextList> lines(const QString &fileName) const;
};

// One file a change writes, whole.
struct FileWrite {
    QString fileName;
    QByteArray bytes;
};
FileWrite EncodedWrite(const QString &fileName, const TextList &list);

// What the window showed, which the file must still hold for the change to go ahead.
struct ShownList {
    TextList list;
    // A file that is gone holds nothing to lose, so the change may write it anew (the
    // Pentagram list); otherwise it reads as an empty list.
    bool goneMayBeWritten = false;
};

// The files to write, in order: a backup of the list as it was comes before the list, so
// a kill between the two renames leaves the list's old lines in both. Nothing to write
// ends the change without touching a file.
using ChangeStep = std::function<Result<QList<FileWrite>>(const FoundList &found)>;

// The change of the list file listName (which also names it when the lock cannot be had).
// Without shown the change works on whatever the file holds, as a save and an import do.
Status ChangeList(const TextListStore &store, const QString &listName,
                  const std::optional<ShownList> &shown, const ChangeStep &step);

// The found list's bytes with the line added at its end, in the list's encoding.
Result<QByteArray> WithLineAdded(const FoundList &found, const QString &listName,
                                 const QString &line);

// The failure of a change whose file no longer holds what the window showed.
Failure ChangedElsewhere(const QString &listName);

} // namespace morvelin
