// The keys of the main window, the Magic Card box and the help window.

#include "analysis/analyse_box.h"
#include "analysis/insight_window.h"
#include "app/application_setup.h"
#include "app_fixture.h"
#include "common/picture_box.h"
#include "history/search_window.h"
#include "mainwindow/about_box.h"
#include "mainwindow/help_info.h"
#include "pentagram/pentagram_window.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::AppFixture;
using morvelin::test::FindControl;
using morvelin::test::TopLevel;

namespace {

// Every window that builds its controls on first need, by its class.
QMap<QString, OnDemandWindow *> OnDemandWindows()
{
    // Keys are class names with the namespace prefix removed, and QMap keeps them sorted, so a
    // caller can compare the keys against an alphabetical list; two windows of one class would
    // share a key and only the later one would remain.
    QMap<QString, OnDemandWindow *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // qobject_cast also matches subclasses, so each top-level widget that derives from
        // OnDemandWindow is collected.
        if (auto *onDemand = qobject_cast<OnDemandWindow *>(window))
            windows.insert(QString::fromLatin1(onDemand->metaObject()->className())
                               .remove(QStringLiteral("morvelin::")),
                           onDemand);
    }
    return windows;
}

// The program just started: its main window shown, its first frame not yet painted.
struct JustStarted : AppFixture {
    // Both stay null if no top-level window of that type exists after the start; the tests check
    // them before use.
    THelpInfo *help = nullptr;
    TForm3 *form3 = nullptr;

    JustStarted()
    {
        // Uses start rather than open, so the windows can be looked at before the main window's
        // first frame is on the screen.
        start(1, 2, 3);
        help = TopLevel<THelpInfo>();
        form3 = TopLevel<TForm3>();
    }
};

} // namespace

// Each slot makes its own fixture on the stack, and the fixture ends with the slot; QTEST_MAIN
// runs the slots in the order they are declared.
class TestCompanionWindows : public QObject {
    Q_OBJECT

private slots:
    void escEndsTheProgram()
    {
        AppFixture f;
        QVERIFY(f.open());
        // The key goes to whichever widget holds the focus after open. Only the main window's
        // being hidden is checked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.window->isVisible());
    }

    void spaceShowsAndHidesTheMagicCardBox()
    {
        AppFixture f;
        QVERIFY(f.open(1, 2, 3));
        TAboutBox *box = &f.app->aboutBox();
        // The first Space is sent from the main window's focus; the second is sent from the box,
        // once it is active.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(box->isVisible());
        QVERIFY(box->testAttribute(Qt::WA_WState_Visible));
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(box->windowTitle(), u"Magic Card"_s);
        QCOMPARE(box->size(), QSize(118, 178));
        QCOMPARE(box->magicLabel()->text(), u"Munten Vijf"_s);
        QCOMPARE(box->magicIcon()->toolTip(), u"Zorgen"_s);
        QVERIFY(box->magicIcon()->hasPicture());
        // Activation is asynchronous, so this waits for it before sending the closing key.
        QTRY_COMPARE(QApplication::activeWindow(), box);
        // The box may have no focused child of its own, so the key falls back to the box itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                        Qt::Key_Space);
        QVERIFY(!box->isVisible());
    }

    void aClickOnTheBackgroundClosesTheBox()
    {
        AppFixture f;
        QVERIFY(f.open());
        f.click("btMagic");
        QVERIFY(f.app->aboutBox().isVisible());
        // A click on a card image must leave the box open; only the click at (200, 33) on the
        // canvas, a point the test treats as bare background, closes it.
        QTest::mouseClick(f.image(1), Qt::LeftButton);
        QVERIFY(f.app->aboutBox().isVisible());
        QTest::mouseClick(f.find("canvas"), Qt::LeftButton, {}, QPoint(200, 33));
        QVERIFY(!f.app->aboutBox().isVisible());
    }

    void keypadPlusTogglesTheLayout()
    {
        AppFixture f;
        QVERIFY(f.open());
        // The first keypad press gives the full layout, so the window opened compact. The plain
        // plus then changes nothing, and a second keypad press returns to the compact layout.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(!f.window->isCompactLayout());
        // The plain plus key is not the keypad's.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
        QVERIFY(!f.window->isCompactLayout());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(f.window->isCompactLayout());
    }

    void arrowsMoveThroughTheChoosersInARing()
    {
        AppFixture f;
        QVERIFY(f.open());
        QList<QWidget *> visited;
        // Four Right presses visit choosers 2, 3, 4 and then 1 again, so the ring has four stops.
        // Left from chooser 1 wraps back to chooser 4.
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited,
                 (QList<QWidget *>{f.chooser(2), f.chooser(3), f.chooser(4), f.chooser(1)}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), f.chooser(4));
    }

    void altLettersChooseTheLabelMode_data()
    {
        // The expected mode is held as an int so that rows can list it; the test casts labelMode()
        // to compare.
        QTest::addColumn<int>("deck");
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("mode");
        QTest::addRow("Alt+G") << 0 << 'G' << 0;
        QTest::addRow("Alt+T") << 0 << 'T' << 2;
        QTest::addRow("Alt+A") << 0 << 'A' << 3;
        // This row starts from Keyword, which is set before the key is sent, and expects Alt+R to
        // give mode 1.
        QTest::addRow("Alt+R from Alt+T") << 0 << 'R' << 1;
        // On deck 1, Alt+A is expected to leave the mode at 1.
        QTest::addRow("Alt+A on Etteilla does nothing") << 1 << 'A' << 1;
    }
    void altLettersChooseTheLabelMode()
    {
        QFETCH(int, deck);
        QFETCH(char, letter);
        QFETCH(int, mode);
        AppFixture f;
        QVERIFY(f.open());
        f.chooseDeck(DeckId(deck));
        if (letter == 'R')
            f.window->setLabelMode(LabelMode::Keyword);
        // Uppercase ASCII letters equal their Qt::Key codes, so 'G' (0x47) casts to Qt::Key_G.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter), Qt::AltModifier);
        // QTRY_COMPARE polls, so a mode change that arrives after the key event still passes.
        QTRY_COMPARE(int(f.window->labelMode()), mode);
    }

    void enterInAChooserPressesRwsTrefwoord()
    {
        AppFixture f;
        QVERIFY(f.open(1, 2, 3));
        f.chooser(2)->setFocus();
        // Zeros from the scripted random source make the keyword drawn for card 1 predictable,
        // here "Handelen".
        f.scripted.random.numbers = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::keyClick(f.chooser(2), Qt::Key_Return);
        QCOMPARE(f.window->labelMode(), LabelMode::Keyword);
        QCOMPARE(f.label(1)->text(), u"Handelen"_s);
        // A keyword drawn this way is expected to be shown in blue.
        QCOMPARE(f.label(1)->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }

    void tabOrder()
    {
        AppFixture f;
        QVERIFY(f.open());
        const QStringList expected = {u"ComboBox2"_s,        u"ComboBox3"_s, u"ComboBox4"_s,
                                      u"btOpenen"_s,         u"btBewaren"_s, u"btRndTrefwoord"_s,
                                      u"RadioGroup1Item1"_s, u"btBigImg"_s,  u"cbDriehoek"_s,
                                      u"btPenta"_s};
        // The order is checked in the full layout, starting from chooser 1. Ten Tab presses must
        // land on the listed names in this exact order.
        f.click("btPlus");
        f.chooser(1)->setFocus();
        QStringList visited;
        for (int step = 0; step < expected.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    // Qt's own dialog buttons speak Dutch once the application is set up.
    void standardButtonsAreDutch()
    {
        // This changes the running QApplication, so every slot that runs after this one runs with
        // this setup.
        SetUpApplication(*qApp);
        QCOMPARE(QApplication::applicationName(), u"Morvelin"_s);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // Only Cancel is expected to change its text; OK reads the same in Dutch.
        QCOMPARE(box.button(QMessageBox::Ok)->text(), u"OK"_s);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Annuleren"_s);
    }

    // Every window carries the program's icon: the icon theme's where one is installed,
    // the program's own otherwise. A red square stands for the installed one.
    void windowsCarryTheProgramsIcon_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed in the icon theme") << true;
        QTest::newRow("not installed") << false;
    }

    void windowsCarryTheProgramsIcon()
    {
        QFETCH(bool, installed);
        // The temporary folder holds a minimal hicolor theme with one fixed 48-pixel directory.
        // index.theme names that directory, so icon lookups search it.
        QTemporaryDir icons;
        QVERIFY(icons.isValid());
        const QDir theme(icons.filePath(QStringLiteral("hicolor")));
        QVERIFY(theme.mkpath(QStringLiteral("48x48/apps")));
        QFile index(theme.filePath(QStringLiteral("index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                    "[48x48/apps]\nSize=48\nType=Fixed\n");
        index.close();
        QImage red(48, 48, QImage::Format_ARGB32);
        red.fill(Qt::red);
        // The red image is written only in the installed row. Without it the theme holds no icon,
        // and the program's own resource is expected.
        if (installed)
            QVERIFY(red.save(theme.filePath(QStringLiteral("48x48/apps/morvelin.png"))));

        const QStringList searchPaths = QIcon::themeSearchPaths();
        const QString themeName = QIcon::themeName();
        // The icon theme settings are global. The guard puts them back when the slot ends, even
        // when a failing QVERIFY returns early.
        const auto restore = qScopeGuard([&] {
            QIcon::setThemeSearchPaths(searchPaths);
            QIcon::setThemeName(themeName);
        });
        QIcon::setThemeSearchPaths({icons.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        // Called only after the theme points at the temporary folder, so its lookup searches that
        // folder.
        SetProgramIcon();

        AppFixture f;
        QVERIFY(f.open());
        // Both images are converted to ARGB32, so the pixel comparison is not upset by a
        // difference in format.
        const QImage shown =
            f.window->windowIcon().pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(48, 48));
        const QImage own = QImage(QStringLiteral(":/program-icon/48x48/apps/morvelin.png"))
                               .convertToFormat(QImage::Format_ARGB32);
        // Either image is 48 by 48, so the comparison checks every pixel against the expected
        // source.
        QCOMPARE(shown, installed ? red : own);
    }

    void helpWindow()
    {
        AppFixture f;
        QVERIFY(f.open());
        f.click("btHelp1");
        THelpInfo *help = &f.app->helpInfo();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), u"Help Info"_s);
        QCOMPARE(help->size(), QSize(471, 600));
        QTRY_COMPARE(QApplication::activeWindow(), help);
        // Escape in the help window hides that window only; the main window stays visible, unlike
        // Escape in the main window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(f.window->isVisible());
    }

    // The windows the start does not show wait until the main window's first frame is on
    // the screen, and are then built without being asked.
    void hiddenWindowsAreBuiltBehindTheFirstFrame()
    {
        JustStarted s;
        QVERIFY(s.help && s.form3);
        const QMap<QString, OnDemandWindow *> windows = OnDemandWindows();
        // Six on-demand windows exist from the start, listed here in QMap's alphabetical order.
        QCOMPARE(windows.keys(),
                 QStringList({QStringLiteral("TAnalyseBox"), QStringLiteral("TForm3"),
                              QStringLiteral("THelpInfo"), QStringLiteral("TInzicht"),
                              QStringLiteral("TVerleden"), QStringLiteral("TZoeken")}));
        // None of them is built yet, because the main window has not been exposed.
        for (OnDemandWindow *window : windows)
            QVERIFY2(!window->isBuilt(), window->metaObject()->className());
        QVERIFY(QTest::qWaitForWindowExposed(&s.app->form1()));
        // Polls for the two held windows; once they are built, the loop below expects every other
        // window to be built too and none to be shown.
        QTRY_VERIFY(s.help->isBuilt() && s.form3->isBuilt());
        for (OnDemandWindow *window : windows) {
            QVERIFY2(window->isBuilt(), window->metaObject()->className());
            QVERIFY2(!window->isVisible(), window->metaObject()->className());
        }
    }

    // Asked for before the first frame, a window is built at once, whole and only once.
    void aWindowAskedForEarlyIsWhole()
    {
        JustStarted s;
        TForm3 *form3 = s.form3;
        THelpInfo *help = s.help;
        // Both clicks come before the first frame, so each window must be built completely when it
        // is shown.
        s.app->form1().btPentaClick();
        s.app->form1().btHelpClick();
        QVERIFY(form3->isVisible() && help->isVisible());
        QCOMPARE(form3->size(), QSize(498, 699));
        QCOMPARE(FindControl<QLabel>(form3, "ImCirkel")->pixmap().size(), QSize(475, 475));
        // The chooser lists one entry per card, kCardsPerDeck in all.
        QCOMPARE(FindControl<QComboBox>(form3, "Box5")->count(), kCardsPerDeck);
        QCOMPARE(FindControl<QPlainTextEdit>(help, "Memo1")->toPlainText(), HelpText());

        // Opened the way the other windows open them, centred by their built size.
        auto *analysis = TopLevel<TAnalyseBox>();
        auto *insight = TopLevel<TInzicht>();
        auto *search = TopLevel<TZoeken>();
        QVERIFY(analysis && insight && search);
        // An empty string is enough to open the window; its size is checked after the build.
        analysis->showAnalysis(QString());
        QVERIFY(analysis->isVisible());
        QCOMPARE(analysis->size(), QSize(468, 520));
        insight->showInsight(QString());
        QVERIFY(insight->isVisible());
        search->openSearch();
        QVERIFY(search->isVisible());
        QVERIFY(search->findChild<QLineEdit *>(QStringLiteral("edWoorden")));

        // The first frame comes and goes; showing again builds nothing more.
        form3->hide();
        QVERIFY(QTest::qWaitForWindowExposed(&s.app->form1()));
        // A short wait gives any build deferred until after the first frame time to run before the
        // count.
        QTest::qWait(20);
        s.app->form1().btPentaClick();
        // Exactly one Box5 and one Memo1 means no part of either window was built twice.
        QCOMPARE(form3->findChildren<QComboBox *>(u"Box5"_s).size(), 1);
        QCOMPARE(help->findChildren<QPlainTextEdit *>(u"Memo1"_s).size(), 1);
    }

    // The lines the help text must hold exactly, in their order.
    void helpText()
    {
        const QStringList lines = HelpText().split(QLatin1Char('\n'));
        const QStringList headings = {u"Kies een kaart:"_s,
                                      u"Pentagram:"_s,
                                      u"Bewaren:"_s,
                                      u"Bewaren / Openen vd Herziene Versie:"_s,
                                      u"Sneltoetsen:"_s,
                                      u"Telling:"_s,
                                      u"Info gebruikte waarden:"_s,
                                      u"Bronnen:"_s,
                                      u"History:"_s};
        qsizetype at = 0;
        for (const QString &heading : headings) {
            const qsizetype found = lines.indexOf(heading, at);
            QVERIFY2(found > at || (at == 0 && found >= 0), qPrintable(heading));
            at = found;
        }
        const qsizetype keys = lines.indexOf(u"Sneltoetsen:"_s);
        // The eight lines after the shortcuts heading, including the closing empty line, must
        // match in order.
        QCOMPARE(lines.mid(keys + 1, 8),
                 (QStringList{u"  Pijltoetsen: spring naar volgende keuzevak."_s,
                              u"  Numblock [+] toets: wisselt tussen 4 of 10 kaarten,"_s,
                              u"  Pijltoets up-down: blader door bewaarde leggingen."_s,
                              u"  Spatiebalk: toont/sluit MagicCard."_s, u"  Esc= Stoppen."_s,
                              u"  Alt + Onderstreepte Letter op de knoppen / keuzerondjes"_s,
                              u"  Houdt de muis boven een kaart voor info!!"_s, u""_s}));
        const qsizetype counting = lines.indexOf(u"Telling:"_s);
        // The counting section is checked at fixed offsets, 1 and 8 lines below its heading.
        QCOMPARE(lines[counting + 1], u"  De 4e Kaart = Totaal van eerste drie kaarten (-78)"_s);
        QCOMPARE(lines[counting + 8],
                 u"   bv.: 88 wordt 8+8 = 16. Alleen het totaal + optelling wordt vermeld."_s);
        // These lines may stand anywhere in the text, but each must appear exactly as written.
        for (const char *line :
             {"  begin met een 0 voor kaartnummers 1 t/m 9",
              "  Er zijn 8 unieke trefwoorden per kaart die dus ook niet bij",
              "  andere kaarten voorkomen.", "  Bewaren: Sneltoets CTRL / Openen: Sneltoets SHIFT.",
              "  Heb je nog een oude lijst?",
              "  Dan worden alle codes hoger dan [2] geopend in het RWS deck.",
              "  Goddelijke Driehoek: Vuur > Water > Lucht > Aarde +  H-V-R-P > 1-10",
              "  Pentagram: Naar eigen inzicht."})
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
        // The sources section must begin with a line indented by two spaces.
        QVERIFY(lines[lines.indexOf(u"Bronnen:"_s) + 1].startsWith(u"  "_s));
    }
};

// Creates the application that the fixtures and the global palette and icon settings rely on, then
// runs the slots.
QTEST_MAIN(TestCompanionWindows)
#include "test_companion_windows.moc"
