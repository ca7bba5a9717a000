/*
 * Reads a JSON export back and plans what importing it adds to a history. ReadExportedLines checks
 * the root's "format" name, its "version" and its "readings" array, then takes each reading's
 * "line" string in order, failing with a Dutch reason at the first thing that does not fit.
 * PlanImport counts the history's cleaned lines and uses up one count per matching exported line,
 * so repeated lines are matched line for line. ImportSummary turns the plan's counts into Dutch
 * sentences.
 */
#include "history/history_import.h"

#include "history/history_export.h"
#include "history/history_line.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace morvelin {

namespace {

Failure NotAnExport(const QString &reason)
{
    return {QStringLiteral("Dit bestand is geen export van MorvelLijst.txt: %1.").arg(reason)};
}

// Empty when the version is the one this program writes; otherwise why not.
QString VersionProblem(const QJsonValue &version)
{
    // A missing key reads as undefined and an explicit null as null; both count as no version.
    if (version.isUndefined() || version.isNull())
        return QStringLiteral("het versienummer ontbreekt");
    if (version.isString())
        return QStringLiteral("het versienummer moet een getal zijn, niet de tekst \"%1\"")
            .arg(version.toString());
    if (!version.isDouble())
        return QStringLiteral("het versienummer moet een getal zijn");
    // Compared as a number, so 1.0 passes while 2 or 1.5 fail, and the message shows the number as
    // read.
    if (version.toDouble() != kExportFormatVersion)
        return QStringLiteral("versie %1 is onbekend").arg(version.toDouble());
    return {};
}

// "1 lege regel", "2 lege regels".
QString Counted(int count, const QString &one, const QString &many)
{
    // Only a count of 1 takes the singular; the callers pass only counts above zero.
    return count == 1 ? QStringLiteral("1 %1").arg(one)
                      : QStringLiteral("%1 %2").arg(count).arg(many);
}

QString AddedSentence(const ImportPlan &plan)
{
    if (!plan.added.isEmpty()) {
        QString sentence = Counted(int(plan.added.size()), QStringLiteral("lezing toegevoegd."),
                                   QStringLiteral("lezingen toegevoegd."));
        if (plan.cleaned > 0)
            sentence += QStringLiteral(" In %1 daarvan zijn stuurtekens of regelscheidingen "
                                       "door spaties vervangen.")
                            .arg(plan.cleaned);
        return sentence;
    }
    // Nothing added and nothing held: either the export had no readings, or every one of them was
    // left out.
    if (plan.held == 0)
        return plan.leftOut() == 0
                   ? QStringLiteral("Niets toegevoegd: de export bevat geen lezingen.")
                   : QStringLiteral("Niets toegevoegd.");
    // Some readings were held: with none left out they were all present already; otherwise every
    // one not left out was.
    return plan.leftOut() == 0
               ? QStringLiteral("Niets toegevoegd: alle lezingen staan er al.")
               : QStringLiteral("Niets toegevoegd: de andere lezingen staan er al.");
}

QString LeftOutSentence(const ImportPlan &plan)
{
    QStringList reasons;
    if (plan.empty > 0)
        reasons << Counted(plan.empty, QStringLiteral("lege regel"), QStringLiteral("lege regels"));
    if (plan.tooLong > 0) {
        const QString longer = QStringLiteral("van meer dan %1 tekens")
                                   .arg(QLocale(QLocale::Dutch).toString(kMaxImportedLineLength));
        reasons << Counted(plan.tooLong, QStringLiteral("regel ") + longer,
                           QStringLiteral("regels ") + longer);
    }
    // With 2 empty and 1 too long: "3 weggelaten: 2 lege regels en 1 regel van meer dan 10.000
    // tekens."
    return QStringLiteral("%1 weggelaten: %2.")
        .arg(plan.leftOut())
        .arg(reasons.join(QStringLiteral(" en ")));
}

} // namespace

Result<QStringList> ReadExportedLines(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return NotAnExport(QStringLiteral("geen geldige JSON (%1)").arg(parseError.errorString()));
    // A document whose top level is an array gives an empty object here, so it fails at the format
    // check.
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != kExportFormatName)
        return NotAnExport(QStringLiteral("het kenmerk \"%1\" ontbreekt").arg(kExportFormatName));
    if (const QString problem = VersionProblem(root.value(QStringLiteral("version")));
        !problem.isEmpty())
        return NotAnExport(problem);
    const QJsonValue readings = root.value(QStringLiteral("readings"));
    if (!readings.isArray())
        return NotAnExport(QStringLiteral("de lijst van lezingen ontbreekt"));
    QStringList lines;
    const QJsonArray array = readings.toArray();
    lines.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        // A reading that is not an object becomes an empty object, whose "line" is undefined and
        // fails the check below; readings are numbered from 1 in the message.
        const QJsonValue line = array.at(i).toObject().value(QStringLiteral("line"));
        if (!line.isString())
            return NotAnExport(QStringLiteral("lezing %1 heeft geen regel").arg(i + 1));
        lines << line.toString();
    }
    return lines;
}

ImportPlan PlanImport(const QStringList &history, const QStringList &exported)
{
    // Counts, not a set: each history line can match one exported line only. Both sides are
    // cleaned, so a saved line matches its export even when the export holds the raw comment.
    QHash<QString, int> held;
    held.reserve(history.size());
    for (const QString &line : history)
        ++held[CleanComment(line)];
    ImportPlan plan;
    for (const QString &line : exported) {
        const QString cleaned = CleanComment(line);
        // Trimmed, so a line of only spaces, or only control characters that cleaning made spaces,
        // counts as empty.
        if (cleaned.trimmed().isEmpty()) {
            ++plan.empty;
            continue;
        }
        // A line the history holds already is no reason to complain, however long.
        if (const auto found = held.find(cleaned); found != held.end() && *found > 0) {
            --*found;
            ++plan.held;
        } else if (cleaned.size() > kMaxImportedLineLength) {
            ++plan.tooLong;
        } else {
            // Compared with the raw line, so only added lines that cleaning changed are counted.
            if (cleaned != line)
                ++plan.cleaned;
            plan.added << cleaned;
        }
    }
    return plan;
}

QString ImportSummary(const ImportPlan &plan)
{
    const QString added = AddedSentence(plan);
    return plan.leftOut() == 0 ? added : added + u' ' + LeftOutSentence(plan);
}

} // namespace morvelin
