/*
 * Turns a failed file operation into a Dutch reason, given either an error number or the text Qt
 * reported. Both overloads look the error up in one table of known errors and return its Dutch
 * words. Anything not found falls back to the system's own text, with any full stops at its end
 * removed.
 */
#include "lists/system_reason.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>

namespace morvelin {

namespace {

struct KnownReason {
    int number;
    const char16_t *dutch;
    // Qt's own English for the error, where it gives that instead of the system's text.
    const char *qtText;
};

// Searched front to back, so the first entry that matches wins. A text is compared with strerror
// of each number and with qtText.
const KnownReason kKnownReasons[] = {
    {ENOSPC, u"de schijf is vol", "No space left on device"},
    {EDQUOT, u"de schijfruimte die hier gebruikt mag worden is op", nullptr},
    {EFBIG, u"het bestand wordt groter dan hier toegestaan is", nullptr},
    {EACCES, u"de rechten daarvoor ontbreken", "Permission denied"},
    {EPERM, u"dat is niet toegestaan (het bestand is beschermd of de rechten ontbreken)", nullptr},
    {EROFS, u"de schijf is alleen-lezen", nullptr},
    {EISDIR, u"er staat een map met die naam", nullptr},
    {ENOTDIR, u"een deel van de weg ernaartoe is geen map", nullptr},
    {ENAMETOOLONG, u"de naam is te lang", nullptr},
    {EMLINK, u"het bestand heeft te veel koppelingen", nullptr},
    {ELOOP, u"te veel koppelingen na elkaar (een koppeling die naar zichzelf wijst?)", nullptr},
    {ENOENT, u"het bestand of de map bestaat niet", "No such file or directory"},
    {EIO, u"de schijf gaf een lees- of schrijffout", nullptr},
    {EMFILE, u"er zijn te veel bestanden tegelijk open", "Too many open files"},
};

QString SystemText(int number)
{
    // The text overload compares against this same output, so a reason matches only when Qt passed
    // on the exact system text.
    return QString::fromLocal8Bit(std::strerror(number));
}

QString WithoutFullStop(QString text)
{
    // Removes every trailing stop, so "Disk full..." becomes "Disk full".
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

QString SystemReason(int errorNumber)
{
    for (const KnownReason &known : kKnownReasons) {
        if (known.number == errorNumber)
            return QString::fromUtf16(known.dutch);
    }
    return WithoutFullStop(SystemText(errorNumber));
}

QString SystemReason(const QString &reason)
{
    // Trimmed first, so surrounding whitespace cannot defeat the table comparison.
    const QString trimmed = reason.trimmed();
    for (const KnownReason &known : kKnownReasons) {
        if (trimmed == SystemText(known.number)
            || (known.qtText && trimmed == QLatin1String(known.qtText)))
            return QString::fromUtf16(known.dutch);
    }
    return WithoutFullStop(trimmed);
}

} // namespace morvelin
