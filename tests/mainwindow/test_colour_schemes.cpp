// The windows under a dark colour scheme of the desktop: those with colours of their own
// (the main window, the Magic Card box, the Pentagram window) keep dark text on light
// backgrounds, readable at 4.5 : 1 or more; the others follow the desktop.
// MORVELIN_SHOTS=folder also saves what each window looks like there.

#include "analysis/analyse_box.h"
#include "app_fixture.h"
#include "mainwindow/about_box.h"
#include "pentagram/pentagram_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPalette>
#include <QPushButton>

#include <cmath>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::AppFixture;

namespace {

// A dark scheme as desktops give it: light text on dark windows, buttons and fields.
QPalette DarkScheme()
{
    const QColor light(0xee, 0xee, 0xee);
    const QColor dark(0x2a, 0x2a, 0x2e);
    QPalette palette(light, QColor(0x3c, 0x3c, 0x42), QColor(0x55, 0x55, 0x5c),
                     QColor(0x18, 0x18, 0x1a), QColor(0x30, 0x30, 0x34), light, Qt::white,
                     QColor(0x1e, 0x1e, 0x22), dark);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return palette;
}

double Luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour behind a text control: its own face for buttons and fields, else the
// background of the nearest widget that paints one.
QColor BackgroundBehind(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QPushButton *>(control);
        button && !button->isFlat())
        return control->palette().color(QPalette::Button);
    if (qobject_cast<const QComboBox *>(control))
        return control->palette().color(QPalette::Base);
    const QWidget *painted = control;
    while (!painted->isWindow() && !painted->autoFillBackground())
        painted = painted->parentWidget();
    return painted->palette().color(painted->backgroundRole());
}

QColor TextOf(const QWidget *control)
{
    if (qobject_cast<const QPushButton *>(control))
        return control->palette().color(QPalette::ButtonText);
    if (qobject_cast<const QComboBox *>(control))
        return control->palette().color(QPalette::Text);
    return control->palette().color(control->foregroundRole());
}

} // namespace

class TestColourSchemes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setPalette(DarkScheme()); }

    void ownColoursReadUnderADarkScheme_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addRow("main window, full layout") << "Form1";
        QTest::addRow("Magic Card") << "AboutBox";
        QTest::addRow("Pentagram") << "Form3";
    }
    void ownColoursReadUnderADarkScheme()
    {
        QFETCH(QString, window);
        AppFixture f;
        QVERIFY(f.open(5, 12, 52));
        f.click("btPlus");
        QWidget *shown = f.window;
        if (window == u"AboutBox"_s) {
            f.window->btMagicClick();
            shown = &f.app->aboutBox();
        } else if (window == u"Form3"_s) {
            f.click("btPenta");
            shown = &f.app->form3();
        }
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        int checked = 0;
        for (const QWidget *control : shown->findChildren<QWidget *>()) {
            const bool text = qobject_cast<const QLabel *>(control)
                              || qobject_cast<const QAbstractButton *>(control)
                              || qobject_cast<const QComboBox *>(control);
            const auto *label = qobject_cast<const QLabel *>(control);
            if (!text || !control->isVisible() || (label && label->text().isEmpty()))
                continue;
            // The Pentagram window's large fuchsia "?" has its colours from the window
            // alone: no scheme changes them.
            if (control->objectName() == u"SpeedButton1"_s) {
                QCOMPARE(TextOf(control), QColor(Qt::magenta));
                QCOMPARE(BackgroundBehind(control), QColor(250, 235, 215));
                continue;
            }
            const double contrast = Contrast(TextOf(control), BackgroundBehind(control));
            QVERIFY2(
                contrast >= 4.5,
                qPrintable(u"%1: %2 : 1"_s.arg(control->objectName()).arg(contrast, 0, 'f', 1)));
            ++checked;
        }
        QVERIFY(checked > 0);
        if (const QString shots = qEnvironmentVariable("MORVELIN_SHOTS"); !shots.isEmpty())
            QVERIFY(shown->grab().save(shots + u"/dark-"_s + window + u".png"_s));
    }

    // A window without colours of its own takes the desktop's, dark ones too.
    void otherWindowsFollowTheDesktop()
    {
        AppFixture f;
        QVERIFY(f.open());
        TAnalyseBox &analysis = f.app->analyseBox();
        analysis.showAnalysis(QString());
        QVERIFY(QTest::qWaitForWindowExposed(&analysis));
        const QPalette dark = DarkScheme();
        QCOMPARE(analysis.palette().color(QPalette::Window), dark.color(QPalette::Window));
        const auto *label = test::FindControl<QLabel>(&analysis, "Label1");
        QCOMPARE(label->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
        if (const QString shots = qEnvironmentVariable("MORVELIN_SHOTS"); !shots.isEmpty())
            QVERIFY(analysis.grab().save(shots + u"/dark-AnalyseBox.png"_s));
    }
};

QTEST_MAIN(TestColourSchemes)
#include "test_colour_schemes.moc"
