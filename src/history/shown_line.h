#pragma once
// @brief A line as the windows show it. A hand-edited or pasted line can run to megabytes;
// laying out all of it froze a window for many seconds at every redraw, while a list row
// shows a few hundred characters at most. So a window draws only the start of such a
// line; every operation (opening, copying, deleting, saving) still takes the whole line.

#include <QString>
#include <QStringView>

namespace morvelin {

// Far more than any row, tool tip or edit box can show, and quick to lay out.
inline constexpr qsizetype kShownLineLength = 3000;

// The text itself when it is no longer than kShownLineLength; otherwise its first
// characters (never half of a pair) followed by "…".
QString ShownLine(QStringView text);

// What an edit of a comment leaves, when the edit box was prefilled with ShownLine of it:
// a cut comment that comes back unchanged stays whole; any other answer replaces it.
QString CommentAfterEdit(const QString &comment, const QString &answer);

} // namespace morvelin
