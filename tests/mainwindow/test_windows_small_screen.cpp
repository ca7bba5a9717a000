// The program's other windows on a netbook screen of 1024 x 600: each opens inside the
// screen, or, where it is taller than the screen, with its title bar on it.

#include "analysis/analyse_box.h"
#include "analysis/insight_window.h"
#include "app_fixture.h"
#include "mainwindow/help_info.h"
#include "pentagram/pentagram_window.h"

#include <QScreen>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::AppFixture;

class TestWindowsSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 600)); }

    void windowsOpenOnTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addRow("Inzicht") << "Inzicht";
        QTest::addRow("Analyse") << "Analyse";
        QTest::addRow("Pentagram") << "Pentagram";
        QTest::addRow("Help Info") << "Help Info";
    }
    void windowsOpenOnTheScreen()
    {
        QFETCH(QString, window);
        AppFixture f;
        QVERIFY(f.open());
        QWidget *shown = nullptr;
        if (window == u"Inzicht"_s) {
            f.app->inzicht().showInsight(QString());
            shown = &f.app->inzicht();
        } else if (window == u"Analyse"_s) {
            f.app->analyseBox().showAnalysis(QString());
            shown = &f.app->analyseBox();
        } else if (window == u"Pentagram"_s) {
            f.click("btPenta");
            shown = &f.app->form3();
        } else {
            f.window->btHelpClick();
            shown = &f.app->helpInfo();
        }
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = shown->frameGeometry();
        QVERIFY2(screen.contains(frame.topLeft()),
                 qPrintable(u"%1, %2"_s.arg(frame.left()).arg(frame.top())));
        // Only a window that cannot be made small enough reaches past the bottom.
        if (frame.height() > screen.height())
            QCOMPARE(shown->minimumHeight(), shown->height());
        else
            QVERIFY(screen.contains(frame));
    }
};

QTEST_MAIN(TestWindowsSmallScreen)
#include "test_windows_small_screen.moc"
