#include "lists/file_attributes.h"

#include "lists/safe_file.h"
#include "lists/system_reason.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace morvelin {

Status TakeAttributes(int descriptor, const QString &model, const QString &shownName)
{
    struct stat old {};
    if (::stat(QFile::encodeName(model).constData(), &old) != 0)
        return Succeeded();
    struct stat made {};
    if (::fstat(descriptor, &made) != 0)
        return SaveFailure(shownName, SystemReason(errno));
    // Before the mode: a change of owner clears the set-ID bits.
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
            (void)::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
    }
    if (::fchmod(descriptor, old.st_mode & 07777) != 0)
        return SaveFailure(shownName, SystemReason(errno));
    return Succeeded();
}

} // namespace morvelin
