/*
 * Decides whether the program's arguments form a command, and runs it with no window: help,
 * version, export of the history file to a chosen format, or import of a JSON export.
 * RunCommandLine matches the first argument together with the count of the rest, then hands export
 * and import to helpers that work over a TextListStore of the given folder. Those helpers turn a
 * failing Status or Result into a message on errors. Each path gives one of the three exit
 * statuses, and a wrong command line also prints the usage.
 */
#include "app/command_line.h"

#include "history/history_file.h"
#include "history/history_transfer.h"

#include <QDateTime>
#include <QDir>
#include <QTextStream>

namespace morvelin {

namespace {

const QString kUsage = QStringLiteral(
    "Gebruik: morvelin [OPTIE]\n"
    "Zonder optie opent Morvelin zijn vensters, met de lijsten van de huidige map.\n"
    "\n"
    "  --export csv|csv-excel|json BESTAND\n"
    "                    schrijf de geschiedenis (MorvelLijst.txt) naar BESTAND\n"
    "  --import BESTAND  voeg de lezingen van een JSON-export toe aan MorvelLijst.txt,\n"
    "                    dat gemaakt wordt als het er nog niet is\n"
    "  -h, --help        toon deze uitleg\n"
    "  --version         toon de versie\n"
    "\n"
    "Een dagboek naar een andere computer: 'morvelin --export json dagboek.json' op de\n"
    "oude, 'morvelin --import dagboek.json' in de map van de lijsten op de nieuwe.\n"
    "Meer in 'man morvelin'.\n");

// The message ends the line and flushes; the usage is left out, since the command line itself was
// right.
int Fail(QTextStream &errors, const QString &message)
{
    errors << QStringLiteral("morvelin: ") << message << Qt::endl;
    return kCommandFailed;
}

// The message, a blank line, then the whole usage, flushed.
int Misused(QTextStream &errors, const QString &message)
{
    errors << QStringLiteral("morvelin: ") << message << QStringLiteral("\n\n") << kUsage
           << Qt::flush;
    return kCommandMisused;
}

// arguments is ["--export", format, file]; RunCommandLine calls this only when exactly two follow.
// An unknown format counts as a failed command (status 1), not a misused one.
int Export(const QStringList &arguments, const QString &folder, QTextStream &errors)
{
    const std::optional<ExportFormat> format = ParseExportFormat(arguments[1]);
    if (!format)
        return Fail(errors, QStringLiteral("onbekende vorm \"%1\"; gebruik: morvelin --export "
                                           "csv|csv-excel|json BESTAND")
                                .arg(arguments[1]));
    // A relative name such as "out.csv" becomes folder/out.csv, not a path under the process's
    // directory; an absolute name stays as given.
    const QString target = QDir(folder).absoluteFilePath(arguments[2]);
    if (const Status exported =
            ExportHistoryFile(TextListStore(folder), *format, target, QDateTime::currentDateTime());
        !exported)
        return Fail(errors, exported.error());
    return kCommandDone;
}

int Import(const QStringList &arguments, const QString &folder, QTextStream &output,
           QTextStream &errors)
{
    // The import file is resolved against folder in the same way as the export target.
    const Result<ImportPlan> imported =
        ImportHistoryFile(TextListStore(folder), QDir(folder).absoluteFilePath(arguments[1]));
    if (!imported)
        return Fail(errors, imported.error());
    // On success only: the history file's name, the folder with native separators, and the plan's
    // summary.
    output << QStringLiteral("%1 in %2: %3")
                  .arg(kHistoryFileName, QDir::toNativeSeparators(folder), ImportSummary(*imported))
           << Qt::endl;
    return kCommandDone;
}

} // namespace

// An empty list means no command, so the windows start. "-session" with exactly one value also
// starts them, but "-session" alone or with two values is a command, which RunCommandLine refuses
// as an unknown option.
bool IsCommandLine(const QStringList &arguments)
{
    // The one exception: a desktop restarts the programs of a saved session so, and Qt
    // takes the option for itself.
    const bool sessionRestart = arguments.size() == 2 && arguments.first() == u"-session";
    return !arguments.isEmpty() && !sessionRestart;
}

int RunCommandLine(const QStringList &arguments, const QString &folder, QTextStream &output,
                   QTextStream &errors)
{
    // Safe only because IsCommandLine never passes an empty list.
    const QString &command = arguments.constFirst();
    const qsizetype given = arguments.size() - 1;
    // The exact forms are matched first, then known options with the wrong count, then anything
    // else. So "--help extra" is refused with "--help staat alleen", not shown the usage.
    if ((command == u"--help" || command == u"-h") && given == 0) {
        output << kUsage << Qt::flush;
        return kCommandDone;
    }
    if (command == u"--version" && given == 0) {
        output << QStringLiteral("morvelin %1").arg(QStringLiteral(MORVELIN_VERSION)) << Qt::endl;
        return kCommandDone;
    }
    if (command == u"--export" && given == 2)
        return Export(arguments, folder, errors);
    if (command == u"--import" && given == 1)
        return Import(arguments, folder, output, errors);
    if (command == u"--export")
        return Misused(errors, QStringLiteral("--export vraagt een vorm en een bestand"));
    if (command == u"--import")
        return Misused(errors, QStringLiteral("--import vraagt één bestand"));
    if (command == u"--help" || command == u"-h" || command == u"--version")
        return Misused(errors, QStringLiteral("%1 staat alleen").arg(command));
    // A leading dash decides the wording: "-x" is an unknown option, "lijst.txt" an unknown
    // argument.
    return Misused(errors, command.startsWith(u'-')
                               ? QStringLiteral("onbekende optie \"%1\"").arg(command)
                               : QStringLiteral("onbekend argument \"%1\"").arg(command));
}

} // namespace morvelin
