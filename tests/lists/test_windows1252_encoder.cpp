// The list files' Windows-1252 writer gives every character exactly the byte Qt's own
// Windows-1252 encoder gives it, and refuses exactly what that encoder cannot write.

#include "lists/windows1252_decoder.h"
#include "lists/windows1252_encoder.h"

#include <QtTest>

#include <QStringEncoder>

using namespace morvelin;
using namespace Qt::StringLiterals;

class TestWindows1252Encoder : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!QStringEncoder("windows-1252").isValid())
            QSKIP("this Qt writes no Windows-1252 to compare with");
    }

    void everyCharacterWritesAsQtWritesIt()
    {
        QString writable;
        for (char32_t value = 0; value <= 0xFFFF; ++value) {
            // Half a surrogate pair is no character of its own; Qt's encoder waits for the
            // other half. A row below has one inside a line.
            if (QChar::isSurrogate(value))
                continue;
            const QString character{QChar(char16_t(value))};
            QStringEncoder qt("windows-1252");
            const QByteArray expected = qt.encode(character);
            const std::optional<QByteArray> ours = EncodeWindows1252(character);
            QVERIFY2(ours.has_value() == !qt.hasError(), qPrintable(QString::number(value, 16)));
            if (ours) {
                QCOMPARE(*ours, expected);
                writable += character;
            }
        }
        // All 256 of them, and each reads back as itself.
        QCOMPARE(writable.size(), 256);
        const QByteArray bytes = *EncodeWindows1252(writable);
        QCOMPARE(DecodeWindows1252(bytes), writable);
    }

    void aTextIsWrittenWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("writable");
        QTest::addRow("nothing") << QString() << true;
        QTest::addRow("Latin-1 letters only") << QString::fromUtf8("De Magiër één") << true;
        QTest::addRow("quotes and a euro sign late in a line")
            << QString::fromUtf8("01.Jan.26 (“Liefde” – €5…) [1] 10 20 30") << true;
        QTest::addRow("a snowman after Windows-1252 text") << QString::fromUtf8("€ é ☃") << false;
        QTest::addRow("half a surrogate pair inside a line")
            << u"a"_s + QChar(char16_t(0xD800)) + u"b"_s << false;
    }
    void aTextIsWrittenWholeOrNotAtAll()
    {
        QFETCH(QString, text);
        QFETCH(bool, writable);
        QStringEncoder qt("windows-1252");
        const QByteArray expected = qt.encode(text);
        const std::optional<QByteArray> ours = EncodeWindows1252(text);
        QCOMPARE(ours.has_value(), writable);
        QCOMPARE(!qt.hasError(), writable);
        if (ours)
            QCOMPARE(*ours, expected);
    }
};

QTEST_GUILESS_MAIN(TestWindows1252Encoder)
#include "test_windows1252_encoder.moc"
