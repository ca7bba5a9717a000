// The list files' Windows-1252 reader reads every byte and every crafted file exactly as
// Qt's own Windows-1252 decoder does, its lines split where CR LF, LF or a lone CR stand.

#include "lists/windows1252_decoder.h"

#include <QtTest>

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace morvelin;

namespace {

QString QtDecoded(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

// The lines as a plain reading of the rule gives them: split at every line break, and a
// break at the very end adds no empty line.
QStringList ExpectedLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (text.endsWith(u'\r') || text.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

} // namespace

class TestWindows1252Decoder : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!QStringDecoder("windows-1252").isValid())
            QSKIP("this Qt reads no Windows-1252 to compare with");
    }

    void everyByteReadsAsQtReadsIt()
    {
        QByteArray all;
        for (int value = 0; value < 256; ++value) {
            const char byte = static_cast<char>(value);
            all.append(byte);
            const QString expected = QtDecoded(QByteArrayView(&byte, 1));
            QCOMPARE(QString(QChar(Windows1252Character(static_cast<uchar>(value)))), expected);
            QCOMPARE(DecodeWindows1252(QByteArrayView(&byte, 1)), expected);
        }
        QCOMPARE(DecodeWindows1252(all), QtDecoded(all));
        QCOMPARE(DecodeWindows1252(QByteArrayView()), QString());
    }

    void linesReadAsQtReadsThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("every byte value, each between line breaks") << [] {
            QByteArray bytes;
            for (int value = 0; value < 256; ++value)
                bytes.append(static_cast<char>(value)).append(value % 2 ? "\r\n" : "\r");
            return bytes;
        }();
        QTest::addRow("nothing") << QByteArray();
        QTest::addRow("line breaks only") << QByteArray("\n\r\r\n\n\r\n\r");
        QTest::addRow("a lone CR at the end") << QByteArray("a\r\nb\r");
        QTest::addRow("no final line break") << QByteArray("a\x80\r\n\x9F");
        const QDir hostile(QStringLiteral(MORVELIN_HOSTILE_FILES));
        const QStringList files = hostile.entryList({QStringLiteral("*.txt")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            QFile crafted(hostile.filePath(file));
            QVERIFY(crafted.open(QIODevice::ReadOnly));
            QTest::addRow("%s", qPrintable(file)) << crafted.readAll();
        }
    }
    void linesReadAsQtReadsThem()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(DecodeWindows1252Lines(bytes), ExpectedLines(QtDecoded(bytes)));
    }
};

QTEST_GUILESS_MAIN(TestWindows1252Decoder)
#include "test_windows1252_decoder.moc"
