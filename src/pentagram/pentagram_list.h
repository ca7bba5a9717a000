#pragma once
// @brief The Pentagram list "TarPentLijst.txt" and its backup "TarPentLijst.bak": the
// ways the Pentagram window and its list window read and change them, each a checked
// change of the list file.

#include "common/result.h"
#include "lists/list_names.h"
#include "lists/text_list_store.h"

#include <QString>

#include <optional>

namespace morvelin {

// The list as it stands in its file; nothing while the file does not exist.
Result<std::optional<TextList>> ReadPentagramList(const TextListStore &store);

// Reads the list (a missing file is an empty list), appends the line and writes it back.
// A save writes no backup.
Status AppendPentagramLine(const TextListStore &store, const QString &line);

// Writes the shown list to the backup and the list without the line at row (unchanged
// when row is no line) to the list file, both or neither, and gives the list as that file
// now holds it. When the file no longer holds the shown list (a second Morvelin saved to
// it), nothing is written; a file that is gone is written anew.
Result<TextList> DeletePentagramLine(const TextListStore &store, const TextList &shown, int row);

// What a restore would find: whether there is a backup, the list as it stands (nothing
// while its file does not exist) and how many of its lines the backup does not hold,
// which a restore would drop.
struct PentagramRestore {
    bool backupExists = false;
    std::optional<TextList> list;
    int linesBackupLacks = 0;
};
Result<PentagramRestore> LookBeforeRestore(const TextListStore &store);

// Writes the backup's list to the list file and gives it as that file now holds it;
// nothing, and no change, when there is no backup. The list file must still hold what
// seen found, or nothing is written.
Result<std::optional<TextList>> RestorePentagramList(const TextListStore &store,
                                                     const PentagramRestore &seen);

} // namespace morvelin
