// The faces the windows name are drawn with the font Qt itself would choose for them once
// the stand-ins are installed, whether a face is there or stands in.

#include "app/application_setup.h"
#include "common/font_faces.h"
#include "common/widget_style.h"

#include <QtTest>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

using namespace morvelin;

class TestFontFaces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void namedFaceDrawsAsQtMatchesIt_data()
    {
        QTest::addColumn<QString>("face");
        for (const FontStandIn &standIn : FontStandIns())
            QTest::addRow("%s", standIn.face) << QString::fromLatin1(standIn.face);
        QTest::addRow("a face of the system") << QFontDatabase::families().constFirst();
        QTest::addRow("a face nowhere") << QStringLiteral("Geen Lettertype Zo");
    }
    void namedFaceDrawsAsQtMatchesIt()
    {
        QFETCH(QString, face);
        QFont named(face);
        named.setPixelSize(13);
        const QFont drawn = PixelFont(face, 13);
        QCOMPARE(QFontInfo(drawn).family(), QFontInfo(named).family());
        QCOMPARE(QFontInfo(drawn).pixelSize(), 13);
    }

    // A missing face stands in by the family it is drawn with, so the faces that share a
    // stand-in are one family to Qt.
    void missingFacesShareTheirStandIn()
    {
        for (const FontStandIn &standIn : FontStandIns()) {
            const QString face = QString::fromLatin1(standIn.face);
            if (QFontDatabase::hasFamily(face))
                continue;
            QCOMPARE(DrawnFamily(face), QString::fromLatin1(standIn.standIn));
            QCOMPARE(DrawnFamily(face.toUpper()), QString::fromLatin1(standIn.standIn));
        }
        QCOMPARE(DrawnFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    }
};

QTEST_MAIN(TestFontFaces)
#include "test_font_faces.moc"
