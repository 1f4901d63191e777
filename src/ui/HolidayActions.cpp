/*
 * Carries out the holiday menu commands and serves as the host that HolidayCommands calls back.
 * Marking and unmarking a single day pass to m_commands. Import and adding a set keep a fixed
 * order instead: check for a sole instance, ask the user, clear the conflict flag, change the
 * table, reload, refresh the views, show the result. Export works from the loaded calendar and
 * makes no instance check.
 */
#include "ui/HolidayActions.h"

#include "dialogs/ExportYearsDlg.h"
#include "dialogs/HolidayConf.h"
#include "dialogs/HolidayDefs.h"
#include "dialogs/HolidayDlg.h"
#include "dialogs/HolidaySetDlg.h"
#include "dialogs/StoreErrorBox.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/presets/PresetAdding.h"
#include "holidays/presets/PresetLibrary.h"
#include "holidays/storage/HolidayStore.h"
#include "ical/HolidayExport.h"
#include "ical/HolidayImport.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "platform/qt/QuietFileDialog.h"
#include "res/StringTable.h"
#include "ui/BusyGate.h"

#include <QApplication>
#include <QDir>

namespace quorvel {
namespace {

const QString IcsFilter = QStringLiteral("iCalendar files (*.ics);;All files (*)");

} // namespace

// The store and the calendar are dereferenced here, so both must be set in `parts` by now; the
// semaphore is passed on as a pointer.
HolidayActions::HolidayActions(const Parts& parts)
    : m_parts(parts), m_commands(std::make_unique<HolidayCommands>(
                          *this, *parts.store, *parts.holidays, parts.semaphore)) {}

HolidayActions::~HolidayActions() = default;

void HolidayActions::markHoliday(TDate date) {
    m_commands->MarkHoliday(date);
}

void HolidayActions::unmarkHoliday(TDate date) {
    m_commands->UnmarkHoliday(date);
}

void HolidayActions::viewDefinitions() {
    if (m_userSettings)
        HolidayDefs::showDefinitions(m_parts.window, *m_parts.store, *m_userSettings);
}

void HolidayActions::importHolidays() {
    if (!IsSingleInstance(m_parts.semaphore)) {
        showMarkUnmarkRefused(); // only a sole instance changes the table
        return;
    }
    const QString path = quietOpenFileName(m_parts.window, QStringLiteral("Import Holidays"),
                                           QDir::homePath(), IcsFilter);
    if (path.isEmpty())
        return;
    // Cleared before the change so that the offer at the end speaks of this import's conflicts,
    // not of earlier ones.
    m_parts.holidays->clearConflictsFound();
    const ical::ImportResult result = ical::importHolidays(*m_parts.store, path.toStdString(),
                                                           ical::defaultYears(), ical::DryRun::No);
    reportStoreError(result.error);
    if (result.refused()) {
        showMessage(result.problem, "Import Holidays", MbIconStop);
        return;
    }
    // An import that altered nothing skips the reload but still gets its result message.
    if (result.tableChanged())
        reloadAfterChange();
    showMessage(result.text(), "Import Holidays", MbOk);
    if (offerToViewConflicts(*m_parts.holidays))
        showConflicts();
}

void HolidayActions::exportHolidays() {
    // Cancelling either the years or the file name ends the command before the export starts.
    const std::optional<YearRange> years =
        ExportYearsDlg::run(m_parts.window, markedYears(*m_parts.holidays));
    if (!years)
        return;
    const QString path =
        quietSaveFileName(m_parts.window, QStringLiteral("Export Holidays"),
                          QDir::home().filePath(QStringLiteral("holidays.ics")), IcsFilter);
    if (path.isEmpty())
        return;
    const ical::ExportResult result =
        ical::exportHolidays(*m_parts.holidays, path.toStdString(), *years);
    if (!result.ok)
        showMessage(result.problem, "Export Holidays", MbIconStop);
    else
        showMessage(result.text(), "Export Holidays", MbOk);
}

void HolidayActions::addHolidaySet() {
    if (!IsSingleInstance(m_parts.semaphore)) {
        showMarkUnmarkRefused();
        return;
    }
    const std::optional<HolidaySetDlg::Choice> choice =
        HolidaySetDlg::run(m_parts.window, PresetLibrary::installed());
    if (!choice)
        return;
    m_parts.holidays->clearConflictsFound();
    beginReload(); // adding reloads every definition
    const PresetResult result =
        addPreset(*m_parts.store, *m_parts.holidays, choice->name, choice->years, DryRun::No);
    // Leaves the busy state before the outcome is looked at, so that a failed addition does not
    // stay busy and the result boxes open after loading has ended.
    endReload();
    reportStoreError(result.error);
    if (result.outcome != PresetResult::Outcome::Added) {
        // A failure without a problem text shows the summary instead.
        showMessage(result.problem.empty() ? result.summary() : result.problem, "Add Holiday Set",
                    MbIconStop);
        return;
    }
    // The addition has already reloaded the definitions, so only the views need a refresh, not a
    // full reloadAfterChange.
    holidaysChanged();
    showMessage(result.summary(), "Add Holiday Set", MbOk);
    if (offerToViewConflicts(*m_parts.holidays))
        showConflicts();
}

// The views are refreshed last, once the load is over and the busy state has ended.
void HolidayActions::reloadAfterChange() {
    beginReload();
    reportStoreError(m_parts.holidays->LoadHolidays(*m_parts.store));
    endReload();
    holidaysChanged();
}

std::optional<HolidayEntry> HolidayActions::askHolidayEntry(TDate date) {
    return HolidayDlg::run(m_parts.window, date, *m_parts.help);
}

void HolidayActions::setWaitCursor(bool on) {
    // Qt stacks override cursors, so each call with true needs exactly one with false.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void HolidayActions::beginReload() {
    m_parts.busy->enter(BusyGate::StatusLoading); // "Reloading holidays. . ." after the first
}

void HolidayActions::endReload() {
    m_parts.busy->leave();
}

void HolidayActions::holidaysChanged() {
    m_parts.refreshViews();
}

// Opens nothing until a settings store is set, as with viewDefinitions.
void HolidayActions::showConflicts() {
    if (m_userSettings)
        HolidayConf::showConflicts(m_parts.window, m_parts.holidays->conflicts(), *m_parts.store,
                                   *m_userSettings, *m_parts.help);
}

} // namespace quorvel
