#pragma once
// @brief What Morvelin does when started with arguments: export the history of the current
// directory to a file, import a JSON export into it, or tell its usage or its version.
// None of these opens a window or needs a display; an argument the program does not know
// is refused with its usage, never passed on to the windows.

#include <QStringList>

class QTextStream;

namespace morvelin {

// The exit statuses: done; the command failed (a Dutch message says why); the command
// line itself was wrong (the usage follows).
inline constexpr int kCommandDone = 0;
inline constexpr int kCommandFailed = 1;
inline constexpr int kCommandMisused = 2;

// True when the program was started with any argument, all of which are handled here;
// only "-session ID", with which a desktop restores a saved session, starts the windows.
bool IsCommandLine(const QStringList &arguments);

// Runs the command over the lists in folder: what it did goes to output, what went wrong
// to errors, both in Dutch. Gives the exit status.
int RunCommandLine(const QStringList &arguments, const QString &folder, QTextStream &output,
                   QTextStream &errors);

} // namespace morvelin
