#pragma once
// @brief Who owns a list file and who may read it, carried over to the new file that
// replaces it, and to its backup: a diary kept private stays private, and one that root
// (sudo) saved for a user stays that user's.

#include "common/result.h"

#include <QString>

namespace morvelin {

// The file whose owner and mode the new file for path takes: the one it replaces, but for
// a backup its list, when there is one (a backup is its list's copy, and as private).
QString RightsModel(const QString &path);

// Gives the open new file (its descriptor) the owner, group and mode bits of model, the
// set-group-ID bit among them. Nothing to do when model is not there. The owner is kept
// where the system lets it be (root may; a user only gives a file to a group of its own);
// failing the mode, the new file might be read by more than the old one: shownName names
// it in the failure.
Status TakeAttributes(int descriptor, const QString &model, const QString &shownName);

} // namespace morvelin
