// The insight window over generated histories: opened from the analysis window, its chart
// drawn to the counts, the readings behind a bar by mouse and keyboard, opening one in the
// main window, the copied table, too few questions, the year chooser and a failed read.

#include "analysis/analyse_box.h"
#include "analysis/card_chart.h"
#include "analysis/chance_texts.h"
#include "analysis/insight_window.h"
#include "app_fixture.h"
#include "catalogue/card_texts.h"
#include "common/list_date.h"
#include "file_checks.h"
#include "history/history_file.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

#include <random>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::Click;
using morvelin::test::FindControl;

namespace {

// The analysis row of De Toren, the card the generator puts into questions.
constexpr int kToren = 16;

// A generated history: one question a day from 1 January 2025, the decks in turn, three
// different cards drawn fairly, and De Toren (or the cards given, in turn) put into every
// fourth question. Each line's
// comment is "vraag" and its number, so a test knows which lines hold which card.
struct GeneratedHistory {
    // The saved history lines, one per question.
    QStringList lines;
    // For each analysis row, the readings as the insight window lists them.
    QMap<int, QStringList> readings;
};

// The put card is placed in each question whose index q is a multiple of torenEvery. The list put
// is stepped through per placement: with torenEvery 1 and fourteen rows, question q gets row put[q
// % 14].
GeneratedHistory Generate(int questions, int torenEvery = 4, const QList<int> &put = {kToren})
{
    GeneratedHistory history;
    // A fixed seed, so the lines and the readings repeat from run to run.
    std::mt19937 random(2025);
    std::uniform_int_distribution<int> card(1, 78);
    const MonthNames months = LocaleMonthNames(QLocale::c());
    for (int q = 0; q < questions; ++q) {
        // The deck cycles with the question number: 0, 1, 2, 0, …
        const DeckId deck = DeckId(q % 3);
        std::array<int, 3> cards{};
        // Each draw is repeated until it differs from the cards already drawn, so a line never
        // holds the same card twice.
        for (auto at = cards.begin(); at != cards.end(); ++at) {
            do
                *at = card(random);
            while (std::find(cards.begin(), at, *at) != at);
        }
        const int row = put[(q / torenEvery) % put.size()];
        // The put card's number is looked up in this question's deck.
        const int toren = FindCardByName(deck, AnalysisCardNames(row)).number();
        // The first drawn card is replaced only when the put card is not already in the line, so
        // the three cards stay distinct.
        if (q % torenEvery == 0 && std::find(cards.begin(), cards.end(), toren) == cards.end())
            cards[0] = toren;
        // 400 questions run from 1 January 2025 to 4 February 2026: 365 fall in 2025 and 35 in
        // 2026, as the year tests expect.
        const QDate date = QDate(2025, 1, 1).addDays(q);
        const QString comment = QStringLiteral("vraag %1").arg(q + 1);
        // Zero padding keeps the three card numbers in the last eight characters, which the
        // reading test parses back.
        history.lines << QStringLiteral("%1 (%2) [%3] %4 %5 %6")
                             .arg(FormatListDate(date, months), comment)
                             .arg(DeckIndex(deck))
                             .arg(cards[0], 2, 10, QLatin1Char('0'))
                             .arg(cards[1], 2, 10, QLatin1Char('0'))
                             .arg(cards[2], 2, 10, QLatin1Char('0'));
        // Every row whose card has a drawn number in this deck gets this question, as date and
        // comment in the list's own format.
        for (const int number : cards) {
            for (int row = 1; row <= 78; ++row) {
                if (FindCardByName(deck, AnalysisCardNames(row)).number() == number)
                    history.readings[row] << date.toString(u"dd-MM-yyyy"_s) + u"  "_s + comment;
            }
        }
    }
    return history;
}

struct InsightFixture : test::AppFixture {
    TAnalyseBox *box = nullptr;
    TInzicht *insight = nullptr;
    CardChart *chart = nullptr;

    // Starts the program over the history and shows the analysis window.
    bool openAnalysis(const QStringList &history)
    {
        // The history is written to the store after the program starts and before the analysis
        // window is shown, so the window reads these lines.
        if (!open())
            return false;
        if (!test::WriteList(app->store(), kHistoryFileName, TextList{history}).ok())
            return false;
        box = &app->analyseBox();
        insight = &app->inzicht();
        chart = FindControl<CardChart>(insight, "Grafiek");
        box->showAnalysis(QString());
        // The window must be active before the tests send keys to it.
        return QTest::qWaitForWindowActive(box);
    }
    // The same, then Ctrl+I on the analysis window.
    bool openInsight(const QStringList &history)
    {
        if (!openAnalysis(history))
            return false;
        QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier);
        return QTest::qWaitForWindowExposed(insight);
    }
    // The heading gives the number of questions and the year chosen.
    QString heading() const { return FindControl<QLabel>(insight, "lbVragen")->text(); }
    QString text(const char *name) const { return FindControl<QLabel>(insight, name)->text(); }
    // The observed count the insight report holds for that analysis row.
    int count(int row) const { return insight->report().cards[row].observed; }
};

// The colour that runs up the bar's left edge from its foot, and where it stops.
struct PaintedBar {
    QRgb colour;
    int top;
};
// Climbs the bar's left edge from its foot for as long as the pixels keep the foot's colour or are
// dark.
PaintedBar Painted(const QImage &image, const QRect &bar)
{
    const int x = bar.left();
    const QRgb colour = image.pixel(x, bar.bottom());
    int y = bar.bottom();
    // The expected count's dark line crosses the bars.
    while (y > 0 && (image.pixel(x, y - 1) == colour || qGray(image.pixel(x, y - 1)) < 80))
        --y;
    // If the climb ended on a dark line above the bar, it steps back down to the first pixel that
    // is not dark.
    while (qGray(image.pixel(x, y)) < 80)
        ++y;
    return {colour, y};
}

} // namespace

class TestInsightWindow : public QObject {
    Q_OBJECT

private slots:
    // Fourteen cards far too often in 1,000 questions: every sentence can be scrolled to,
    // and every name in the chart stands inside it, clear of the others.
    void crowdedFindingsCanAllBeRead()
    {
        // With torenEvery 1, each of these fourteen rows is put into every fourteenth question,
        // about 71 times in 1,000 instead of about 38 by chance.
        const QList<int> crowded{1, 3, 5, 7, 9, 11, 13, 15, 16, 17, 18, 19, 20, 21};
        InsightFixture f;
        QVERIFY(f.openInsight(Generate(1000, 1, crowded).lines));
        QCOMPARE(f.insight->size(), QSize(900, 700));
        const QStringList sentences = FlaggedCardSentences(f.insight->report());
        QVERIFY2(sentences.size() >= 14, qPrintable(sentences.join(u"\n"_s)));
        auto *findings = FindControl<QLabel>(f.insight, "lbOpvallend");
        QCOMPARE(findings->text(), sentences.join(u'\n'));
        // The label is at least as tall as its wrapped text needs.
        QVERIFY(findings->height() >= findings->heightForWidth(findings->width()));
        auto *area = FindControl<QScrollArea>(f.insight, "saBevindingen");
        QVERIFY(area->widget()->isAncestorOf(findings));
        QVERIFY(area->widget()->height() > area->viewport()->height());
        // The scroll range equals the overflow, so the last sentence can be scrolled into view.
        QCOMPARE(area->verticalScrollBar()->maximum(),
                 area->widget()->height() - area->viewport()->height());

        const QRect plot = f.chart->plotArea();
        const QList<CardChart::Mark> marks = f.chart->marks();
        // One chart mark per flagged sentence.
        QCOMPARE(marks.size(), sentences.size());
        for (const CardChart::Mark &mark : marks) {
            QVERIFY2(plot.contains(mark.place), qPrintable(mark.text));
            for (const CardChart::Mark &other : marks)
                QVERIFY2(&other == &mark || !other.place.intersects(mark.place),
                         qPrintable(mark.text + u" / "_s + other.text));
        }
    }

    void opensFromTheAnalysisWindow_data()
    {
        // "2025" and "26" pick the same kind of year, and the heading shows it as two digits; the
        // counts follow from the generator's one question a day.
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("heading");
        QTest::addRow("Ctrl+I") << false << ""
                                << "400 vragen, alle jaren";
        QTest::addRow("Ctrl+I with a year") << false << "2025"
                                            << "365 vragen, jaar 25";
        QTest::addRow("context menu") << true << ""
                                      << "400 vragen, alle jaren";
        QTest::addRow("context menu with a year") << true << "26"
                                                  << "35 vragen, jaar 26";
    }
    void opensFromTheAnalysisWindow()
    {
        QFETCH(bool, byMenu);
        QFETCH(QString, year);
        QFETCH(QString, heading);
        InsightFixture f;
        QVERIFY(f.openAnalysis(Generate(400).lines));
        if (!year.isEmpty()) {
            // The scripted dialog answers the year prompt that btFilter opens.
            f.scripted.dialogs.inputs.enqueue(year);
            Click(f.box, "btFilter");
        }
        QVERIFY(!f.insight->isVisible());
        if (byMenu) {
            auto *list = FindControl<QListView>(f.box, "lbAnalyse");
            QStringList offered;
            // The context menu runs its own loop inside sendEvent. This timer fires within that
            // loop: it records the items, and Down then Return choose the first item.
            QTimer::singleShot(0, [&offered] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (const QAction *action : menu->actions())
                    offered << action->text();
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(40, 40),
                                    list->viewport()->mapToGlobal(QPoint(40, 40)));
            QApplication::sendEvent(list->viewport(), &click);
            // The menu offers one item only.
            QCOMPARE(offered, QStringList{u"Inzicht…"_s});
        } else {
            QTest::keyClick(f.box, Qt::Key_I, Qt::ControlModifier);
        }
        QVERIFY(QTest::qWaitForWindowExposed(f.insight));
        QCOMPARE(f.insight->windowTitle(), u"Inzicht"_s);
        QVERIFY(f.insight->windowFlags() & Qt::WindowStaysOnTopHint);
        // The window stays on top but is not modal, and the analysis window stays open behind it.
        QVERIFY(!f.insight->isModal());
        QCOMPARE(f.heading(), heading);
        QVERIFY(f.box->isVisible());

        // The analysis window keeps exactly its own controls, where they were.
        QStringList controls;
        // Only direct children count, so controls nested inside others are left out.
        for (const QWidget *child :
             f.box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            controls << child->objectName();
        controls.sort();
        QCOMPARE(controls,
                 (QStringList{u"Label1"_s, u"OKButton"_s, u"btFilter"_s, u"btKoppie"_s, u"btLess"_s,
                              u"btMore"_s, u"btReset"_s, u"btSamen"_s, u"lbAantal"_s,
                              u"lbAnalyse"_s, u"rbDef"_s, u"rbGrArc"_s, u"rbSort"_s}));
        QCOMPARE(f.box->size(), QSize(468, 520));
        QCOMPARE(FindControl(f.box, "lbAnalyse")->geometry(), QRect(8, 27, 452, 430));
        QCOMPARE(FindControl(f.box, "btKoppie")->geometry(), QRect(10, 479, 75, 24));
        QCOMPARE(FindControl(f.box, "OKButton")->geometry(), QRect(423, 493, 37, 24));
    }

    void theBarsShowTheCounts()
    {
        InsightFixture f;
        const GeneratedHistory history = Generate(1100);
        QVERIFY(f.openInsight(history.lines));
        QCOMPARE(f.heading(), u"1100 vragen, alle jaren"_s);
        // Each bar's count matches the readings the generator recorded for that row.
        for (int row = 1; row <= 78; ++row)
            QCOMPARE(f.count(row), int(history.readings.value(row).size()));

        const QImage image = f.chart->grab().toImage();
        const QRect toren = f.chart->barRect(kToren);
        // Pixels per count, taken from De Toren's bar, give the scale every other bar is checked
        // against.
        const double perCount = double(toren.height()) / f.count(kToren);
        QRgb within = 0;
        for (int row = 1; row <= 78; ++row) {
            const QRect bar = f.chart->barRect(row);
            // A bar may differ by at most one pixel from its count on that scale.
            QVERIFY2(std::abs(bar.height() - f.count(row) * perCount) <= 1,
                     qPrintable(AnalysisCardNames(row)));
            // All bars stand on the same foot line.
            QCOMPARE(bar.bottom(), toren.bottom());
            // Where the expected count's line covers a bar's top, the top shows just below it.
            const PaintedBar painted = Painted(image, bar);
            // A dark pixel just above the painted top means the expected line covers the bar
            // there.
            const bool underTheLine = qGray(image.pixel(bar.left(), painted.top - 1)) < 80;
            QVERIFY2(
                painted.top == bar.top()
                    || (underTheLine && painted.top > bar.top() && painted.top - bar.top() <= 2),
                qPrintable(AnalysisCardNames(row)));
            // The colour of the last bar other than De Toren, which the test compares with De
            // Toren's own colour.
            if (row != kToren)
                within = painted.colour;
        }
        // De Toren, in every fourth question, is marked; the others are drawn alike.
        QCOMPARE(f.insight->report().cards[kToren].verdict, ChanceVerdict::MoreThanChance);
        QVERIFY(Painted(image, toren).colour != within);
        // The figures agree with 1100 × 3/78 ≈ 42.3 and √(42.3 × 75/78) ≈ 6.4, written with
        // decimal commas.
        QVERIFY(f.text("lbOpvallend").startsWith(u"De Toren: verwacht 42,3 (±6,4), gekomen "_s));
        QVERIFY(f.text("lbOpvallend").endsWith(u" — vaker dan toeval verklaart"_s));
        // The group findings open with the major arcana.
        QVERIFY(f.text("lbGroepen").startsWith(u"Grote Arcana: "_s));
    }

    void choosingABarListsItsReadings_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<int>("row");
        // Rows at both ends and in between: row 78 for the click, and row 1 for the keyboard,
        // reached after 77 Left steps from End.
        QTest::addRow("click on De Toren") << false << kToren;
        QTest::addRow("click on Zwaard Tien") << false << 78;
        QTest::addRow("Enter on De Toren") << true << kToren;
        QTest::addRow("Enter on De Magiër") << true << 1;
    }
    void choosingABarListsItsReadings()
    {
        QFETCH(bool, byKeyboard);
        QFETCH(int, row);
        InsightFixture f;
        const GeneratedHistory history = Generate(400);
        QVERIFY(f.openInsight(history.lines));
        if (byKeyboard) {
            // The chart has the focus as soon as the window opens.
            QCOMPARE(QApplication::focusWidget(), f.chart);
            // End moves to row 78, and each Left steps one row back.
            QTest::keyClick(f.chart, Qt::Key_End);
            for (int step = 78; step > row; --step)
                QTest::keyClick(f.chart, Qt::Key_Left);
            QCOMPARE(f.chart->focusedRow(), row);
            // Moving the focus alone already shows the card's figures, before Enter.
            QVERIFY(f.text("lbKaart").startsWith(AnalysisCardNames(row) + u": verwacht "_s));
            QTest::keyClick(f.chart, Qt::Key_Return);
        } else {
            QTest::mouseClick(f.chart, Qt::LeftButton, {}, f.chart->barRect(row).center());
            QCOMPARE(f.chart->focusedRow(), row);
        }
        // The readings are listed in question order, just as the generator appended them.
        QCOMPARE(f.insight->readingTexts(), history.readings.value(row));
        QCOMPARE(int(f.insight->readingTexts().size()), f.count(row));
        QVERIFY(f.text("lbLezingen")
                    .startsWith(QStringLiteral("%1 kwam in %2 vragen.")
                                    .arg(AnalysisCardNames(row))
                                    .arg(f.count(row))));
    }

    void aReadingOpensInTheMainWindow_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::addRow("double click") << false;
        QTest::addRow("Enter") << true;
    }
    void aReadingOpensInTheMainWindow()
    {
        QFETCH(bool, byKeyboard);
        InsightFixture f;
        const GeneratedHistory history = Generate(400);
        QVERIFY(f.openInsight(history.lines));
        QTest::mouseClick(f.chart, Qt::LeftButton, {}, f.chart->barRect(kToren).center());
        auto *list = FindControl<QListWidget>(f.insight, "lbxLezingen");
        // The second reading of De Toren is question 5, a line of the Etteilla deck.
        QCOMPARE(list->item(1)->text(), u"05-01-2025  vraag 5"_s);
        // Question 5 has q = 4, a multiple of four, so De Toren was put into it.
        const QString line = history.lines.at(4);
        QVERIFY(!f.app->spreadSaved());
        if (byKeyboard) {
            list->setFocus();
            list->setCurrentRow(1);
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            // A double click's first press, which QTest::mouseDClick leaves out.
            const QPoint at = list->visualItemRect(list->item(1)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            // A single click only selects the reading; nothing is opened yet.
            QVERIFY(!f.app->spreadSaved());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        }
        QCOMPARE(f.window->deckId(), DeckId::Etteilla);
        // The spread's first three slots hold the line's three card numbers, parsed from its last
        // eight characters.
        QCOMPARE(f.slotCards().mid(0, 3),
                 (QList<int>{line.right(8).left(2).toInt(), line.right(5).left(2).toInt(),
                             line.right(2).toInt()}));
        QVERIFY(f.app->spreadSaved());
        // The insight window stays open after the main window loads the reading.
        QVERIFY(f.insight->isVisible());
    }

    void copyPutsTheTableOnTheClipboard()
    {
        InsightFixture f;
        QVERIFY(f.openInsight(Generate(400).lines));
        QGuiApplication::clipboard()->clear();
        Click(f.insight, "btKopieer");
        const QString table = QGuiApplication::clipboard()->text();
        // A tab-separated header row; each row, the header included, ends with CRLF.
        QVERIFY(table.startsWith(u"Kaart\tGekomen\tVerwacht\tp\tOordeel\r\n"_s));
        // The header plus 78 card rows.
        QCOMPARE(table.count(u"\r\n"_s), 79);
        QVERIFY(table.endsWith(u"\r\n"_s));
        // The header is element 0, so row kToren lands at index kToren.
        const QString toren = table.split(u"\r\n"_s).at(kToren);
        // 15,38 = 400 × 3/78.
        QVERIFY2(toren.startsWith(QStringLiteral("De Toren\t%1\t15,38\t").arg(f.count(kToren))),
                 qPrintable(toren));
        QVERIFY(toren.endsWith(u"\tvaker dan toeval verklaart"_s));
    }

    void tooFewQuestionsAreNotJudged()
    {
        InsightFixture f;
        // De Toren in every one of 25 questions: far more than chance, but too few to say.
        QVERIFY(f.openInsight(Generate(25, 1).lines));
        QCOMPARE(f.count(kToren), 25);
        QCOMPARE(f.heading(), u"25 vragen, alle jaren"_s);
        QVERIFY(f.text("lbOpvallend").startsWith(u"Te weinig vragen om te oordelen"_s));
        // The whole-history finding is hidden when nothing is judged.
        QVERIFY(!FindControl(f.insight, "lbGeheel")->isVisible());
        for (const CardChance &card : f.insight->report().cards)
            QCOMPARE(card.verdict, ChanceVerdict::WithinChance);
        const QImage image = f.chart->grab().toImage();
        int other = 1;
        // The first row with a drawn bar serves for the colour comparison, since Painted needs a
        // bar.
        while (f.count(other) == 0)
            ++other;
        QCOMPARE(Painted(image, f.chart->barRect(kToren)).colour,
                 Painted(image, f.chart->barRect(other)).colour);
        QVERIFY(f.text("lbKaart").endsWith(u" — te weinig vragen om te oordelen"_s));

        // With one more question it is judged.
        QVERIFY(test::WriteList(f.app->store(), kHistoryFileName, TextList{Generate(26, 1).lines})
                    .ok());
        f.box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.box));
        QTest::keyClick(f.box, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(f.insight->report().cards[kToren].verdict, ChanceVerdict::MoreThanChance);
    }

    void theYearChooser_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("heading");
        // Two digits or four digits name the same year. btLess and btMore step one year and wrap
        // between 00 and 99. For text that is no number the heading shows its last two characters
        // and no step is taken. btAlles goes back to all years.
        QTest::addRow("2025") << "2025"
                              << ""
                              << "365 vragen, jaar 25";
        QTest::addRow("26") << "26"
                            << ""
                            << "35 vragen, jaar 26";
        QTest::addRow("earlier") << "26"
                                 << "btLess"
                                 << "365 vragen, jaar 25";
        QTest::addRow("later") << "2025"
                               << "btMore"
                               << "35 vragen, jaar 26";
        QTest::addRow("00 earlier wraps") << "00"
                                          << "btLess"
                                          << "0 vragen, jaar 99";
        QTest::addRow("99 later wraps") << "99"
                                        << "btMore"
                                        << "0 vragen, jaar 00";
        QTest::addRow("letters do not step") << "twintig"
                                             << "btLess"
                                             << "0 vragen, jaar ig";
        QTest::addRow("all years again") << "26"
                                         << "btAlles"
                                         << "400 vragen, alle jaren";
        QTest::addRow("no year does not step") << ""
                                               << "btMore"
                                               << "400 vragen, alle jaren";
    }
    void theYearChooser()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, heading);
        InsightFixture f;
        QVERIFY(f.openInsight(Generate(400).lines));
        auto *year = FindControl<QLineEdit>(f.insight, "edJaar");
        year->setFocus();
        year->clear();
        QTest::keyClicks(year, typed);
        // The typed year takes effect on Return, before any button is clicked.
        QTest::keyClick(year, Qt::Key_Return);
        if (!button.isEmpty())
            Click(f.insight, qPrintable(button));
        QCOMPARE(f.heading(), heading);
    }

    void anUnreadableHistoryIsReported()
    {
        InsightFixture f;
        QVERIFY(f.openInsight(Generate(30).lines));
        const QString heading = f.heading();
        QVERIFY(QFile::remove(f.path(kHistoryFileName)));
        // A folder with the file's name makes the read fail, while the path still exists.
        QVERIFY(QDir(f.folder.path()).mkdir(kHistoryFileName));
        // btAlles reads the history again.
        Click(f.insight, "btAlles");
        QCOMPARE(
            f.scripted.dialogs.shown.last(),
            u"error: MorvelLijst.txt kan niet gelezen worden: er staat een map met die naam."_s);
        // After the error the heading keeps the figures it had before.
        QCOMPARE(f.heading(), heading);
    }

    // As before the first save: no questions, and nothing to report.
    void aMissingHistoryHasNoQuestions()
    {
        InsightFixture f;
        QVERIFY(f.openInsight(Generate(30).lines));
        QVERIFY(QFile::remove(f.path(kHistoryFileName)));
        const QStringList shown = f.scripted.dialogs.shown;
        Click(f.insight, "btAlles");
        // A missing file shows no dialog.
        QCOMPARE(f.scripted.dialogs.shown, shown);
        QCOMPARE(f.heading(), u"0 vragen, alle jaren"_s);
        QCOMPARE(f.text("lbGroepen"), u"Geen vragen in deze periode."_s);
    }

    void theInsightEndsWithTheProgram()
    {
        InsightFixture f;
        QVERIFY(f.openInsight(Generate(30).lines));
        f.window->close();
        // Closing the main window also hides the insight window.
        QVERIFY(!f.insight->isVisible());
    }
};

// Unlike the summary test, this one needs a full application for its widgets.
QTEST_MAIN(TestInsightWindow)
#include "test_insight_window.moc"
