/*
 * Writes and reads the list's dates in the form dd.Mmm.yy, where Mmm is three letters cut from a
 * locale's short month name. FormatListDate builds that text from a date. ListDateReader gathers
 * the abbreviations of every locale it is given when it is constructed, then matches a line's
 * month part against all of them without regard to case. A date written with any of those locales'
 * names therefore reads back.
 */
#include "common/list_date.h"

#include "common/decimal_field.h"

#include <QLocale>

#include <cstddef>

namespace morvelin {

namespace {

constexpr int kAbbreviationLength = 3;
constexpr int kDateLength = 9;

// Reads the characters at at and at + 1 as a number 0..99; the caller must make sure both exist.
// Any character outside '0'..'9' gives nothing.
std::optional<int> TwoDigitsAt(QStringView text, qsizetype at)
{
    const QChar tens = text.at(at);
    const QChar ones = text.at(at + 1);
    if (tens < u'0' || tens > u'9' || ones < u'0' || ones > u'9')
        return std::nullopt;
    return (tens.unicode() - u'0') * 10 + (ones.unicode() - u'0');
}

} // namespace

MonthNames LocaleMonthNames(const QLocale &locale)
{
    MonthNames names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = locale.monthName(int(i) + 1, QLocale::ShortFormat);
    return names;
}

// month is 1..12 and indexes the names from 0. Trailing dots are dropped first, so "mrt." gives
// "mrt". A name with fewer than three characters left takes the C locale's short English name
// instead, so the result always has three letters.
QString ListMonthAbbreviation(int month, const MonthNames &localeNames)
{
    QString name = localeNames[static_cast<std::size_t>(month - 1)];
    while (name.endsWith(u'.'))
        name.chop(1);
    if (name.size() < kAbbreviationLength)
        return QLocale::c().monthName(month, QLocale::ShortFormat);
    return name.left(kAbbreviationLength);
}

QString FormatListDate(QDate date, const MonthNames &localeNames)
{
    return QStringLiteral("%1.%2.%3")
        .arg(TwoDigits(date.day()), ListMonthAbbreviation(date.month(), localeNames),
             TwoDigits(date.year() % 100));
}

ListDateReader::ListDateReader(std::span<const MonthNames> localeNames)
{
    for (const MonthNames &names : localeNames) {
        for (int month = 1; month <= 12; ++month)
            m_abbreviations.append(ListMonthAbbreviation(month, names));
    }
}

// The abbreviations are stored twelve per locale, so i % 12 gives the month. For example, entry i
// = 13 is February of the second locale. The first match wins.
std::optional<int> ListDateReader::monthOf(QStringView abbreviation) const
{
    for (qsizetype i = 0; i < m_abbreviations.size(); ++i) {
        if (abbreviation.compare(m_abbreviations[i], Qt::CaseInsensitive) == 0)
            return int(i % 12) + 1;
    }
    return std::nullopt;
}

std::optional<QDate> ListDateReader::read(QStringView line) const
{
    // The line needs at least nine characters, with dots at 2 and 6; anything after the ninth
    // character is ignored.
    if (line.size() < kDateLength || line.at(2) != u'.' || line.at(6) != u'.')
        return std::nullopt;
    const std::optional<int> day = TwoDigitsAt(line, 0);
    const std::optional<int> month = monthOf(line.mid(3, kAbbreviationLength));
    const std::optional<int> year = TwoDigitsAt(line, 7);
    if (!day || !month || !year)
        return std::nullopt;
    // A two-digit year of 69..99 becomes 1969..1999, and 00..68 becomes 2000..2068. QDate then
    // rejects impossible days such as 31 February.
    const QDate date(*year >= 69 ? 1900 + *year : 2000 + *year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace morvelin
