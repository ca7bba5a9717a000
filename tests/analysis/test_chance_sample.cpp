// The chance baseline over the history lines: which lines are its questions, the readings
// behind a card, and the Dutch sentences, shares and table the insight window shows.

#include "analysis/card_tally.h"
#include "analysis/chance_sample.h"
#include "analysis/chance_texts.h"
#include "catalogue/card_texts.h"
#include "history/history_reading.h"

#include <QtTest>

#include <random>

using namespace morvelin;
using namespace Qt::StringLiterals;

namespace {

// Every card equally often: question q holds rows 3q+1, 3q+2, 3q+3 (wrapping at 78), so
// each run of 26 questions shows all 78 cards once.
std::vector<QuestionCards> EvenHistory(int questions)
{
    std::vector<QuestionCards> history;
    // q runs through the rows three at a time: question 25 holds 76, 77, 78 and question 26 starts
    // again at 1, 2, 3. Since 3q % 78 is a multiple of 3 and at most 75, adding 1 or 2 never
    // wraps, so the three rows of a question always differ.
    for (int q = 0; q < questions; ++q)
        history.push_back({3 * q % 78 + 1, (3 * q + 1) % 78 + 1, (3 * q + 2) % 78 + 1});
    return history;
}

// 365 questions in which De Toren (row 16) came up 29 times: far more than chance explains.
std::vector<QuestionCards> TorenHistory()
{
    // 365 = 14 × 26 + 1, so every card comes 14 times and rows 1 to 3 a fifteenth time in question
    // 364. De Toren's 14 come from the questions with q ≡ 5 mod 26.
    std::vector<QuestionCards> history = EvenHistory(365);
    // Questions 6 to 20 hold rows 19 to 63, none of them 16, so 15 are added: 14 + 15 = 29. The
    // card overwritten in each of those questions loses one, as De Zon's 13 in the table shows.
    for (std::size_t q = 6; q < 21; ++q)
        history[q][1] = 16;
    return history;
}

// De Hogepriester (row 5) never, the other 77 cards in turn.
std::vector<QuestionCards> WithoutHogepriester(int questions)
{
    // The 77 rows other than 5, kept in ascending order.
    std::vector<int> others;
    for (int row = 1; row <= 78; ++row) {
        if (row != 5)
            others.push_back(row);
    }
    std::vector<QuestionCards> history;
    for (std::size_t q = 0; q < std::size_t(questions); ++q)
        history.push_back({others[3 * q % 77], others[(3 * q + 1) % 77], others[(3 * q + 2) % 77]});
    return history;
}

// De Toren in every other question, De Hogepriester (row 5) never, the other cards in turn.
std::vector<QuestionCards> LeaningHistory()
{
    // 76 rows, with neither De Toren nor De Hogepriester among them.
    std::vector<int> others;
    for (int row = 1; row <= 78; ++row) {
        if (row != 16 && row != 5)
            others.push_back(row);
    }
    std::vector<QuestionCards> history;
    std::size_t next = 0;
    // Hands out the other cards in one cycle that runs across all questions. Draws that follow
    // each other within a question are therefore always different rows.
    const auto another = [&] { return others[next++ % others.size()]; };
    // Over 364 questions De Toren leads every even one, 182 times against an expected 14,0. The
    // remaining 910 slots give each of the 76 others 11 or 12.
    for (int q = 0; q < 364; ++q) {
        const int first = q % 2 == 0 ? 16 : another();
        const int second = another();
        history.push_back({first, second, another()});
    }
    return history;
}

// Splits on CR LF only. A table that ends in CR LF leaves an empty last element, which
// theTableForASpreadsheet counts.
QStringList Split(const QString &table)
{
    return table.split(QStringLiteral("\r\n"));
}

} // namespace

// Each slot feeds a handwritten or generated history through the sample, report and text functions
// and compares the exact Dutch output. Any change of wording, rounding or decimal comma there
// shows up here.
class TestChanceSample : public QObject {
    Q_OBJECT

private slots:
    void theQuestionsOfAPeriod_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("leftOut");
        // Index 2 has only two cards, index 3 names card 99 and index 5 is empty. Index 4 uses
        // deck code 5, and index 6 has a one-digit day.
        const QStringList history{
            u"09.dec.26 (De Magiër,Staven Twee,De Zon) [0] 01 28 19"_s,
            u"10.dec.26 (...) [1] 01 28 19"_s,
            u"11.dec.26 (met de hand) [0] 01 28"_s,
            u"12.dec.26 (kaart 99) [0] 01 28 99"_s,
            u"01.jan.25 (oude code) [5] 01 02 03"_s,
            u""_s,
            u"1.jan.25 (maand te kort) [0] 04 05 06"_s,
        };
        QTest::addRow("all years") << history << "" << QList<int>{0, 1, 4, 6} << 3;
        QTest::addRow("year 26") << history << "26" << QList<int>{0, 1} << 2;
        QTest::addRow("year 25: a short date is in no year")
            << history << "25" << QList<int>{4} << 0;
        QTest::addRow("a year without lines") << history << "24" << QList<int>{} << 0;
        QTest::addRow("no history") << QStringList{} << "" << QList<int>{} << 0;
    }
    void theQuestionsOfAPeriod()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, year);
        QFETCH(QList<int>, indexes);
        QFETCH(int, leftOut);
        // An empty year in the data means no period at all, not a period that matches an empty
        // year.
        const std::optional<QStringView> period =
            year.isEmpty() ? std::nullopt : std::optional<QStringView>(year);
        const ChanceSample sample = CollectQuestions(lines, period);
        QCOMPARE(QList<int>(sample.lineIndexes.begin(), sample.lineIndexes.end()), indexes);
        QCOMPARE(sample.leftOut, leftOut);
        // The analysis counts the same cards; only its lines without cards are left out here.
        const CardTally tally = TallyCards(lines, period);
        // For all years this asks the tally for 4 + 3 = 7 questions.
        QCOMPARE(int(sample.questions.size()), tally.questions - leftOut);
        const ChanceReport report = AssessChance(sample.questions);
        // Every row's observed count must equal the tally's, so both paths have to map deck codes
        // and card numbers the same way.
        for (int row = 1; row <= 78; ++row)
            QCOMPARE(report.cards[row].observed, tally.count(row));
    }

    void theCardsOfALineAreItsDeck_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("Rider Waite") << u"09.dec.26 (...) [0] 01 28 19"_s
                                     << QStringList{u"De Magiër"_s, u"Staven Twee"_s, u"De Zon"_s};
        // The numbers are the same as in the first row; only the [n] code changes which card each
        // number names.
        QTest::addRow("Etteilla") << u"09.dec.26 (...) [1] 01 28 19"_s
                                  << QStringList{u"De Hogepriester"_s, u"Staven Acht"_s,
                                                 u"De Toren"_s};
        // Code 7 reads as Rider Waite, like code 0.
        QTest::addRow("older code is Rider Waite")
            << u"09.dec.26 (...) [7] 08 11 78"_s
            << QStringList{u"De Kracht"_s, u"Gerechtigheid"_s, u"Munten Tien"_s};
    }
    void theCardsOfALineAreItsDeck()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, names);
        const ChanceSample sample = CollectQuestions({line});
        QCOMPARE(sample.questions.size(), std::size_t(1));
        QStringList found;
        // Each row of the only question is turned back into a card name, in the order the line
        // gives them.
        for (const int row : sample.questions.front())
            found << AnalysisCardNames(row);
        QCOMPARE(found, names);
    }

    void theReadingsBehindACard()
    {
        const QStringList lines{
            u"01.jan.26 (een) [0] 01 02 03"_s,       u"02.jan.26 (geen) [0] 04 05 06"_s,
            u"03.jan.26 (twee keer) [0] 01 01 07"_s, u"kapot"_s,
            u"04.jan.26 (Thierens) [2] 01 09 10"_s,  u"05.jan.25 (ander jaar) [0] 01 11 12"_s,
        };
        const ChanceSample year26 = CollectQuestions(lines, u"26");
        // De Magiër: 01 in Rider Waite and in Thierens; once for the line that names it twice.
        QCOMPARE(LinesWithCard(year26, 1), (std::vector<int>{0, 2, 4}));
        // Without a period, the year-25 line at index 5 joins the list.
        QCOMPARE(LinesWithCard(CollectQuestions(lines), 1), (std::vector<int>{0, 2, 4, 5}));
        // A card that is in no line gives an empty list.
        QCOMPARE(LinesWithCard(year26, 78), std::vector<int>{});

        // Over a random history every card has as many readings as its count.
        std::mt19937 random(5);
        QStringList history;
        // Seed 5 makes the 500 lines the same on every run. Each has a deck code from 0 to 2 and
        // three zero-padded card numbers from 01 to 78.
        for (int q = 0; q < 500; ++q)
            history << QStringLiteral("01.jan.26 (...) [%1] %2 %3 %4")
                           .arg(int(random() % 3))
                           .arg(int(random() % 78 + 1), 2, 10, QLatin1Char('0'))
                           .arg(int(random() % 78 + 1), 2, 10, QLatin1Char('0'))
                           .arg(int(random() % 78 + 1), 2, 10, QLatin1Char('0'));
        const ChanceSample sample = CollectQuestions(history);
        const ChanceReport report = AssessChance(sample.questions);
        for (int row = 1; row <= 78; ++row)
            QCOMPARE(int(LinesWithCard(sample, row).size()), report.cards[row].observed);
    }

    void numbersWithADecimalComma_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // 365 × 3 / 78 = 14,038…, shown with one decimal.
        QTest::addRow("expected count") << DecimalCommaText(365 * 3.0 / 78, 1) << "14,0";
        QTest::addRow("deviation") << DecimalCommaText(3.674, 1) << "3,7";
        // Two decimals, with no grouping of thousands.
        QTest::addRow("no thousands separator") << DecimalCommaText(3846.154, 2) << "3846,15";
        // p keeps four significant digits. Very small values switch to exponent form, and 0 is
        // shown as a bound.
        QTest::addRow("p") << PValueText(0.045712) << "0,04571";
        QTest::addRow("tiny p") << PValueText(1.2345e-7) << "1,235E-07";
        QTest::addRow("p of one") << PValueText(1.0) << "1";
        QTest::addRow("p too small to compute") << PValueText(0.0) << "< 0,000001";
    }
    void numbersWithADecimalComma()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void whatStandsOut_data()
    {
        QTest::addColumn<int>("history");
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QString>("whole");
        // History 0: De Toren at 29 against 14,0, with deviation √(365 · 3/78 · 75/78) ≈ 3,7. The
        // spread over all cards stays ordinary, so the whole sentence points at that one card.
        QTest::addRow("one card more often")
            << 0
            << QStringList{u"De Toren: verwacht 14,0 (±3,7), gekomen 29 — vaker dan toeval "
                           "verklaart"_s}
            << "niet ongewoon; bij eerlijk schudden lopen de aantallen in 100 van de 100 "
               "gevallen even ver of verder uiteen. Wat opvalt, zit in die ene kaart hierboven";
        // History 1: the card above chance is listed before the card below it.
        QTest::addRow("more first, then less")
            << 1
            << QStringList{u"De Toren: verwacht 14,0 (±3,7), gekomen 182 — vaker dan toeval "
                           "verklaart"_s,
                           u"De Hogepriester: verwacht 14,0 (±3,7), gekomen 0 — minder vaak dan "
                           "toeval verklaart"_s}
            << "verder uiteen dan toeval verklaart; bij eerlijk schudden gebeurt dat maar in "
               "minder dan 1 van de 1000 gevallen.";
        QTest::addRow("nothing stands out")
            << 2
            << QStringList{u"Geen enkele kaart komt vaker of minder vaak dan toeval verklaart."_s}
            << "niet ongewoon; bij eerlijk schudden lopen de aantallen in 100 van de 100 gevallen "
               "even ver of verder uiteen.";
        // History 3: 39 cards at 19 and 39 at 9. Each is 5 from 14,0, about 1,4 deviations, which
        // is too little on its own, yet together they make the spread unusual.
        QTest::addRow("a little in many cards")
            << 3
            << QStringList{u"Geen enkele kaart komt vaker of minder vaak dan toeval verklaart."_s}
            << "verder uiteen dan toeval verklaart; bij eerlijk schudden gebeurt dat maar in "
               "minder dan 1 van de 1000 gevallen. Geen kaart valt op zichzelf op";
        // History 4: 25 questions expect 25 × 3 / 78 ≈ 0,96 of each card, which is under one. From
        // 26 questions on the expectation is exactly 1.
        QTest::addRow("too few questions")
            << 4
            << QStringList{u"Te weinig vragen om te oordelen: pas vanaf 26 vragen komt elke kaart "
                           "naar verwachting minstens één keer."_s}
            << "";
        // A card never drawn can be recognised as coming too seldom only from 206 questions
        // on: (75/78)^205 is still above 0.025/78, (75/78)^206 below it.
        QTest::addRow("too few to see a card too seldom")
            << 5
            << QStringList{u"Geen enkele kaart komt vaker dan toeval verklaart."_s,
                           u"Te weinig vragen om een kaart te herkennen die te weinig komt: "
                           "zelfs een kaart die in geen van de 205 vragen kwam, valt pas vanaf "
                           "206 vragen op."_s}
            << "Alle kaarten samen";
        QTest::addRow("just enough to see a card too seldom")
            << 6
            << QStringList{u"De Hogepriester: verwacht 7,9 (±2,8), gekomen 0 — minder vaak dan "
                           "toeval verklaart"_s}
            << "Alle kaarten samen";
    }
    void whatStandsOut()
    {
        QFETCH(int, history);
        QFETCH(QStringList, sentences);
        QFETCH(QString, whole);
        // Half the cards 19 times, the other half 9 times: each within chance on its own.
        std::vector<int> halves;
        // Rounds 0 to 8 run through all 78 rows and rounds 9 to 18 through rows 1 to 39 only. That
        // makes 1092 cards, or 364 questions.
        for (int round = 0; round < 19; ++round) {
            for (int row = 1; row <= (round < 9 ? 78 : 39); ++row)
                halves.push_back(row);
        }
        std::vector<QuestionCards> apart;
        // Rounds are 78 or 39 long, both multiples of 3, so each triple stays inside one round and
        // its three rows differ.
        for (std::size_t k = 0; k + 2 < halves.size(); k += 3)
            apart.push_back({halves[k], halves[k + 1], halves[k + 2]});
        // Indexed by the data's history column, in the same order as the rows above.
        const std::vector<QuestionCards> histories[] = {
            TorenHistory(),
            LeaningHistory(),
            EvenHistory(364),
            apart,
            std::vector<QuestionCards>(25, QuestionCards{16, 1, 2}),
            WithoutHogepriester(205),
            WithoutHogepriester(206)};
        const ChanceReport report = AssessChance(histories[history]);
        QCOMPARE(FlaggedCardSentences(report), sentences);
        const QString sentence = WholeSpreadSentence(report);
        // An empty expectation requires an empty sentence; otherwise the expected text only has to
        // appear somewhere in it.
        QVERIFY2(whole.isEmpty() ? sentence.isEmpty() : sentence.contains(whole),
                 qPrintable(sentence));
    }

    // The figures behind "Alle kaarten samen" name how p was found: a simulation has no
    // degrees of freedom, and a p too small to compute is not called 0.
    void theFiguresSayHowPWasFound_data()
    {
        QTest::addColumn<bool>("simulated");
        QTest::addColumn<double>("p");
        QTest::addColumn<QString>("figures");
        QTest::addRow("simulated")
            << true << 0.0505
            << "X² = 80,0 (Pearson, geschaald met 77/75 voor drie verschillende kaarten per "
               "vraag), p = 0,0505, nagebootst met 2000 eerlijke geschiedenissen van 115 vragen";
        QTest::addRow("chi-square")
            << false << 0.25
            << "X² = 80,0 (Pearson, geschaald met 77/75 voor drie verschillende kaarten per "
               "vraag), 77 vrijheidsgraden, p = 0,25";
        QTest::addRow("too small to compute")
            << false << 0.0
            << "X² = 80,0 (Pearson, geschaald met 77/75 voor drie verschillende kaarten per "
               "vraag), 77 vrijheidsgraden, p < 0,000001";
    }
    void theFiguresSayHowPWasFound()
    {
        QFETCH(bool, simulated);
        QFETCH(double, p);
        QFETCH(QString, figures);
        // The report is built by hand, not by AssessChance, so the figures depend only on these
        // four fields. The 115 questions appear only in the simulated wording.
        ChanceReport report;
        report.questions = 115;
        report.chiSquare = 80;
        report.chiSquareP = p;
        report.simulated = simulated;
        QCOMPARE(WholeSpreadFigures(report), figures);
    }

    void theCardLineSaysWhenThereAreTooFew()
    {
        // 25 questions give an expected 25 × 3 / 78 ≈ 0,96 and a deviation of √(0,96 · 75/78) ≈
        // 0,96. Both are shown as 1,0.
        const ChanceReport few = AssessChance(std::vector<QuestionCards>(25, {16, 1, 2}));
        QCOMPARE(CardDescription(few, 16),
                 u"De Toren: verwacht 1,0 (±1,0), gekomen 25 — te weinig vragen om te oordelen"_s);
        // De Ster, row 17, sits in question 5 next to De Toren. It was not overwritten and keeps
        // its 14.
        QCOMPARE(CardDescription(AssessChance(TorenHistory()), 17),
                 u"De Ster: verwacht 14,0 (±3,7), gekomen 14 — binnen toeval"_s);
    }

    void groupSharesAndTheHeading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("group share")
            << GroupShareSentence({QStringLiteral("Grote Arcana"), 342, 0.3124, 22.0 / 78})
            << "Grote Arcana: 31,2 % (verwacht 28,2 %)";
        QTest::addRow("a year") << SampleHeading(365, 0, u"26") << "365 vragen, jaar 26";
        // One question and one left-out line take the singular forms.
        QTest::addRow("one of each")
            << SampleHeading(1, 1, std::nullopt)
            << "1 vraag, alle jaren (1 regel zonder leesbare kaarten niet meegeteld)";
        QTest::addRow("lines left out")
            << SampleHeading(1095, 3, std::nullopt)
            << "1095 vragen, alle jaren (3 regels zonder leesbare kaarten niet meegeteld)";
    }
    void groupSharesAndTheHeading()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void theTableForASpreadsheet()
    {
        const ChanceReport report = AssessChance(TorenHistory());
        const QStringList lines = Split(ChanceTable(report));
        // A heading, the 78 cards, and the CR LF after the last one.
        QCOMPARE(lines.size(), 80);
        QCOMPARE(lines.last(), u""_s);
        QCOMPARE(lines.first(), u"Kaart\tGekomen\tVerwacht\tp\tOordeel"_s);
        // The heading is at index 0, so each card's line index equals its row: De Toren at 16,
        // with the expected 365 × 3 / 78 to two decimals.
        QCOMPARE(lines.at(16), u"De Toren\t29\t14,04\t0,0002268\tvaker dan toeval verklaart"_s);
        QCOMPARE(lines.at(78), u"Zwaard Tien\t14\t14,04\t0,5873\tbinnen toeval"_s);
        // Each card line has five tab-separated fields, decimal commas in the expected count and
        // p, and no stray line break.
        for (const QString &line : lines.mid(1, 78)) {
            const QStringList fields = line.split(u'\t');
            QCOMPARE(fields.size(), 5);
            QVERIFY2(!fields.at(2).contains(u'.') && !fields.at(3).contains(u'.'),
                     qPrintable(line));
            QVERIFY(!line.contains(u'\r') && !line.contains(u'\n'));
        }
        // A card below its expected count shows the tail on its own side, among the places
        // De Toren left the others.
        QCOMPARE(lines.at(19), u"De Zon\t13\t14,04\t0,4793\tbinnen toeval"_s);

        // With 25 questions the first card's verdict is the too-few text instead of a judgement.
        const QStringList few = Split(ChanceTable(AssessChance(EvenHistory(25))));
        QVERIFY(few.at(1).endsWith(u"\tte weinig vragen om te oordelen"_s));
    }

    void aReadingAsItsListShowsIt_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        // A readable date becomes day-month-year with four digits, followed by two spaces and the
        // comment without its parentheses.
        QTest::addRow("date and comment") << "09.dec.26 (Werk en liefde) [0] 05 17 78"
                                          << "09-12-2026  Werk en liefde";
        QTest::addRow("empty comment") << "01.mrt.25 (...) [1] 05 17 78"
                                       << "01-03-2025  ...";
        // An unreadable date is shown exactly as written.
        QTest::addRow("no date") << "99.xyz.26 (feest) [0] 05 17 78"
                                 << "99.xyz.26  feest";
        // Without parentheses no comment is found, and the whole line is shown unchanged.
        QTest::addRow("no comment where a save puts it") << "09.dec.26 Werk [0] 05 17 78"
                                                         << "09.dec.26 Werk [0] 05 17 78";
    }
    void aReadingAsItsListShowsIt()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        // ReadHistoryLine parses the line with a default HistoryDateReader, and ReadingText builds
        // the shown text from the result.
        QCOMPARE(ReadingText(ReadHistoryLine(line, HistoryDateReader())), shown);
    }
};

QTEST_GUILESS_MAIN(TestChanceSample)
#include "test_chance_sample.moc"
