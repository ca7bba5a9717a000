#pragma once
// @brief Files replaced together, both or neither: every new file is written out whole
// first; then each old file that a later rename could still leave behind is kept aside
// under a second name while the new ones are renamed into place, so that when a rename
// fails the earlier ones are undone and every file is as it was.

#include "common/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace morvelin {

struct NewFile {
    QString path;
    QByteArray bytes;
    // Names the file in a failure's Dutch message.
    QString shownName;
};

// Replaces the files in the order given. lastCheck runs when every new file is complete,
// just before the first rename; when it fails nothing is replaced. A failure says what
// became of each file: unchanged, unless undoing an earlier rename failed too.
Status ReplaceTogether(const QList<NewFile> &files, const std::function<Status()> &lastCheck);

} // namespace morvelin
