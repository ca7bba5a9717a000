#pragma once
// @brief What becomes of a backup when the program ends. It is deleted, as the lists'
// folder then holds only the lists; but one that still holds lines its list no longer
// holds (after "Wis Lijst", a deletion, an edit) is the only copy of them, and goes to
// the desktop's trash instead, where the user can still find it.

#include <QString>

namespace morvelin {

class TextListStore;

enum class BackupFate { NotThere, Deleted, Trashed, Kept };

// Where there is no trash, the backup is deleted all the same; one that can be neither
// trashed nor deleted is kept.
BackupFate DisposeOfBackup(const TextListStore &store, const QString &backupName,
                           const QString &listName);

// The end of the last Morvelin in the folder: both backups disposed of so, under the
// folder's lock, which also clears a lock and its take-over guards that a killed program
// left. A folder whose lock another program holds (an import from the command line) is
// left as it is.
void EndOfProgramCleanUp(const TextListStore &store);

} // namespace morvelin
