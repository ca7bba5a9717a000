#pragma once
// @brief The program's list files in one folder, read whole and written whole. A write
// goes to a temporary file that replaces the old one only when it is complete, so a
// crash or a full disk never leaves half a list; every failure names the file and the
// system's reason in Dutch.

#include "common/result.h"
#include "lists/list_lock.h"
#include "lists/text_list.h"

#include <QList>
#include <QString>

namespace morvelin {

// One list for one file of the store.
struct ListWrite {
    QString fileName;
    TextList list;
};

class TextListStore {
public:
    // The folder the lists lie in: the current directory in the program, a temporary
    // folder in the tests.
    // A change that finds the folder's lock taken waits through waiting: the program's
    // dialogs service, which keeps the windows painting; a program without windows sleeps.
    explicit TextListStore(QString folder, Waiting &waiting = SleepingWait());

    const QString &folder() const { return m_folder; }
    QString path(const QString &fileName) const;

    bool exists(const QString &fileName) const;
    Result<TextList> read(const QString &fileName) const;
    // Hands the lines that read would give to visit one by one, holding one at a time.
    Status readLines(const QString &fileName, const std::function<void(QStringView)> &visit) const;
    // The same, a Windows-1252 list's lines handed to visitWindows1252 as their bytes.
    Status readLines(const QString &fileName, const std::function<void(QStringView)> &visit,
                     const std::function<void(QByteArrayView)> &visitWindows1252) const;

    // A change reads, changes and writes while it holds the folder's lock, so writing
    // asks for it: no change can forget it. listName names the list in the message when
    // the lock cannot be had.
    Result<ListLock> lock(const QString &listName) const;
    Status write(const ListLock &lock, const QString &fileName, const TextList &list) const;
    // Writes every list or none: each goes to a complete temporary file first, and only
    // when all of them are written do they replace their files, in the order given, each
    // undone when a later one fails. A list and its backup thus never part over a full
    // disk or an unwritable file.
    Status writeAll(const ListLock &lock, const QList<ListWrite> &writes) const;
    // Removing a file that is not there succeeds.
    Status remove(const QString &fileName) const;

private:
    Result<QByteArray> readBytes(const QString &fileName) const;

    QString m_folder;
    Waiting *m_waiting;
};

} // namespace morvelin
