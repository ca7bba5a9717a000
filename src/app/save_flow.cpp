/*
 * Saves the main window's spread as one history line. An already saved spread is refused.
 * Otherwise the labels switch to card names for the default comment, the comment is asked, and the
 * line is appended. The shown label mode then comes back, and signals tell the history lists to
 * follow.
 */
#include "app/save_flow.h"

#include "common/clock.h"
#include "common/dialogs.h"
#include "history/history_file.h"
#include "history/history_line.h"
#include "mainwindow/main_window.h"

namespace morvelin {

SaveFlow::SaveFlow(TForm1 &form1, const Services &services, const TextListStore &store,
                   const MonthNames &monthNames)
    : m_form1(form1), m_services(services), m_store(store), m_monthNames(monthNames)
{
}

bool SaveFlow::SaveSpread(SaveButton button, bool alreadySaved)
{
    // The refusal changes nothing: it returns false, so the caller's saved flag stays as it was.
    // Only the large button moves the cursor.
    if (alreadySaved) {
        m_services.dialogs.message(QStringLiteral("   Legging is al Bewaard!"));
        if (button == SaveButton::Large)
            emit historyCursorToEnd();
        return false;
    }

    // The default comment names the three cards, which only the name mode shows.
    const LabelMode shownMode = m_form1.labelMode();
    // Switched only when needed, and restored below whatever the dialog or the write gave.
    if (shownMode != LabelMode::Name)
        m_form1.setLabelMode(LabelMode::Name);

    bool saved = false;
    if (const std::optional<QString> comment = askComment()) {
        const MainSpread &spread = m_form1.spread();
        const HistoryEntry entry{m_services.clock.today(),
                                 *comment,
                                 m_form1.deckId(),
                                 {spread.card(1), spread.card(2), spread.card(3)}};
        // The one write of a save: atomic (QSaveFile, under the folder's lock), history
        // and backup both or neither.
        const Status written = AppendHistoryLine(m_store, ComposeHistoryLine(entry, m_monthNames));
        // On failure the error is shown and the spread stays unsaved.
        saved = written.ok();
        if (saved)
            emit historySaved();
        else
            m_services.dialogs.error(written.error());
    }

    if (shownMode != LabelMode::Name)
        m_form1.setLabelMode(shownMode);
    // Sent on every path past the refusal, the cancelled one and for both buttons included.
    emit historyCursorToEnd();
    return saved;
}

std::optional<QString> SaveFlow::askComment()
{
    // The captions are joined by bare commas, e.g. "A,B,C", as the text the input starts with.
    const QString names =
        m_form1.labelCaption(1) + u',' + m_form1.labelCaption(2) + u',' + m_form1.labelCaption(3);
    return m_services.dialogs.textInput(QStringLiteral("Bewaren in MorvelLijst.txt?"),
                                        QStringLiteral("Omschrijving: Max 80 tekens."), names);
}

} // namespace morvelin
