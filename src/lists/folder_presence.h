#pragma once
// @brief That a Morvelin has the lists' folder open, for as long as it runs: a shared
// lock on the folder itself, so no file of ours stands there for it and a killed
// program's share ends with it. At its end a program asks whether it is the last, and
// only the last may delete the backups, which another's "Herstel" may still need.

#include <QString>

namespace morvelin {

class FolderPresence {
public:
    explicit FolderPresence(const QString &folder);
    ~FolderPresence();
    FolderPresence(const FolderPresence &) = delete;
    FolderPresence &operator=(const FolderPresence &) = delete;

    // Ends this program's hold, at its end. True when no other Morvelin has the folder
    // open: the folder is then held by this one alone, without waiting, until this
    // object goes, so a Morvelin starting meanwhile does not count on what it clears.
    // False also where the folder cannot be held so (a network folder may refuse), which
    // keeps the backups rather than risk another's.
    bool leaveLast();

private:
    int m_descriptor = -1;
};

} // namespace morvelin
