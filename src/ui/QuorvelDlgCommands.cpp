// The menu commands the main dialog carries out, and what their rules look at.
#include "dialogs/AboutDialog.h"
#include "dialogs/CountDlg.h"
#include "dialogs/SettingsWriteBox.h"
#include "dialogs/TipsDlg.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/storage/HolidayStore.h"
#include "locale/UserConventions.h"
#include "platform/MessageBox.h"
#include "platform/qt/WinHelp.h"
#include "res/CommandIds.h"
#include "res/StringTable.h"
#include "settings/ConventionSettings.h"
#include "settings/CountSettings.h"
#include "settings/OptionCommands.h"
#include "settings/RollSettings.h"
#include "text/Clipboard.h"
#include "ui/QuorvelDlg.h"
#include "ui/StatusSink.h"

#include <QApplication>
#include <QContextMenuEvent>

namespace quorvel {
bool QuorvelDlg::rightViewVisible() const {
    const QWidget* client = parentWidget();
    if (!client)
        return true;
    const QRect inClient(mapTo(client, viewRect(Side::Right).topLeft()),
                         viewRect(Side::Right).size());
    return client->rect().contains(inClient);
}

EnablingState QuorvelDlg::enablingState() const {
    EnablingState state;
    const CalendarSide& left = side(Side::Left);
    const CalendarSide& right = side(Side::Right);
    state.leftSelected = left.hasSelectedDay();
    state.rightSelected = right.hasSelectedDay();
    state.leftIsHoliday = state.leftSelected && m_holidays.IsHoliday(left.selectedDate());
    state.rightIsHoliday = state.rightSelected && m_holidays.IsHoliday(right.selectedDate());
    state.clipboardHasDate = recogniseClipboard().recognised(); // read afresh each time
    state.startWithToggles = m_toggleStartWith;
    state.busy = m_busy.isBusy();
    return state;
}

bool QuorvelDlg::command(int id) {
    if (m_edit->run(id))
        return true;
    m_hover.KillHint();
    switch (id) {
    case CmdViewHolidayDefinitions:
        m_holidayActions->viewDefinitions();
        return true;
    case CmdPageSetup:
        m_print.pageSetup(this);
        return true;
    case CmdPrint:
    case CmdPrintNow:
        printLastAction(id == CmdPrint ? PrintMode::WithDialog : PrintMode::Now);
        return true;
    case CmdToggleStartWith:
        m_toggleStartWith = !m_toggleStartWith;
        return true;
    case CmdHelp:
        WinHelp(window(), help::FileName, help::HelpContents, 0);
        return true;
    case CmdCount:
        countCriteriaDialog();
        return true;
    case CmdAbout:
        AboutDialog::run(this);
        return true;
    case CmdImportHolidays:
        m_holidayActions->importHolidays();
        return true;
    case CmdExportHolidays:
        m_holidayActions->exportHolidays();
        return true;
    case CmdAddHolidaySet:
        m_holidayActions->addHolidaySet();
        return true;
    case CmdWeekStartsMonday:
    case CmdIsoWeekNumbers:
        toggleWeekConvention(id);
        return true;
    case CmdRetainWindowSelections:
    case CmdCurrentDateLeft:
    case CmdCurrentDateRight:
    case CmdPromptBeforeClosing:
    case CmdSplashMinimum:
        if (m_userSettings)
            if (const auto toggle = toggleStoredOption(*m_userSettings, id, m_settings.options,
                                                       m_settings.windowSels))
                reportSettingsWrite(toggle->write);
        return true;
    default:
        return false;
    }
}

void QuorvelDlg::toggleWeekConvention(int id) {
    UserConventions c = UserConventions::current();
    // A choice that cannot be stored (its message shown) still holds for this run.
    if (id == CmdWeekStartsMonday) {
        c.weekStart = c.weekStart == WeekStart::Monday ? WeekStart::Sunday : WeekStart::Monday;
        if (m_userSettings)
            reportSettingsWrite(writeWeekStart(*m_userSettings, c.weekStart));
    } else {
        c.weekNumbering =
            c.weekNumbering == WeekNumbering::Iso ? WeekNumbering::Us : WeekNumbering::Iso;
        if (m_userSettings)
            reportSettingsWrite(writeWeekNumbering(*m_userSettings, c.weekNumbering));
    }
    UserConventions::setCurrent(std::move(c));
    for (const Side s : {Side::Left, Side::Right})
        panel(s).refresh();
}

void QuorvelDlg::printLastAction(PrintMode mode) {
    if (!isPrintable(m_lastAction, side(Side::Left).hasSelectedDay(),
                     side(Side::Right).hasSelectedDay())) {
        messageBoxById(IdsNotPrintable, IdsPrintRequest, MbIconStop);
        return;
    }
    if (m_cautions.isDue(TipPrint))
        m_cautions.run(IdsPrintRequest, TipsDlg::Buttons::Close);
    ReportInput input;
    input.left = side(Side::Left).selectedDate();
    input.right = side(Side::Right).selectedDate();
    m_counts->report(input);
    input.criteria = m_criteria;
    input.lastAction = m_lastAction;
    m_print.print(this, mode, input);
}

void QuorvelDlg::countCriteriaDialog() {
    if (!CountDlg::run(this, m_criteria, m_windowRoll, m_dialogHelp))
        return;
    m_criteria.refresh();
    UpdateCounts();
    if (m_userSettings) {
        // One group: a store that refused the criteria is not asked (and told) twice.
        const SettingsWrite count = writeCount(*m_userSettings, m_criteria);
        if (!reportSettingsWrite(count))
            reportSettingsWrite(writeWindowRoll(*m_userSettings, m_windowRoll));
    }
    if (m_status)
        m_status->ShowCountCriteria(m_criteria, m_windowRoll);
    m_lastAction.kind = LastAction::Kind::SelectedDates;
}

void QuorvelDlg::contextMenuEvent(QContextMenuEvent* event) {
    // The keyboard's menu key: the context menu of the side holding the focus.
    if (event->reason() != QContextMenuEvent::Keyboard || m_busy.isBusy())
        return;
    const bool right = focusWidget() && focusWidget() != this &&
                       focusWidget()->geometry().center().x() > width() / 2;
    const Side which = right ? Side::Right : Side::Left;
    emit contextMenuRequested(which, mapToGlobal(viewRect(which).center()));
}

} // namespace quorvel
