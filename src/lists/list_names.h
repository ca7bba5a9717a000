#pragma once
// @brief The names of the files Morvelin keeps in its lists' folder: the diary, the
// Pentagram list, their backups, the folder's lock and what a write leaves for a moment.

#include <QString>

namespace morvelin {

inline const QString kHistoryFileName = QStringLiteral("MorvelLijst.txt");
inline const QString kHistoryBackupName = QStringLiteral("MorvelLijst.bak");

inline const QString kPentagramListName = QStringLiteral("TarPentLijst.txt");
inline const QString kPentagramBackupName = QStringLiteral("TarPentLijst.bak");

// Lies in the lists' folder only while a change is being written, or after a program
// was killed during one.
inline const QString kListLockName = QStringLiteral("Morvelin.lock");
// Beside it, briefly, while a lock left by a killed program is taken over (QLockFile's
// guard against two programs taking it over at once).
inline const QString kListLockGuardName = QStringLiteral("Morvelin.lock.rmlock");

// The complete new file waits under the old one's name with this added, for its one
// rename over the old file; the next write to the same file clears what a killed
// program left there.
inline const QString kNewFileSuffix = QStringLiteral(".morvelin-nieuw");
// While a list and its backup are replaced together, the old file of the first one waits
// under its name with this added, to be put back should the second rename fail. The next
// change of the list clears what a killed program left there.
inline const QString kOldFileSuffix = QStringLiteral(".morvelin-oud");

} // namespace morvelin
