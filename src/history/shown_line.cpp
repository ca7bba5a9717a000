/*
 * Cuts long lines for display, and keeps a whole comment whose cut form comes back unedited.
 */
#include "history/shown_line.h"

namespace morvelin {

QString ShownLine(QStringView text)
{
    if (text.size() <= kShownLineLength)
        return text.toString();
    // If the 3000th unit starts a surrogate pair, the cut falls before it: 2999 units plus '…'.
    const qsizetype end =
        text.at(kShownLineLength - 1).isHighSurrogate() ? kShownLineLength - 1 : kShownLineLength;
    return text.left(end).toString() + u'…';
}

QString CommentAfterEdit(const QString &comment, const QString &answer)
{
    if (comment.size() > kShownLineLength && answer == ShownLine(comment))
        return comment;
    return answer;
}

} // namespace morvelin
