// A change that finds the folder's lock held by another program waits for it without
// stopping the windows: they keep painting, a small window says what is waited for, and
// "Annuleren" gives up, with nothing written and the user told so.

#include "common/message_dialogs.h"
#include "history_fixture.h"

#include <QtTest>

#include <QApplication>
#include <QDialog>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

namespace {

const QString kWaitText = u"Een andere Morvelin bewaart nog\u2026"_s;
const QString kGivenUp = u"MorvelLijst.txt kan niet bewaard worden: het wachten op de andere "
                         "Morvelin is afgebroken. Het bestand is niet veranderd."_s;

// A store that waits through the real dialogs service, and the folder's lock as another
// program holds it while it writes.
struct LockedFolder {
    QTemporaryDir folder;
    QLockFile other{QDir(folder.path()).filePath(kListLockName)};
    MessageDialogs dialogs;
    TextListStore store{folder.path(), dialogs};
};

} // namespace

class TestLockWait : public QObject {
    Q_OBJECT

private slots:
    // The other program ends its change while this one waits: the windows went on (a
    // timer ran, and freed the lock), and the change then has the lock.
    void theWaitKeepsTheProgramGoing()
    {
        LockedFolder f;
        QVERIFY(f.other.tryLock(0));
        QTimer::singleShot(200, [&f] { f.other.unlock(); });

        const Result<ListLock> lock = f.store.lock(kHistoryFileName);
        QVERIFY2(lock, qPrintable(lock.error()));
    }

    // A wait that lasts shows itself, modal, and "Annuleren" gives up.
    void aLongWaitShowsAndCanBeGivenUp()
    {
        LockedFolder f;
        QVERIFY(f.other.tryLock(0));
        QString shown;
        QString button;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            look.stop();
            shown = FindControl<QLabel>(dialog, "waitText")->text();
            QPushButton *cancel = dialog->findChild<QPushButton *>();
            button = cancel->text();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        look.start(20);

        const Result<ListLock> lock = f.store.lock(kHistoryFileName);
        QVERIFY(!lock);
        QCOMPARE(lock.error(), kGivenUp);
        QCOMPARE(shown, kWaitText);
        QCOMPARE(button, u"Annuleren"_s);
        QCOMPARE(FilesIn(f.folder.path()), QStringList{kListLockName});
    }

    // Through the windows: a save and a deletion while another program holds the lock
    // wait through the dialogs service; given up, nothing is written and the spread is
    // not marked saved.
    void givingUpTheWaitWritesNothing()
    {
        HistoryFixture f;
        QVERIFY(f.start(SavedLines(2)));
        QLockFile other(f.path(kListLockName));
        QVERIFY(other.tryLock(0));

        f.scripted.dialogs.waits << WaitEnd::Cancelled << WaitEnd::Cancelled;
        f.click("btBewaren");
        QVERIFY(!f.app->spreadSaved());
        f.openList();
        f.clickRow(0);
        f.press("btWisSel");

        const QStringList shown = f.scripted.dialogs.shown;
        QCOMPARE(shown.filter(u"wait: "_s),
                 (QStringList{u"wait: "_s + kWaitText, u"wait: "_s + kWaitText}));
        QCOMPARE(shown.filter(u"error: "_s),
                 (QStringList{u"error: "_s + kGivenUp, u"error: "_s + kGivenUp}));
        QCOMPARE(f.history(), Bytes(SavedLines(2)));
        QCOMPARE(FilesIn(f.folder.path()), (QStringList{kListLockName, kHistoryFileName}));
    }
};

QTEST_MAIN(TestLockWait)
#include "test_lock_wait.moc"
