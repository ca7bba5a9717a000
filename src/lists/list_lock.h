#pragma once
// @brief The list files of one folder held for one change. Every change reads a list,
// changes it and writes it back whole; two Morvelins saving into the same folder at once
// would each write their own list over the other's new line. The lock makes the second
// wait until the first has written, and a lock left by a program that was killed is
// taken over.

#include "common/result.h"
#include "common/waiting.h"
#include "lists/list_names.h"

#include <QString>

#include <memory>

class QLockFile;

namespace morvelin {

class ListLock {
public:
    // Waits a few seconds for another program's change to end, through waiting, which
    // may show it and let the user give up. listName names the list in the Dutch
    // message when the lock cannot be had; nothing may be written then.
    static Result<ListLock> Take(const QString &folder, const QString &listName,
                                 Waiting &waiting = SleepingWait());

    ListLock(ListLock &&) noexcept;
    ListLock &operator=(ListLock &&) noexcept;
    ~ListLock();

    const QString &folder() const { return m_folder; }

private:
    ListLock(QString folder, std::unique_ptr<QLockFile> file);

    QString m_folder;
    std::unique_ptr<QLockFile> m_file;
};

} // namespace morvelin
