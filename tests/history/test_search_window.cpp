// The search window and the history list's right-click menu, driven as a user drives
// them: opening the search from the history window, finding readings as the user types
// and filters, opening a found spread in the main window, and exporting and importing
// the history file through the file dialogs.

#include "history/history_export.h"
#include "history/history_import.h"
#include "history/history_reading.h"
#include "history/search_results_model.h"
#include "history/search_window.h"
#include "history/shown_line.h"
#include "history_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QListView>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

namespace {

const QStringList kHistory = {
    QString::fromUtf8("31.dec.25 (Financiën en werk) [0] 05 17 78"),
    u"01.jan.26 (KRACHT gevonden) [1] 11 02 03"_s, // Etteilla 11 is De Kracht
    u"15.jan.26 (rust) [0] 08 30 40"_s,            // Rider Waite 08 is De Kracht
    u"15.jan.26 (financien, weer) [2] 01 02 03"_s,
    u"16.feb.26 (zomaar) [0] 01 02 03"_s,
    u"hand geschreven"_s,
};

// HistoryFixture with the search window added; every helper below looks its controls up by object
// name.
struct SearchFixture : HistoryFixture {
    TZoeken *zoeken = nullptr;

    // Starts the app on these history lines, keeps the search window the app owns, opens the
    // history list and reports whether the history window became active.
    bool startSearch(const QStringList &lines = kHistory)
    {
        if (!start(lines))
            return false;
        zoeken = &app->zoeken();
        openList();
        return QTest::qWaitForWindowActive(verleden);
    }
    // Finds one of the list's right-click actions by object name; an unknown name stops the whole
    // test run with qFatal, so it never returns null.
    QAction *menuAction(const char *name) const
    {
        for (QAction *action : list->actions()) {
            if (action->objectName() == QLatin1String(name))
                return action;
        }
        qFatal("no menu action %s", name);
    }
    bool openSearch() const
    {
        // Opens the search the way the right-click menu does, then waits for its window to become
        // active.
        menuAction("acZoeken")->trigger();
        return QTest::qWaitForWindowActive(zoeken);
    }
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        return FindControl<T>(zoeken, name);
    }
    QListView *results() const { return control<QListView>("lvResultaten"); }
    // The history lines found, counted from 0.
    QList<int> found() const
    {
        // Maps each result row back to its history line through the model's lineAt, so comparisons
        // are made in file lines counted from 0, in the order the results list them.
        const auto *model = static_cast<const SearchResultsModel *>(results()->model());
        QList<int> lines;
        for (int row = 0; row < model->rowCount(); ++row)
            lines << model->lineAt(row);
        return lines;
    }
    QString count() const { return control<QLabel>("lbGevonden")->text(); }
    void typeWords(const QString &words) const
    {
        // The field gets the focus first so the key clicks land in it as if typed.
        auto *field = control<QLineEdit>("edWoorden");
        field->setFocus();
        QTest::keyClicks(field, words);
    }
    void chooseResult(int row) const
    {
        // Only makes the row current; it opens nothing.
        results()->setCurrentIndex(results()->model()->index(row, 0));
    }
};

} // namespace

class TestSearchWindow : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheHistoryWindow_data()
    {
        // Opens the search by keyboard in one row and through the right-click menu in the other.
        QTest::addColumn<bool>("shortcut");
        QTest::addRow("Ctrl+F") << true;
        QTest::addRow("Zoeken… in the right-click menu") << false;
    }
    void opensFromTheHistoryWindow()
    {
        QFETCH(bool, shortcut);
        SearchFixture f;
        QVERIFY(f.startSearch());
        QVERIFY(!f.zoeken->isVisible());
        if (shortcut) {
            // Whichever of the window's controls has the focus.
            FindControl(f.verleden, "btKeuze")->setFocus();
            QTest::keyClick(FindControl(f.verleden, "btKeuze"), Qt::Key_F, Qt::ControlModifier);
            QVERIFY(QTest::qWaitForWindowActive(f.zoeken));
        } else {
            // With ActionsContextMenu the right-click menu is the list's actions in their order,
            // which the next lines read back.
            QCOMPARE(f.list->contextMenuPolicy(), Qt::ActionsContextMenu);
            QStringList menu;
            for (const QAction *action : f.list->actions())
                menu << action->text();
            QCOMPARE(menu, (QStringList{u"Zoeken…"_s, u"Exporteren…"_s, u"Importeren…"_s}));
            QVERIFY(f.openSearch());
        }
        QCOMPARE(f.zoeken->windowTitle(), u"Zoeken in MorvelLijst.txt"_s);
        // The search window does not block the others, so the history window stays usable beside
        // it.
        QVERIFY(!f.zoeken->isModal());
        QCOMPARE(QApplication::focusWidget(), f.control("edWoorden"));
        QCOMPARE(f.found(), (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(f.count(), u"6 lezingen gevonden (van 6)."_s);
        QVERIFY(f.results()->uniformItemSizes());
        // Row 1 shows its day as dd-mm-yyyy, the comment, a dash, the names of codes 11 02 03 and
        // the deck; per the data comments, [1] puts code 11 in Etteilla, where it is De Kracht.
        QCOMPARE(f.results()->model()->index(1, 0).data().toString(),
                 QString::fromUtf8("01-01-2026   KRACHT gevonden   —   De Kracht, De Zon, "
                                   "De Maan (Etteilla)"));

        // The history window's own controls stay where they were designed.
        QCOMPARE(f.verleden->size(), QSize(436, 582));
        // Opening the search must not move or resize the history window's controls.
        QCOMPARE(f.list->geometry(), QRect(9, 34, 416, 511));
        QCOMPARE(FindControl(f.verleden, "btKeuze")->geometry(), QRect(339, 553, 39, 24));
        QCOMPARE(FindControl(f.verleden, "btWisLst")->geometry(), QRect(9, 5, 65, 24));
        QCOMPARE(FindControl(f.verleden, "lbAantal")->pos(), QPoint(79, 10));
    }

    void typingAndFilteringFind_data()
    {
        // Columns: the words typed, a card name for the card filter, the deck filter's index, the
        // from and to days, the lines expected and the count text.
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("deck");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<QString>("count");
        QTest::addRow("accents and case ignored")
            << "financien"
            << "" << 0 << ""
            << "" << QList<int>{0, 3} << "2 lezingen gevonden (van 6).";
        QTest::addRow("capitals") << "kracht"
                                  << "" << 0 << ""
                                  << "" << QList<int>{1} << "1 lezing gevonden (van 6).";
        QTest::addRow("nothing") << "niets"
                                 << "" << 0 << ""
                                 << "" << QList<int>{} << "Geen lezingen gevonden (van 6).";
        QTest::addRow("a card across decks")
            << ""
            << "De Kracht" << 0 << ""
            << "" << QList<int>{1, 2} << "2 lezingen gevonden (van 6).";
        QTest::addRow("card and deck") << ""
                                       << "De Kracht" << 1 << ""
                                       << "" << QList<int>{2} << "1 lezing gevonden (van 6).";
        QTest::addRow("deck") << ""
                              << "" << 3 << ""
                              << "" << QList<int>{3} << "1 lezing gevonden (van 6).";
        // The from day accepts single digits, and both bounds are included: both readings of the
        // last day are found.
        QTest::addRow("both days included")
            << ""
            << "" << 0 << "1-1-2026"
            << "15-01-2026" << QList<int>{1, 2, 3} << "3 lezingen gevonden (van 6).";
        QTest::addRow("open end") << ""
                                  << "" << 0 << "15-01-2026"
                                  << "" << QList<int>{2, 3, 4} << "3 lezingen gevonden (van 6).";
        QTest::addRow("words and dates")
            << "financien"
            << "" << 0 << ""
            << "31-12-2025" << QList<int>{0} << "1 lezing gevonden (van 6).";
        // A day not written as dd-mm-yyyy finds nothing, and the count label shows the format
        // instead.
        QTest::addRow("a day half typed")
            << ""
            << "" << 0 << "15-01"
            << "" << QList<int>{} << "Vul de dag in als dd-mm-jjjj, of laat het veld leeg.";
    }
    void typingAndFilteringFind()
    {
        QFETCH(QString, words);
        QFETCH(QString, card);
        QFETCH(int, deck);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<int>, found);
        QFETCH(QString, count);
        SearchFixture f;
        QVERIFY(f.startSearch());
        QVERIFY(f.openSearch());
        auto *cards = f.control<QComboBox>("cbKaart");
        // The card list offers "alle kaarten" followed by all 78 cards.
        QCOMPARE(cards->count(), 1 + 78);
        QCOMPARE(cards->itemText(0), u"alle kaarten"_s);
        auto *decks = f.control<QComboBox>("cbDeck");
        QCOMPARE(decks->itemText(0), u"alle decks"_s);
        // With no card named, the card filter stays on "alle kaarten".
        if (!card.isEmpty())
            cards->setCurrentIndex(cards->findText(card));
        decks->setCurrentIndex(deck);
        QTest::keyClicks(f.control<QLineEdit>("edVan"), from);
        QTest::keyClicks(f.control<QLineEdit>("edTot"), to);
        f.typeWords(words);
        QCOMPARE(f.found(), found);
        QCOMPARE(f.count(), count);
    }

    // Most names begin with "De": the card filter completes typed text against the name
    // anywhere in it, and leaving the field chooses the first name that holds it.
    void theCardFilterFindsNamesAnywhere_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("offered");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QList<int>>("found");
        QTest::addRow("kracht") << "kracht" << 1 << "De Kracht" << QList<int>{1, 2};
        QTest::addRow("toren, in capitals") << "TOREN" << 1 << "De Toren" << QList<int>{};
        QTest::addRow("priester") << "priester" << 2 << "Hogepriesteres" << QList<int>{3, 4};
        QTest::addRow("nothing typed") << "" << 0 << "alle kaarten" << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::addRow("no such card")
            << "xyz" << 0 << "alle kaarten" << QList<int>{0, 1, 2, 3, 4, 5};
    }
    void theCardFilterFindsNamesAnywhere()
    {
        QFETCH(QString, typed);
        QFETCH(int, offered);
        QFETCH(QString, chosen);
        QFETCH(QList<int>, found);
        SearchFixture f;
        QVERIFY(f.startSearch());
        QVERIFY(f.openSearch());
        auto *cards = f.control<QComboBox>("cbKaart");
        // The text already in the card field is selected and erased so that the keys typed replace
        // it.
        cards->setFocus();
        cards->lineEdit()->selectAll();
        QTest::keyClick(cards, Qt::Key_Backspace);
        QTest::keyClicks(cards, typed);
        // completionCount is only read after something was typed.
        if (!typed.isEmpty())
            QCOMPARE(cards->completer()->completionCount(), offered);
        // Tab leaves the card field for the deck filter, and leaving is what chooses the card: the
        // first name holding the text, or "alle kaarten" if none does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.control("cbDeck"));
        QCOMPARE(cards->currentText(), chosen);
        QCOMPARE(f.found(), found);
    }

    void aFoundSpreadOpensInTheMainWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("double click") << "double click";
        QTest::addRow("Enter in the results") << "Enter";
        QTest::addRow("Enter in the words field") << "Enter in words";
        QTest::addRow("Down, then Enter") << "Down";
        // Each row opens the first result in a different way; all must end with the same spread on
        // the main window.
        QTest::addRow("Openen") << "Openen";
    }
    void aFoundSpreadOpensInTheMainWindow()
    {
        QFETCH(QString, how);
        SearchFixture f;
        QVERIFY(f.startSearch());
        QVERIFY(f.openSearch());
        QVERIFY(!f.app->spreadSaved());
        f.typeWords(u"kracht"_s);
        QListView *results = f.results();
        if (how == u"double click"_s) {
            const QRect row = results->visualRect(results->model()->index(0, 0));
            // A double click starts as a click.
            QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, row.center());
        } else if (how == u"Enter"_s) {
            results->setFocus();
            QTest::keyClick(results, Qt::Key_Return);
        } else if (how == u"Enter in words"_s) {
            QTest::keyClick(f.control("edWoorden"), Qt::Key_Return);
        } else if (how == u"Down"_s) {
            // Down in the words field moves the focus into the results, where Enter then opens.
            QTest::keyClick(f.control("edWoorden"), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), results);
            QTest::keyClick(results, Qt::Key_Enter);
        } else {
            Click(f.zoeken, "btOpenen");
        }
        // The main window switches to the line's deck and cards, marks the spread as saved since
        // it came from the file, and the search window stays open with no dialog shown.
        QCOMPARE(f.window->deckId(), DeckId::Etteilla);
        QCOMPARE(f.slotCards(), SpreadOf(11, 2, 3));
        QVERIFY(f.app->spreadSaved());
        QVERIFY(f.zoeken->isVisible());
        QVERIFY(f.scripted.dialogs.shown.isEmpty());
    }

    void aLineWithoutCodeOpensNothing()
    {
        SearchFixture f;
        QVERIFY(f.startSearch());
        QVERIFY(f.openSearch());
        const QList<int> before = f.slotCards();
        f.typeWords(u"geschreven"_s);
        QCOMPARE(f.found(), QList<int>{5});
        QTest::keyClick(f.control("edWoorden"), Qt::Key_Return);
        // Enter shows a single error; the spread on screen stays as it was and stays unsaved.
        QCOMPARE(f.scripted.dialogs.shown.size(), 1);
        QVERIFY(f.scripted.dialogs.shown.first().startsWith(u"error: "_s));
        QCOMPARE(f.slotCards(), before);
        QVERIFY(!f.app->spreadSaved());
    }

    // A reading with a comment of a hundred thousand characters is found by a word at its
    // end, shown by its start, and opened by its code.
    void aVeryLongReadingIsShownByItsStart()
    {
        // 6666 repeats of a 15-character phrase plus an 8-character word make a comment of 99,998
        // characters, with the word searched for at its very end.
        const QString comment = u"werk en liefde "_s.repeated(6666) + u"zeldzaam"_s;
        const QString line = u"03.mrt.26 ("_s + comment + u") [1] 11 02 03"_s;
        SearchFixture f;
        QVERIFY(f.startSearch(kHistory + QStringList{line}));
        QVERIFY(f.openSearch());
        f.typeWords(u"zeldzaam"_s);
        QCOMPARE(f.found(), QList<int>{6});
        const QModelIndex row = f.results()->model()->index(0, 0);
        // The row shows the day and the comment's first 100 characters, then an ellipsis before
        // the dash and card names, and stays under kShownLineLength + 100 characters.
        QVERIFY(row.data().toString().startsWith(u"03-03-2026   "_s + comment.left(100)));
        QVERIFY(row.data().toString().contains(u"…   \u2014   De Kracht"_s));
        QVERIFY(row.data().toString().size() < kShownLineLength + 100);
        // The tooltip gives the line number counted from 1 and the line as ShownLine renders it.
        QCOMPARE(row.data(Qt::ToolTipRole).toString(), u"Regel 7: "_s + ShownLine(line));
        QTest::keyClick(f.control("edWoorden"), Qt::Key_Return);
        QCOMPARE(f.slotCards(), SpreadOf(11, 2, 3));
        QVERIFY(f.scripted.dialogs.shown.isEmpty());
    }

    void theKeyboardWalksAndEscCloses()
    {
        SearchFixture f;
        QVERIFY(f.startSearch());
        QVERIFY(f.openSearch());
        QStringList order;
        QWidget *next = f.control("edWoorden");
        // Walks the focus chain from the words field and records eight widgets in the order Tab
        // would reach them.
        for (int i = 0; i < 8; ++i, next = next->nextInFocusChain()) {
            // Tab passes over a widget that hands its focus on, as a card filter's text does.
            while (next->focusPolicy() == Qt::NoFocus || next->focusProxy()
                   || next->window() != f.zoeken)
                next = next->nextInFocusChain();
            order << next->objectName();
        }
        QCOMPARE(order,
                 (QStringList{u"edWoorden"_s, u"cbKaart"_s, u"cbDeck"_s, u"edVan"_s, u"edTot"_s,
                              u"lvResultaten"_s, u"btOpenen"_s, u"btSluiten"_s}));
        // Escape closes the search window from any of its controls, here the deck filter.
        QTest::keyClick(f.control("cbDeck"), Qt::Key_Escape);
        QVERIFY(!f.zoeken->isVisible());

        // It opens again as it was left, and the main window's closing hides it.
        QVERIFY(f.openSearch());
        f.window->close();
        QVERIFY(!f.zoeken->isVisible());
    }

    void theResultsFollowTheHistoryFile()
    {
        SearchFixture f;
        QVERIFY(f.startSearch());
        QVERIFY(f.openSearch());
        f.scripted.dialogs.inputs.enqueue(u"Nieuw en financieel"_s);
        Press(f.window, "btBewaren");
        f.typeWords(u"financi"_s);
        QCOMPARE(f.found(), (QList<int>{0, 3, 6}));

        // Deleting a line in the history window takes it out of the results too.
        f.clickRow(0);
        f.press("btWisSel");
        QCOMPARE(f.found(), (QList<int>{2, 5}));
        QCOMPARE(f.count(), u"2 lezingen gevonden (van 6)."_s);
    }

    void exportWritesTheChosenFormat_data()
    {
        // The filter is the index in the save dialog's list of three: 0 CSV, 1 CSV for Excel, 2
        // JSON.
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addRow("CSV") << 0 << "uit.csv"
                             << "uit.csv";
        QTest::addRow("CSV voor Excel") << 1 << "uit.csv"
                                        << "uit.csv";
        // A name without a suffix gets the one of the chosen filter, here .json.
        QTest::addRow("JSON, the suffix added") << 2 << "uit"
                                                << "uit.json";
    }
    void exportWritesTheChosenFormat()
    {
        QFETCH(int, filter);
        QFETCH(QString, name);
        QFETCH(QString, written);
        SearchFixture f;
        QVERIFY(f.startSearch());
        // The scripted file dialog answers with this path and this filter index.
        f.scripted.dialogs.files.enqueue(ChosenFile{f.path(name), filter});
        f.menuAction("acExporteren")->trigger();
        QCOMPARE(f.scripted.dialogs.shown.size(), 2);
        // The save dialog offers MorvelLijst.csv in the list's folder by default, with the three
        // filters in order.
        QCOMPARE(f.scripted.dialogs.shown[0],
                 u"save: MorvelLijst.txt exporteren | "_s + f.path(u"MorvelLijst.csv"_s)
                     + u" | CSV (*.csv);CSV voor Excel (*.csv);JSON (*.json)"_s);
        QCOMPARE(f.scripted.dialogs.shown[1], u"message: MorvelLijst.txt is geëxporteerd naar "_s
                                                  + QDir::toNativeSeparators(f.path(written))
                                                  + u"."_s);
        const QByteArray bytes = ReadBytes(f.path(written));
        if (filter == 2) {
            // The JSON export reads back to exactly the six lines; a CSV file must equal
            // ExportHistory's output for the same lines and format.
            QCOMPARE(*ReadExportedLines(bytes), kHistory);
        } else {
            const auto format = filter == 0 ? ExportFormat::Csv : ExportFormat::CsvExcel;
            QCOMPARE(bytes, ExportHistory(TextList{kHistory}, format, {}, HistoryDateReader()));
        }
    }

    void importAddsWhatIsMissingOnce()
    {
        SearchFixture f;
        // The history starts with the first four lines, and the JSON export holds all six.
        QVERIFY(f.startSearch(kHistory.mid(0, 4)));
        QVERIFY(f.openSearch());
        WriteBytes(f.path(u"uit.json"_s),
                   ExportHistory(TextList{kHistory}, ExportFormat::Json, {}, HistoryDateReader()));
        // The same file is imported twice: the first adds the two missing readings, the second
        // adds nothing, and the file, the list, the count and the results all show six each time.
        for (const char *said : {"message: 2 lezingen toegevoegd.",
                                 "message: Niets toegevoegd: alle lezingen staan er al."}) {
            f.scripted.dialogs.shown.clear();
            f.scripted.dialogs.files.enqueue(ChosenFile{f.path(u"uit.json"_s), 0});
            f.menuAction("acImporteren")->trigger();
            QCOMPARE(f.scripted.dialogs.shown,
                     (QStringList{u"open: Lezingen importeren | "_s + f.folder.path()
                                      + u" | JSON-export (*.json);Alle bestanden (*)"_s,
                                  QString::fromUtf8(said)}));
            QCOMPARE(f.history(), Bytes(kHistory));
            QCOMPARE(f.shownLines(), kHistory);
            QCOMPARE(f.caption("lbAantal"), u"Aantal vragen: 6"_s);
            QCOMPARE(f.found().size(), 6);
        }
        // The backup still holds the four lines from before the first import, so the import that
        // added nothing did not rewrite it.
        QCOMPARE(f.backup(), Bytes(kHistory.mid(0, 4)));
    }

    void aFailedTransferChangesNothing_data()
    {
        // Rows: export onto a folder, import from a folder, and import of a history-format text
        // file that is not a JSON export; each runs with filter 2, JSON.
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("error");
        QTest::addRow("export over a folder")
            << QByteArray("acExporteren") << true
            << "error: uit.json kan niet bewaard worden: er staat een map met die naam.";
        QTest::addRow("import from a folder")
            << QByteArray("acImporteren") << true
            << "error: uit.json kan niet gelezen worden: er staat een map met die naam. Er is "
               "niets toegevoegd.";
        QTest::addRow("import of no export") << QByteArray("acImporteren") << false
                                             << "error: Dit bestand is geen export van "
                                                "MorvelLijst.txt: geen geldige JSON";
    }
    void aFailedTransferChangesNothing()
    {
        QFETCH(QByteArray, action);
        QFETCH(bool, folder);
        QFETCH(QString, error);
        SearchFixture f;
        QVERIFY(f.startSearch());
        if (folder)
            QVERIFY(QDir(f.folder.path()).mkdir(u"uit.json"_s));
        else
            WriteBytes(f.path(u"uit.json"_s), "01.jan.26 (los) [0] 01 02 03\r\n");
        const QStringList before = FilesIn(f.folder.path());
        f.scripted.dialogs.files.enqueue(ChosenFile{f.path(u"uit.json"_s), 2});
        f.menuAction(action.constData())->trigger();
        QCOMPARE(f.scripted.dialogs.shown.size(), 2);
        const QString shown = f.scripted.dialogs.shown[1];
        // The file's name in the expected error becomes its full native path, and startsWith lets
        // the message go on after it.
        QVERIFY2(shown.startsWith(
                     error.replace(u"uit.json"_s, QDir::toNativeSeparators(f.path(u"uit.json"_s)))),
                 qPrintable(shown));
        // No file appeared or vanished, and the history and its list are unchanged.
        QCOMPARE(FilesIn(f.folder.path()), before);
        QCOMPARE(f.history(), Bytes(kHistory));
        QCOMPARE(f.shownLines(), kHistory);
    }

    // After the save dialog's own question whether to replace the file, the export still
    // refuses to write over the program's files, also through a link.
    void exportNeverReplacesTheProgramsFiles_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("said");
        QTest::addRow("the history")
            << u"MorvelLijst.txt"_s
            << u"error: %1/MorvelLijst.txt is een bestand van Morvelin zelf: een export mag het "
               "niet vervangen. Kies een andere naam; er is niets geschreven."_s;
        QTest::addRow("a link to the backup")
            << u"uit.csv"_s
            << u"error: %1/uit.csv leidt naar MorvelLijst.bak, een bestand van Morvelin zelf: een "
               "export mag het niet vervangen. Kies een andere naam; er is niets geschreven."_s;
    }
    void exportNeverReplacesTheProgramsFiles()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, said);
        SearchFixture f;
        QVERIFY(f.startSearch());
        // uit.csv is made a link to MorvelLijst.bak in both rows, so the folder listing taken next
        // includes it.
        QVERIFY(QFile::link(u"MorvelLijst.bak"_s, f.path(u"uit.csv"_s)));
        const QStringList before = FilesIn(f.folder.path());
        f.scripted.dialogs.files.enqueue(ChosenFile{f.path(chosen), 0});
        f.menuAction("acExporteren")->trigger();
        QCOMPARE(f.scripted.dialogs.shown.size(), 2);
        // %1 becomes the list's folder in native form, in front of the name chosen.
        QCOMPARE(f.scripted.dialogs.shown[1], said.arg(QDir::toNativeSeparators(f.folder.path())));
        QCOMPARE(FilesIn(f.folder.path()), before);
        QCOMPARE(f.history(), Bytes(kHistory));
    }

    void cancelledDialogsDoNothing()
    {
        SearchFixture f;
        QVERIFY(f.startSearch());
        const QStringList before = FilesIn(f.folder.path());
        // With no file queued each dialog comes back without a choice, so only the two file
        // dialogs are shown and no file changes.
        f.menuAction("acExporteren")->trigger();
        f.menuAction("acImporteren")->trigger();
        QCOMPARE(f.scripted.dialogs.shown.size(), 2);
        QCOMPARE(FilesIn(f.folder.path()), before);
    }
};

QTEST_MAIN(TestSearchWindow)
#include "test_search_window.moc"
