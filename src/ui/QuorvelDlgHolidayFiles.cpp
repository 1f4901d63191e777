// Holidays in and out as iCalendar files, and the ready-made sets, from the File menu.
#include "dialogs/ExportYearsDlg.h"
#include "dialogs/HolidaySetDlg.h"
#include "dialogs/StoreErrorBox.h"
#include "holidays/presets/PresetAdding.h"
#include "holidays/presets/PresetLibrary.h"
#include "holidays/storage/HolidayStore.h"
#include "ical/HolidayExport.h"
#include "ical/HolidayImport.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "platform/qt/QuietFileDialog.h"
#include "res/StringTable.h"
#include "ui/HolidayCommands.h"
#include "ui/QuorvelDlg.h"

#include <QDir>

namespace quorvel {
namespace {

const QString IcsFilter = QStringLiteral("iCalendar files (*.ics);;All files (*)");

} // namespace

void QuorvelDlg::importHolidays() {
    if (!IsSingleInstance(m_semaphore)) {
        showMarkUnmarkRefused(); // only a sole instance changes the table
        return;
    }
    const QString path =
        quietOpenFileName(this, QStringLiteral("Import Holidays"), QDir::homePath(), IcsFilter);
    if (path.isEmpty())
        return;
    m_holidays.clearConflictsFound();
    const ical::ImportResult result =
        ical::importHolidays(*m_store, path.toStdString(), ical::defaultYears(), ical::DryRun::No);
    reportStoreError(result.error);
    if (result.refused()) {
        showMessage(result.problem, "Import Holidays", MbIconStop);
        return;
    }
    if (result.tableChanged())
        reloadAfterChange();
    showMessage(result.text(), "Import Holidays", MbOk);
    if (offerToViewConflicts(m_holidays))
        showConflicts();
}

void QuorvelDlg::exportHolidays() {
    const std::optional<YearRange> years = ExportYearsDlg::run(this, markedYears(m_holidays));
    if (!years)
        return;
    const QString path =
        quietSaveFileName(this, QStringLiteral("Export Holidays"),
                          QDir::home().filePath(QStringLiteral("holidays.ics")), IcsFilter);
    if (path.isEmpty())
        return;
    const ical::ExportResult result = ical::exportHolidays(m_holidays, path.toStdString(), *years);
    if (!result.ok)
        showMessage(result.problem, "Export Holidays", MbIconStop);
    else
        showMessage(result.text(), "Export Holidays", MbOk);
}

void QuorvelDlg::addHolidaySet() {
    if (!IsSingleInstance(m_semaphore)) {
        showMarkUnmarkRefused();
        return;
    }
    const std::optional<HolidaySetDlg::Choice> choice =
        HolidaySetDlg::run(this, PresetLibrary::installed());
    if (!choice)
        return;
    m_holidays.clearConflictsFound();
    beginReload(); // adding reloads every definition
    const PresetResult result =
        addPreset(*m_store, m_holidays, choice->name, choice->years, DryRun::No);
    endReload();
    reportStoreError(result.error);
    if (result.outcome != PresetResult::Outcome::Added) {
        showMessage(result.problem.empty() ? result.summary() : result.problem, "Add Holiday Set",
                    MbIconStop);
        return;
    }
    holidaysChanged();
    showMessage(result.summary(), "Add Holiday Set", MbOk);
    if (offerToViewConflicts(m_holidays))
        showConflicts();
}

void QuorvelDlg::reloadAfterChange() {
    beginReload();
    reportStoreError(m_holidays.LoadHolidays(*m_store));
    endReload();
    holidaysChanged();
}

} // namespace quorvel
