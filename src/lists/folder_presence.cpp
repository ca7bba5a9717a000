#include "lists/folder_presence.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace morvelin {

FolderPresence::FolderPresence(const QString &folder)
    : m_descriptor(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // Without waiting: a program that is just ending holds the folder alone for a moment,
    // and what it clears then is its own end, not this one's start. The share is asked
    // for again at this program's end.
    if (m_descriptor >= 0)
        ::flock(m_descriptor, LOCK_SH | LOCK_NB);
}

FolderPresence::~FolderPresence()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool FolderPresence::leaveLast()
{
    if (m_descriptor < 0)
        return false;
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    ::close(m_descriptor);
    m_descriptor = -1;
    return false;
}

} // namespace morvelin
