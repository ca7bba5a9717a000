#pragma once
// @brief Why a file operation failed, in Dutch: the reasons a user meets (a full disk,
// missing rights, a folder in the way...) in words of our own, and the system's text
// only for the rare rest. Every message about a list file gives its reason so.

#include <QString>

namespace morvelin {

// The reason for a system error number.
QString SystemReason(int errorNumber);

// The same for the text Qt gave for one (QFile::errorString(), which holds the system's
// text for the error number, or Qt's English for a few); any other text, a reason of our
// own among them, comes back as it is, without a full stop at its end, as the message
// that takes it ends the sentence itself.
QString SystemReason(const QString &reason);

} // namespace morvelin
