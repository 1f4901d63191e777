/*
 * Marks and unmarks one day: rules out what cannot be done, makes the change in store and
 * calendar, reports errors, then has the host refresh and offers the conflicts list. The host
 * supplies the entry dialog, the wait cursor and the busy state; the last two are driven through a
 * Progress object that lives only as long as the change.
 */
#include "ui/HolidayCommands.h"

#include "dialogs/StoreErrorBox.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/marking/HolidayMarking.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "res/StringTable.h"

namespace quorvel {
// Forwards a change's progress to the host; the wait cursor it raised goes down with it.
class HolidayCommands::Progress : public ChangeProgress {
public:
    explicit Progress(HolidayCommandHost& host) : m_host(host) {}
    // A change that ends before any write has raised no cursor, so none is taken down.
    ~Progress() override {
        if (m_waiting)
            m_host.setWaitCursor(false);
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void writing() override {
        // However often writing() comes in one change, the cursor is raised once, to match the
        // single restore in the destructor.
        if (!m_waiting)
            m_host.setWaitCursor(true);
        m_waiting = true;
    }
    void reloadStarting() override { m_host.beginReload(); }
    void reloadFinished() override { m_host.endReload(); }

private:
    HolidayCommandHost& m_host;
    bool m_waiting = false;
};

HolidayCommands::HolidayCommands(HolidayCommandHost& host, HolidayStore& store,
                                 HolidayCalendar& calendar, CountingSemaphore* semaphore)
    : m_host(host), m_store(store), m_calendar(calendar), m_semaphore(semaphore) {}

bool offerToViewConflicts(const HolidayCalendar& calendar) {
    return calendar.conflictsFound() &&
           messageBoxById(IdsViewConflicts, IdsWarning, MbYesNo) == MessageBoxAnswer::Yes;
}

bool HolidayCommands::soleInstance() const {
    if (IsSingleInstance(m_semaphore))
        return true;
    showMarkUnmarkRefused();
    return false;
}

bool HolidayCommands::MarkHoliday(TDate date) {
    // The instance check comes last because it shows a refusal; a day out of range or already a
    // holiday is turned away silently.
    if (!isInRange(date) || m_calendar.IsHoliday(date) || !soleInstance())
        return false;
    const std::optional<HolidayEntry> entry = m_host.askHolidayEntry(date);
    if (!entry)
        return false;
    MarkResult result;
    {
        // The inner scope takes the wait cursor down before the error report or a message box
        // below can open.
        Progress progress(m_host);
        result = markHoliday(m_store, m_calendar, *entry, date, m_questions, &progress);
    }
    reportStoreError(result.error);
    if (result.outcome == MarkOutcome::AlreadyDefined)
        showMessage(AlreadyStoredText, MarkHolidayCaption, MbOk | MbIconExclamation);
    if (result.outcome != MarkOutcome::Marked)
        return false;
    changed();
    return true;
}

bool HolidayCommands::UnmarkHoliday(TDate date) {
    if (!m_calendar.IsHoliday(date) || !soleInstance())
        return false;
    UnmarkResult result;
    {
        Progress progress(m_host);
        result = unmarkHoliday(m_store, m_calendar, date, m_questions, &progress);
    }
    reportStoreError(result.error);
    if (result.outcome != UnmarkOutcome::Unmarked)
        return false;
    changed();
    return true;
}

void HolidayCommands::changed() {
    // The refresh comes before the question, so the views already show the change while the user
    // answers.
    m_host.holidaysChanged();
    if (offerToViewConflicts(m_calendar))
        m_host.showConflicts();
}

} // namespace quorvel
