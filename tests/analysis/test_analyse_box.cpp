// The analysis window over a small history: its controls, count runs, year filter and
// steps, modes, summary, copy and keys.

#include "analysis/analyse_box.h"
#include "analysis/analysis_list_rows.h"
#include "app_fixture.h"
#include "file_checks.h"
#include "history/history_file.h"
#include "history/history_window.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::FindControl;

namespace {

// Six questions over the years 26, 25, 09, 99 and 00; De Magiër comes up most (3 times:
// Rider Waite 01 twice, Thierens 01 once); 13 major arcana in all.
const QStringList kHistory{
    u"09.dec.26 (De Magiër,Staven Twee,De Zon) [0] 01 28 19"_s,
    u"10.dec.26 (kamer 12 [0]) [1] 11 09 19"_s,
    u"01.jan.25 (...) [0] 19 20 21"_s,
    u"02.jan.09 (...) [2] 01 02 03"_s,
    u"31.dec.99 (...) [0] 01 23 24"_s,
    u"01.jan.00 (...) [0] 22 23 24"_s,
};
// Caption the year button shows while no year filter is set; the tests compare the caption with it
// to tell an all-years count from a filtered one.
const QString kNoYear = QStringLiteral("Filter Jaar");

// The row as the list draws it: what the delegate makes of it in the row's cell.
struct ShownRow : AnalysisLineDelegate {
    // Builds the style option the delegate would paint this row with: palette and state from the
    // list, the list's font, and the cell's rect from visualRect. The text it ends with is then
    // compared with the model's line to find the rows the delegate shortened.
    QStyleOptionViewItem shown(QListView *list, const QModelIndex &index) const
    {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.widget = list;
        option.font = list->font();
        option.rect = list->visualRect(index);
        // Runs last, on an option that already carries the list's font and the cell's rect, as the
        // list hands them over when it paints.
        initStyleOption(&option, index);
        return option;
    }
};

// Adds the analysis window and its helpers to the app fixture. box is set only by openAnalysis, or
// by a test that takes the window itself; control, press and the other helpers read through box,
// so it must be set before any of them is used.
struct AnalysisFixture : test::AppFixture {
    TAnalyseBox *box = nullptr;

    // Starts the program, lists the history in the history window and presses its
    // "Analyse", as a user does. With listedLines the history window lists that many
    // lines before the file is changed elsewhere to the given history.
    bool openAnalysis(const QStringList &history = kHistory, int listedLines = -1)
    {
        // If the program fails to start, this returns false and the caller's QVERIFY stops the
        // test.
        if (!open())
            return false;
        // With listedLines, the file first holds that many copies of the first history line, so
        // the history window lists that many. The real history is written only after the list is
        // opened, so the count must come from the file. For example, listedLines 17 lists 17
        // lines, the file then holds 6, and the label reads 6. With 0, the list is empty.
        writeHistory(listedLines < 0 ? history : QStringList(listedLines, history.first()));
        app->verleden().openList();
        if (listedLines >= 0)
            writeHistory(history);
        // The analysis window is reached only through the history window's button, so box can be
        // taken only after this click.
        QTest::mouseClick(FindControl(&app->verleden(), "btAnalies"), Qt::LeftButton);
        box = &app->analyseBox();
        return QTest::qWaitForWindowExposed(box);
    }
    void writeHistory(const QStringList &history) const
    {
        // QVERIFY in this void helper records a failure and returns from the helper only; the
        // calling test carries on.
        QVERIFY(test::WriteList(app->store(), kHistoryFileName, TextList{history}).ok());
    }
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        return FindControl<T>(box, name);
    }
    void press(const char *name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    // The year prompt answered with this text, or cancelled.
    void promptYear(const std::optional<QString> &answer)
    {
        // The answer is queued before the press because the prompt that btFilter opens takes its
        // answer from this queue. An empty optional is answered as a cancel.
        scripted.dialogs.inputs.enqueue(answer);
        press("btFilter");
    }
    QString yearCaption() const { return control<QPushButton>("btFilter")->text(); }
    QString questions() const { return control<QLabel>("lbAantal")->text(); }
    // 78 lines is the full card list that count mode and name mode show, so this check fails in
    // major arcana mode (22 lines) and in the summary (24 lines).
    bool countsByYear(const QString &year, const QString &count) const
    {
        return yearCaption() == year && questions() == u"Aantal vragen: "_s + count
               && box->lines().size() == 78;
    }
};

} // namespace

class TestAnalyseBox : public QObject {
    Q_OBJECT

private slots:
    // One row per button: its object name, geometry, caption and tooltip. An empty hint means the
    // button must have no tooltip.
    void theWindowAndItsControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addRow("btFilter") << "btFilter" << QRect(91, 468, 80, 22) << kNoYear
                                  << "Filter Jaartal";
        QTest::addRow("btLess") << "btLess" << QRect(91, 492, 40, 20) << "<<<"
                                << "Vroeger";
        QTest::addRow("btMore") << "btMore" << QRect(131, 492, 40, 20) << ">>>"
                                << "Later";
        QTest::addRow("btKoppie") << "btKoppie" << QRect(10, 479, 75, 24) << "Kopieer"
                                  << "Kopieer lijst naar geheugen.";
        QTest::addRow("rbDef") << "rbDef" << QRect(176, 464, 136, 17) << "Sorteer op Aantal"
                               << "";
        QTest::addRow("rbSort") << "rbSort" << QRect(176, 482, 124, 17) << "Sorteer op Naam"
                                << "";
        QTest::addRow("rbGrArc") << "rbGrArc" << QRect(176, 500, 136, 17) << "Filter Grote Arcana"
                                 << "";
        QTest::addRow("btSamen") << "btSamen" << QRect(316, 466, 94, 24) << "Samenvatting"
                                 << "Toon Groepen Opgeteld";
        QTest::addRow("btReset") << "btReset" << QRect(316, 493, 94, 24) << "Alles"
                                 << "Zet Filter uit + Reset";
        QTest::addRow("OKButton") << "OKButton" << QRect(423, 493, 37, 24) << "Sluit"
                                  << "";
    }
    // Each row also checks the whole window: its title, its size, that it stays on top, the two
    // labels, the list's place and the default button. These checks repeat for every button.
    void theWindowAndItsControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        QCOMPARE(f.box->windowTitle(), u"Analyse"_s);
        QCOMPARE(f.box->size(), QSize(468, 520));
        QVERIFY(f.box->windowFlags() & Qt::WindowStaysOnTopHint);
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(f.box->minimumSize(), f.box->maximumSize());
        const auto *button = f.control<QAbstractButton>(qPrintable(name));
        QCOMPARE(button->geometry(), place);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), hint);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(f.control("Label1")->geometry(), QRect(8, 5, 248, 16));
        QCOMPARE(f.control<QLabel>("Label1")->text(),
                 u"Er wordt 1 dezelfde kaart per vraag geteld"_s);
        QCOMPARE(f.control("lbAantal")->geometry().topLeft(), QPoint(302, 6));
        QVERIFY(f.control("lbAantal")->font().bold());
        QCOMPARE(f.control("lbAnalyse")->geometry(), QRect(8, 27, 452, 430));
        // As the default button, OKButton is what the Enter tests below expect to close the
        // window.
        QVERIFY(f.control<QPushButton>("OKButton")->isDefault());
    }

    void showingCountsAllYearsByCount()
    {
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        // The window is expected to be centred on the primary screen's available area, give or
        // take the frame.
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Within the frame's few pixels, which the first showing does not know yet.
        QVERIFY((f.box->frameGeometry().center() - centre).manhattanLength() <= 4);
        // The list runs from low counts to high, so the most-drawn card comes last: De Magiër with
        // 3 draws out of 6 questions.
        QVERIFY(f.countsByYear(kNoYear, u"6"_s));
        QCOMPARE(f.box->lines().last(), u"03 x 01) De Magiër"_s);
        QCOMPARE(f.box->lines().first(), u"00 x 04) De Heerser"_s);

        // Shown again after a year in name mode, it opens on all years by count again.
        f.promptYear(u"25"_s);
        f.press("rbSort");
        QVERIFY(f.box->lines().first().endsWith(u" x 00"_s));
        f.press("OKButton");
        QVERIFY(!f.box->isVisible());
        // Showing the window again must reset both the mode and the year. rbDef checked and the
        // all-years caption prove it.
        f.box->showAnalysis(f.box->questionCountText());
        QVERIFY(f.control<QRadioButton>("rbDef")->isChecked());
        QVERIFY(f.countsByYear(kNoYear, u"6"_s));
        QCOMPARE(f.box->lines().last(), u"03 x 01) De Magiër"_s);
    }

    // The 78 rows must fill three columns of 26, from top to bottom. The first row of each column
    // sits at the top, one cell width further right, and each column's last row (26·column+25)
    // lies inside the viewport, so nothing scrolls.
    void theListFillsThreeColumnsFromTopToBottom()
    {
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        const auto *list = f.control<QListView>("lbAnalyse");
        const QRect view = list->viewport()->rect();
        const auto cell = [list](int row) {
            return list->visualRect(list->model()->index(row, 0));
        };
        for (int column = 0; column < 3; ++column) {
            // Column 1, for example: row 26 has row 0's top, and its left is row 0's left plus one
            // cell width.
            QCOMPARE(cell(26 * column).top(), cell(0).top());
            QCOMPARE(cell(26 * column).left(), cell(0).left() + column * cell(0).width());
            QVERIFY(view.contains(cell(26 * column + 25)));
        }
        QVERIFY(3 * cell(0).width() <= view.width());
        // The three columns may leave at most 2 pixels of the viewport unused, as when its width
        // is not a multiple of 3.
        QVERIFY(3 * cell(0).width() > view.width() - 3);
    }

    // 25000 lines make a longer label text. The label must widen to its size hint but still end
    // inside the window.
    void theQuestionCountLabelGrowsWithItsNumber()
    {
        AnalysisFixture f;
        QVERIFY(f.openAnalysis(QStringList(25000, kHistory.first())));
        const auto *label = f.control<QLabel>("lbAantal");
        QCOMPARE(label->text(), u"Aantal vragen: 25000"_s);
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(label->geometry().right() < f.box->width());
    }

    // listed -1 lets the history window list the file as it is. 0 and 17 list something else
    // before the file is rewritten. The count shown must be 6, from the file, in every case.
    void theQuestionCount_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("shown");
        QTest::addRow("as the history window lists it") << -1 << "6";
        QTest::addRow("an empty list is counted") << 0 << "6";
        QTest::addRow("a stale count gives way to the lines counted") << 17 << "6";
    }
    void theQuestionCount()
    {
        QFETCH(int, listed);
        QFETCH(QString, shown);
        AnalysisFixture f;
        QVERIFY(f.openAnalysis(kHistory, listed));
        QCOMPARE(f.questions(), u"Aantal vragen: "_s + shown);
        // questionCountText returns the bare number; the label adds the "Aantal vragen: " prefix.
        QCOMPARE(f.box->questionCountText(), shown);
        // The count run closed the history window it was opened from.
        QVERIFY(f.box->isVisible());
        QVERIFY(!f.app->verleden().isVisible());
    }

    // Only the last two characters of an answer are kept. "2026" becomes 26, which matches 2
    // lines. "twintig" becomes "ig", which matches no line's year, so 0. An empty answer and a
    // cancel both leave the filter off with all 6 questions.
    void theYearPrompt_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("questions");
        QTest::addRow("2026") << std::optional<QString>(u"2026"_s) << u"26"_s << u"2"_s;
        QTest::addRow("25") << std::optional<QString>(u"25"_s) << u"25"_s << u"1"_s;
        QTest::addRow("letters") << std::optional<QString>(u"twintig"_s) << u"ig"_s << u"0"_s;
        QTest::addRow("empty") << std::optional<QString>(u""_s) << kNoYear << u"6"_s;
        QTest::addRow("cancel") << std::optional<QString>() << kNoYear << "6";
    }
    void theYearPrompt()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, caption);
        QFETCH(QString, questions);
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        f.promptYear(answer);
        // The recorded prompt is title, label and preset text, split by bars. A freshly opened
        // window presets nothing.
        QCOMPARE(f.scripted.dialogs.shown.last(), u"input: Analyseer Jaar: | Jaar:  | "_s);
        QVERIFY(f.countsByYear(caption, questions));
    }

    // A year filter must keep the current mode. Major arcana mode stays at 22 lines under year 26,
    // and switching to name mode and back keeps 26. Only btReset clears the year and brings back
    // all 6 questions.
    void majorArcanaAndModesKeepTheYear()
    {
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        f.press("rbGrArc");
        QCOMPARE(f.box->lines().size(), 22);
        QCOMPARE(f.box->lines().last(), u"03 x 01) De Magiër"_s);
        f.promptYear(u"2026"_s);
        QCOMPARE(f.yearCaption(), u"26"_s);
        QCOMPARE(f.box->lines().size(), 22);
        QCOMPARE(f.questions(), u"Aantal vragen: 2"_s);
        f.press("rbSort");
        QVERIFY(f.countsByYear(u"26"_s, u"2"_s));
        // In year 26 the second line has deck marker [1], whose card 11 counts on De Kracht's row.
        // The first line's 01 is De Magiër, drawn once that year.
        QVERIFY(f.box->lines().contains(u"11) De Kracht x 01"_s));
        QVERIFY(f.box->lines().contains(u"01) De Magiër x 01"_s));
        f.press("rbDef");
        QVERIFY(f.countsByYear(u"26"_s, u"2"_s));
        f.press("btReset");
        QVERIFY(f.countsByYear(kNoYear, u"6"_s));
        QCOMPARE(f.box->lines().last(), u"03 x 01) De Magiër"_s);
    }

    // Each row filters on one year and then steps once. 10 steps back to 09 and keeps two digits.
    // 00 and 99 wrap around into each other. Every stepped year except 26 matches exactly one
    // history line.
    void yearSteps_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stepped");
        QTest::addColumn<QString>("questions");
        QTest::addRow("26 earlier") << "26"
                                    << "btLess"
                                    << "25"
                                    << "1";
        QTest::addRow("25 later") << "25"
                                  << "btMore"
                                  << "26"
                                  << "2";
        QTest::addRow("10 earlier") << "10"
                                    << "btLess"
                                    << "09"
                                    << "1";
        QTest::addRow("00 earlier") << "00"
                                    << "btLess"
                                    << "99"
                                    << "1";
        QTest::addRow("99 later") << "99"
                                  << "btMore"
                                  << "00"
                                  << "1";
    }
    void yearSteps()
    {
        QFETCH(QString, year);
        QFETCH(QString, button);
        QFETCH(QString, stepped);
        QFETCH(QString, questions);
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        f.promptYear(year);
        f.press(qPrintable(button));
        QVERIFY(f.countsByYear(stepped, questions));
    }

    // With no year, or with a caption that is not a number, there is no year to step to, so
    // neither button may change anything.
    void stepsWithoutANumberDoNothing_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addRow("no year") << std::optional<QString>() << kNoYear;
        QTest::addRow("letters") << std::optional<QString>(u"twintig"_s) << u"ig"_s;
    }
    void stepsWithoutANumberDoNothing()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, caption);
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        f.promptYear(answer);
        const QStringList lines = f.box->lines();
        const QString questions = f.questions();
        // Every count run that finds the file emits closed on the history window (see the next
        // test). No signal shows that no count was run.
        QSignalSpy closeRequests(&f.app->verleden(), &TVerleden::closed);
        f.press("btLess");
        f.press("btMore");
        QCOMPARE(f.yearCaption(), caption);
        QCOMPARE(f.questions(), questions);
        QCOMPARE(f.box->lines(), lines);
        QCOMPARE(closeRequests.count(), 0);
    }

    // showAnalysis, rbSort, the year prompt and btLess each start one count run, so closed is
    // emitted 4 times. Once the file is gone, btReset, the prompt and btSamen find nothing and
    // close nothing, so the count stays at 4.
    void everyCountRunThatFindsTheFileClosesTheHistory()
    {
        AnalysisFixture f;
        QVERIFY(f.open());
        f.writeHistory(kHistory);
        TAnalyseBox &box = f.app->analyseBox();
        QSignalSpy closeRequests(&f.app->verleden(), &TVerleden::closed);
        // The window is used without openAnalysis, so box must be set by hand before press and
        // promptYear can find its controls.
        f.box = &box;
        // An empty count text is passed on purpose; the count here comes from the file.
        box.showAnalysis(QString());
        QCOMPARE(closeRequests.count(), 1);
        f.press("rbSort");
        f.promptYear(u"26"_s);
        f.press("btLess");
        QCOMPARE(closeRequests.count(), 4);
        QVERIFY(QFile::remove(f.path(kHistoryFileName)));
        f.press("btReset");
        f.promptYear(u"26"_s);
        f.press("btSamen");
        QCOMPARE(closeRequests.count(), 4);
    }

    // Without the file, the list keeps its last lines. The label shows the count handed over for
    // all years but 0 under a year filter, and the summary still gives its 24 lines with every
    // group at zero.
    void aMissingHistoryLeavesTheListAndSumsNothing()
    {
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        f.press("rbSort");
        const QStringList nameLines = f.box->lines();
        QVERIFY(QFile::remove(f.path(kHistoryFileName)));
        // This count is what btReset shows when the file cannot be counted, as the next checks
        // show.
        f.box->takeQuestionCount(u"5"_s);
        f.press("btReset");
        QCOMPARE(f.box->lines(), nameLines);
        QCOMPARE(f.questions(), u"Aantal vragen: 5"_s);
        f.promptYear(u"26"_s);
        QCOMPARE(f.box->lines(), nameLines);
        QCOMPARE(f.questions(), u"Aantal vragen: 0"_s);
        f.press("btSamen");
        QCOMPARE(f.box->lines().size(), 24);
        for (const QString &line : f.box->lines())
            QVERIFY2(line.startsWith(u" -"_s) || line.contains(u":  00 x "_s), qPrintable(line));
    }

    // A folder with the history file's name cannot be read as a file. The summary must report that
    // in an error dialog and leave the list as it was.
    void anUnreadableHistoryIsReportedAndLeavesTheList()
    {
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        const QStringList countLines = f.box->lines();
        QVERIFY(QFile::remove(f.path(kHistoryFileName)));
        QVERIFY(QDir(f.folder.path()).mkdir(kHistoryFileName));
        f.press("btSamen");
        QCOMPARE(
            f.scripted.dialogs.shown.last(),
            u"error: MorvelLijst.txt kan niet gelezen worden: er staat een map met die naam."_s);
        QCOMPARE(f.box->lines(), countLines);
    }

    // "Alles", the summary and a new showing go back to "Sorteer op Aantal" themselves:
    // selecting it must not run a count of its own before theirs.
    void backToCountModeCountsOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("year");
        QTest::addRow("Alles from a year") << "btReset"
                                           << "26";
        QTest::addRow("Samenvatting") << "btSamen"
                                      << "";
        QTest::addRow("Samenvatting of a year") << "btSamen"
                                                << "26";
        QTest::addRow("shown again from a year") << "show"
                                                 << "26";
    }
    // A count run closes the history window. One closed signal, and with an unreadable file one
    // error dialog, each prove that exactly one count ran after returning to count mode.
    void backToCountModeCountsOnce()
    {
        QFETCH(QString, action);
        QFETCH(QString, year);
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        const auto fromNameMode = [&] {
            if (!year.isEmpty())
                f.promptYear(year);
            f.press("rbSort");
        };
        const auto act = [&] {
            if (action == u"show"_s) {
                f.press("OKButton");
                f.box->showAnalysis(f.box->questionCountText());
            } else {
                f.press(qPrintable(action));
            }
        };

        fromNameMode();
        QSignalSpy closeRequests(&f.app->verleden(), &TVerleden::closed);
        act();
        QCOMPARE(closeRequests.count(), 1);
        QVERIFY(f.control<QRadioButton>("rbDef")->isChecked());
        QVERIFY(!f.control<QRadioButton>("rbSort")->isChecked());

        // A folder where the history file should be cannot be read, not even by root.
        fromNameMode();
        QVERIFY(QFile::remove(f.path(kHistoryFileName)));
        QVERIFY(QDir(f.folder.path()).mkdir(kHistoryFileName));
        // Only the dialogs shown by act are compared; the earlier ones are skipped.
        const qsizetype before = f.scripted.dialogs.shown.size();
        act();
        QCOMPARE(f.scripted.dialogs.shown.mid(before),
                 QStringList{u"error: MorvelLijst.txt kan niet gelezen worden: er staat een map "
                             "met die naam."_s});
        QVERIFY(f.control<QRadioButton>("rbDef")->isChecked());
    }

    // The summary switches the radio buttons back to count mode. It gives 24 lines framed by dash
    // separators, with the 13 major arcana of the whole history at the top.
    void theSummaryFromNameMode()
    {
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        f.press("rbSort");
        f.press("btSamen");
        QVERIFY(f.control<QRadioButton>("rbDef")->isChecked());
        QCOMPARE(f.questions(), u"Aantal vragen: 6"_s);
        const QStringList summary = f.box->lines();
        QCOMPARE(summary.size(), 24);
        QCOMPARE(summary.mid(0, 3), (QStringList{u" ---------------------------------------"_s,
                                                 u"  Arca:  13 x Grote Arcana"_s,
                                                 u" ---------------------------------------"_s}));
        QCOMPARE(summary.last(), u" ---------------------------------------"_s);
        // The prompt opens on the caption the summary read.
        f.promptYear(std::nullopt);
        QCOMPARE(f.scripted.dialogs.shown.last(),
                 u"input: Analyseer Jaar: | Jaar:  | Filter Jaar"_s);
    }

    // The summary takes the year filter into account. The two lines of year 26 hold 5 major arcana
    // between them, against 13 over all years.
    void theSummaryOfOneYear()
    {
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        f.promptYear(u"2026"_s);
        f.press("btSamen");
        QCOMPARE(f.yearCaption(), u"26"_s);
        QCOMPARE(f.questions(), u"Aantal vragen: 2"_s);
        QCOMPARE(f.box->lines().at(1), u"  Arca:  05 x Grote Arcana"_s);
    }

    // Every line, the last one included, ends in CRLF, so the 24 summary lines give 24 CRLFs.
    void copyPutsEveryLineWithCrLf()
    {
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        f.press("btSamen");
        f.press("btKoppie");
        const QString text = QGuiApplication::clipboard()->text();
        QCOMPARE(text, f.box->lines().join(u"\r\n"_s) + u"\r\n"_s);
        QCOMPARE(text.count(u"\r\n"_s), 24);
    }

    void escAndEnterClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Esc") << int(Qt::Key_Escape);
        QTest::addRow("Enter") << int(Qt::Key_Return);
        QTest::addRow("keypad Enter") << int(Qt::Key_Enter);
    }
    // The list has focus, not a button, yet each of these keys must close the analysis and leave
    // the main window open.
    void escAndEnterClose()
    {
        QFETCH(int, key);
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        QTest::mouseClick(f.control("lbAnalyse"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f.control("lbAnalyse"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!f.box->isVisible());
        QVERIFY(f.window->isVisible());
    }

    // Closing the main window must also hide the analysis window.
    void theAnalysisEndsWithTheProgram()
    {
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        f.window->close();
        QVERIFY(!f.box->isVisible());
    }

    // Every row keeps its count whole in its 150-pixel column: the name gives way in its
    // middle, and the whole line is the row's tooltip.
    void rowsKeepTheirCounts_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("count");
        QTest::addRow("Sorteer op Naam") << "rbSort"
                                         << R"( x \d\d$)";
        QTest::addRow("Sorteer op Aantal") << "rbDef"
                                           << R"(^\d\d x )";
        QTest::addRow("Samenvatting") << "btSamen"
                                      << R"(^(  \w+:  \d\d x | -+$))";
    }
    // For every row in the chosen mode, the tooltip holds the full line. The text area is at most
    // 150 pixels wide, the drawn text fits in it, and the count still matches the mode's pattern,
    // so shortening never reaches the count.
    void rowsKeepTheirCounts()
    {
        QFETCH(QString, mode);
        QFETCH(QString, count);
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        if (mode != u"rbDef"_s)
            f.press(qPrintable(mode));
        auto *list = f.control<QListView>("lbAnalyse");
        const ShownRow delegate;
        // Name mode puts the count at the end and count mode at the start. The summary has either
        // a "  Label:  NN x " group line or a dash line.
        const QRegularExpression countShown(count);
        int cut = 0;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            const QString line = index.data().toString();
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), line);
            const QStyleOptionViewItem shown = delegate.shown(list, index);
            const QRect room =
                list->style()->subElementRect(QStyle::SE_ItemViewItemText, &shown, list);
            QCOMPARE(room.width() <= 150, true);
            QVERIFY2(shown.fontMetrics.horizontalAdvance(shown.text) <= room.width(),
                     qPrintable(shown.text));
            QVERIFY2(countShown.match(shown.text).hasMatch(), qPrintable(shown.text));
            if (shown.text != line)
                ++cut;
        }
        // The 13-pixel names do not all fit: the rule was put to work.
        QVERIFY(cut > 0);
    }

    // Enter closes the window on whatever button the window or a mouse click left the
    // focus: only a button the user tabbed to takes Enter itself (the test below).
    void enterClosesWhereverTheFocusWasPut_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addRow("just opened") << "";
        QTest::addRow("after Kopieer by mouse") << "btKoppie";
        QTest::addRow("after Sorteer op Naam by mouse") << "rbSort";
        QTest::addRow("after Samenvatting by mouse") << "btSamen";
    }
    // Waiting for activation makes sure the focus is inside the box. The clipboard is cleared
    // after the click, so an empty clipboard afterwards shows that Enter closed the window without
    // pressing btKoppie, even when btKoppie was the last control clicked.
    void enterClosesWhereverTheFocusWasPut()
    {
        QFETCH(QString, clicked);
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        QVERIFY(QTest::qWaitForWindowActive(f.box));
        if (!clicked.isEmpty())
            f.press(qPrintable(clicked));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!f.box->isVisible());
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    // A save in the main window while the analysis is open: "Alles" counts the new line
    // and says so above the counts.
    void theQuestionCountFollowsASave()
    {
        // The main window's btBewaren saves one more question, using the queued text as the answer
        // to its prompt. btReset must then read 7 questions. The two-digit counts add up to 21 = 7
        // × 3, which shows that each question gave three cards to the list.
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        QVERIFY(f.countsByYear(kNoYear, u"6"_s));
        f.scripted.dialogs.inputs.enqueue(u"Nog een vraag"_s);
        test::Press(f.window, "btBewaren");
        f.press("btReset");
        QVERIFY(f.countsByYear(kNoYear, u"7"_s));
        int counted = 0;
        for (const QString &line : f.box->lines())
            counted += line.left(2).toInt();
        QCOMPARE(counted, 7 * 3);
    }

    // A button reached with Tab takes Enter itself. The window stays open and the clipboard
    // receives the list, ending with the top count line and its CRLF.
    void enterOnAFocusedButtonPressesThatButton()
    {
        AnalysisFixture f;
        QVERIFY(f.openAnalysis());
        QGuiApplication::clipboard()->clear();
        // Moved there with Tab, as a user chooses a button.
        while (QApplication::focusWidget() != f.control("btKoppie"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(f.control("btKoppie"), Qt::Key_Return);
        QVERIFY(f.box->isVisible());
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(u"03 x 01) De Magiër\r\n"_s));
    }
};

// Runs the tests in a full application, which the windows, clipboard and screen need.
QTEST_MAIN(TestAnalyseBox)
#include "test_analyse_box.moc"
