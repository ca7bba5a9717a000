#pragma once
// @brief The files Morvelin keeps in its lists' folder, and whether a file written
// elsewhere, an export, would land on one of them: an export must never replace the
// diary, its backup, the Pentagram list, the lock or a new list waiting for its rename.

#include <QString>

#include <optional>

namespace morvelin {

// The program's file that writing to target would replace, or nothing when target is free
// to be written. A target counts as the program's file when the file it reaches (through
// any links, as the write follows them) bears one of the program's names, in any folder
// and in any case, or when it already is one of the program's files in listsFolder under
// another name (a hard link).
std::optional<QString> ProgramFileAt(const QString &listsFolder, const QString &target);

} // namespace morvelin
