/*
 * Turns the history's lines into export bytes: CSV for general use, CSV for spreadsheets, or
 * indented JSON. Each line is parsed by ReadHistoryLine with the given date reader. Its date,
 * comment, deck, cards and raw text then go into a CSV row or a JSON object. A line without a
 * spread keeps its date, comment and text, with empty or null card fields. ExportHistory picks the
 * format, and ParseExportFormat maps a format's name to it.
 */
#include "history/history_export.h"

#include "catalogue/card_catalogue.h"
#include "history/history_reading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace morvelin {

namespace {

struct EncodingName {
    TextEncoding encoding;
    const char *name;
};
const EncodingName kEncodingNames[] = {
    {TextEncoding::Windows1252, "windows-1252"}, {TextEncoding::Utf8Bom, "utf-8-bom"},
    {TextEncoding::Utf16LeBom, "utf-16le-bom"},  {TextEncoding::Utf16BeBom, "utf-16be-bom"},
    {TextEncoding::Utf16Le, "utf-16le"},         {TextEncoding::Utf16Be, "utf-16be"}};

// Looks the encoding up in the table; an encoding that is not listed gives an empty name.
QString EncodingNameOf(TextEncoding encoding)
{
    for (const EncodingName &known : kEncodingNames) {
        if (known.encoding == encoding)
            return QString::fromLatin1(known.name);
    }
    return {};
}

// The fields of one row, as text, in the order of the header.
QStringList RowFields(const HistoryReading &reading)
{
    QStringList fields;
    // A missing date or comment becomes an empty field. A date is written as ISO yyyy-MM-dd.
    fields << (reading.date ? reading.date->toString(Qt::ISODate) : QString())
           << reading.comment.value_or(QString());
    if (const auto &spread = reading.spread) {
        fields << DeckName(spread->deck);
        for (const CardNo card : spread->cards)
            fields << QString::number(card.number()) << CardName(spread->deck, card);
    } else {
        // Seven empty fields fill the header's deck column and its three number and name pairs, so
        // the raw line still lands in the last column.
        for (int i = 0; i < 7; ++i)
            fields << QString();
    }
    fields << reading.line;
    return fields;
}

const QStringList kHeader = {QStringLiteral("datum"),  QStringLiteral("opmerking"),
                             QStringLiteral("deck"),   QStringLiteral("kaart 1"),
                             QStringLiteral("naam 1"), QStringLiteral("kaart 2"),
                             QStringLiteral("naam 2"), QStringLiteral("kaart 3"),
                             QStringLiteral("naam 3"), QStringLiteral("regel")};

struct CsvDialect {
    QChar separator;
    bool excel;
};

QString CsvField(QString field, const CsvDialect &dialect)
{
    // A spreadsheet runs a cell that starts like a formula; the quote keeps it text.
    if (dialect.excel && !field.isEmpty() && QStringView(u"=+-@").contains(field.front()))
        field.prepend(u'\'');
    // Quoting is decided after the apostrophe is added. A field that contains a quote, the
    // separator or a line break goes inside double quotes with each inner quote doubled, so a"b
    // becomes "a""b".
    const bool quoted = field.contains(u'"') || field.contains(dialect.separator)
                        || field.contains(u'\r') || field.contains(u'\n');
    if (!quoted)
        return field;
    field.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + field + u'"';
}

QString CsvRow(const QStringList &fields, const CsvDialect &dialect)
{
    QStringList cells;
    cells.reserve(fields.size());
    for (const QString &field : fields)
        cells << CsvField(field, dialect);
    // Every row, the last one too, ends in CR LF.
    return cells.join(dialect.separator) + QLatin1String("\r\n");
}

QByteArray ExportCsv(const QStringList &lines, const ListDateReader &dates,
                     const CsvDialect &dialect)
{
    // The header row is written even when there are no lines.
    QString text = CsvRow(kHeader, dialect);
    for (const QString &line : lines)
        text += CsvRow(RowFields(ReadHistoryLine(line, dates)), dialect);
    // Spreadsheet programs take UTF-8 for their own only with a byte-order mark.
    return (dialect.excel ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
}

QJsonValue OrNull(const std::optional<QString> &text)
{
    // A missing value becomes JSON null rather than an empty string, so an absent comment differs
    // from an empty one.
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonObject ReadingObject(const HistoryReading &reading)
{
    QJsonObject object;
    object.insert(QStringLiteral("line"), reading.line);
    object.insert(
        QStringLiteral("date"),
        OrNull(reading.date ? std::optional(reading.date->toString(Qt::ISODate)) : std::nullopt));
    object.insert(QStringLiteral("comment"), OrNull(reading.comment));
    if (const auto &spread = reading.spread) {
        // deck holds the deck's index and deckName its name. Both of them, and cards, are null
        // when the line has no spread.
        object.insert(QStringLiteral("deck"), DeckIndex(spread->deck));
        object.insert(QStringLiteral("deckName"), DeckName(spread->deck));
        QJsonArray cards;
        for (const CardNo card : spread->cards)
            cards.append(QJsonObject{{QStringLiteral("number"), card.number()},
                                     {QStringLiteral("name"), CardName(spread->deck, card)}});
        object.insert(QStringLiteral("cards"), cards);
    } else {
        object.insert(QStringLiteral("deck"), QJsonValue::Null);
        object.insert(QStringLiteral("deckName"), QJsonValue::Null);
        object.insert(QStringLiteral("cards"), QJsonValue::Null);
    }
    return object;
}

// Unlike the CSV, the JSON also records the format's name and version, the export time and the
// history's encoding.
QByteArray ExportJson(const TextList &history, const QDateTime &exported,
                      const ListDateReader &dates)
{
    QJsonArray readings;
    for (const QString &line : history.lines)
        readings.append(ReadingObject(ReadHistoryLine(line, dates)));
    const QJsonObject root{{QStringLiteral("format"), kExportFormatName},
                           {QStringLiteral("version"), kExportFormatVersion},
                           {QStringLiteral("exported"), exported.toString(Qt::ISODate)},
                           {QStringLiteral("encoding"), EncodingNameOf(history.encoding)},
                           {QStringLiteral("readings"), readings}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace

std::optional<ExportFormat> ParseExportFormat(QStringView name)
{
    // Only these exact lowercase names are recognised; anything else gives nothing.
    if (name == u"csv")
        return ExportFormat::Csv;
    if (name == u"csv-excel")
        return ExportFormat::CsvExcel;
    if (name == u"json")
        return ExportFormat::Json;
    return std::nullopt;
}

QByteArray ExportHistory(const TextList &history, ExportFormat format, const QDateTime &exported,
                         const ListDateReader &dates)
{
    // Csv uses commas and plain UTF-8. CsvExcel uses semicolons, guards fields that start like a
    // formula and adds a byte-order mark. Json leaves the switch and reaches the return after it.
    switch (format) {
    case ExportFormat::Csv:
        return ExportCsv(history.lines, dates, {u',', false});
    case ExportFormat::CsvExcel:
        return ExportCsv(history.lines, dates, {u';', true});
    case ExportFormat::Json:
        break;
    }
    return ExportJson(history, exported, dates);
}

} // namespace morvelin
