// The menu commands the main dialog carries out, and what their rules look at.
#include "dialogs/AboutDialog.h"
#include "dialogs/CountDlg.h"
#include "dialogs/GoToDlg.h"
#include "dialogs/HolidayConf.h"
#include "dialogs/HolidayDefs.h"
#include "dialogs/HolidayDlg.h"
#include "dialogs/SettingsWriteBox.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/storage/HolidayDB.h"
#include "platform/MessageBox.h"
#include "platform/qt/WinHelp.h"
#include "res/CommandIds.h"
#include "res/StringTable.h"
#include "settings/CountSettings.h"
#include "settings/OptionCommands.h"
#include "text/Clipboard.h"
#include "text/CopyInChosenFormat.h"
#include "ui/MyHint.h"
#include "ui/QuorvelDlg.h"
#include "ui/StatusSink.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>

namespace quorvel {
namespace {

// The caution caption of a right-view command.
int cautionCaption(int id) {
    switch (id) {
    case CmdMarkRight:
        return IdsCautionMark;
    case CmdUnmarkRight:
        return IdsCautionUnmark;
    case CmdCopyRight:
    case CmdCopySpecialRight:
        return IdsCautionCopy;
    case CmdPasteRight:
        return IdsCautionPaste;
    default:
        return IdsCautionGoTo;
    }
}

} // namespace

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
    state.busy = m_busy;
    return state;
}

bool QuorvelDlg::command(int id) {
    if (isSideCommand(id)) {
        const bool right = isRightSideCommand(id);
        if (id == CmdGoToLeft || id == CmdGoToRight)
            KillHint(); // before the caution, as the dialog it opens would
        if (right && !rightViewVisible() && IsTipEnabled(TipRightView) &&
            !RunTip(cautionCaption(id), true))
            return true;
        editCommand(id, right ? Side::Right : Side::Left);
        return true;
    }
    KillHint();
    switch (id) {
    case CmdViewHolidayDefinitions:
        if (m_store)
            HolidayDefs::showDefinitions(this, *m_db, *m_store);
        return true;
    case CmdPageSetup:
        m_print.pageSetup(this);
        return true;
    case CmdPrint:
    case CmdPrintNow:
        printLastAction(id == CmdPrint ? PrintMode::WithDialog : PrintMode::Now);
        return true;
    case CmdToggleStartWith:
        toggleStartWithAfterCalculation();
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
        importHolidays();
        return true;
    case CmdExportHolidays:
        exportHolidays();
        return true;
    case CmdAddHolidaySet:
        addHolidaySet();
        return true;
    case CmdRetainWindowSelections:
    case CmdCurrentDateLeft:
    case CmdCurrentDateRight:
    case CmdPromptBeforeClosing:
    case CmdSplashMinimum:
        if (m_store)
            if (const auto toggle =
                    toggleStoredOption(*m_store, id, m_settings.options, m_settings.windowSels))
                reportSettingsWrite(toggle->write);
        return true;
    default:
        return false;
    }
}

void QuorvelDlg::printLastAction(PrintMode mode) {
    if (!isPrintable(m_lastAction, side(Side::Left).hasSelectedDay(),
                     side(Side::Right).hasSelectedDay())) {
        messageBoxById(IdsNotPrintable, IdsPrintRequest, MbIconStop);
        return;
    }
    if (IsTipEnabled(TipPrint))
        RunTip(IdsPrintRequest, false);
    ReportInput input;
    input.left = side(Side::Left).selectedDate();
    input.right = side(Side::Right).selectedDate();
    input.countableDays = m_countable->text().toStdString();
    input.actualUnit = m_actualUnit->currentText().toStdString();
    input.actualText = m_actual->text().toStdString();
    input.criteria = m_criteria;
    input.lastAction = m_lastAction;
    m_print.print(this, mode, input);
}

void QuorvelDlg::countCriteriaDialog() {
    if (!CountDlg::run(this, m_criteria, m_dialogHelp))
        return;
    m_criteria.refresh();
    UpdateCounts();
    if (m_store)
        reportSettingsWrite(writeCount(*m_store, m_criteria));
    if (m_status)
        m_status->ShowCountCriteria(m_criteria);
    m_lastAction.kind = LastAction::Kind::SelectedDates;
}

void QuorvelDlg::editCommand(int id, Side side) {
    switch (id) {
    case CmdMarkLeft:
    case CmdMarkRight:
        markHoliday(side);
        break;
    case CmdUnmarkLeft:
    case CmdUnmarkRight:
        unmarkHoliday(side);
        break;
    case CmdCopyLeft:
    case CmdCopyRight:
        copyDate(side);
        break;
    case CmdCopySpecialLeft:
    case CmdCopySpecialRight:
        copyDateSpecial(side);
        break;
    case CmdPasteLeft:
    case CmdPasteRight:
        pasteDate(side);
        break;
    default:
        goTo(side);
        break;
    }
}

void QuorvelDlg::markHoliday(Side which) {
    if (side(which).hasSelectedDay())
        m_holidayCommands->MarkHoliday(side(which).selectedDate());
}

void QuorvelDlg::unmarkHoliday(Side which) {
    if (side(which).hasSelectedDay())
        m_holidayCommands->UnmarkHoliday(side(which).selectedDate());
}

std::optional<HolidayEntry> QuorvelDlg::askHolidayEntry(TDate date) {
    return HolidayDlg::run(this, date, m_dialogHelp);
}

void QuorvelDlg::setWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QuorvelDlg::beginReload() {
    setBusy(true, StatusLoading); // "Reloading holidays. . ." after the first load
}

void QuorvelDlg::endReload() {
    setBusy(false, 0);
}

void QuorvelDlg::holidaysChanged() {
    for (SideState& s : m_sides) {
        s.view->ClearHolidays();
        ApplyHolidays(s.model.year(), s.model.monthNumber(), *s.view);
        update(s.rect);
    }
    UpdateCounts();
    m_lastAction.kind = LastAction::Kind::SelectedDates;
}

void QuorvelDlg::showConflicts() {
    if (m_store)
        HolidayConf::showConflicts(this, m_holidays.conflicts(), *m_db, *m_store, m_dialogHelp);
}
void QuorvelDlg::copyDate(Side which) {
    if (side(which).hasSelectedDay())
        copyDateToClipboard(side(which).selectedDate(), m_settings.copy.format);
}

void QuorvelDlg::copyDateSpecial(Side which) {
    if (side(which).hasSelectedDay() && m_store)
        if (const auto stored = quorvel::copyDateSpecial(this, side(which).selectedDate(),
                                                         m_settings.copy.format, *m_store))
            reportSettingsWrite(*stored);
}

void QuorvelDlg::pasteDate(Side which) {
    if (const std::optional<TDate> date = pasteDateFromClipboard(ShowMessages::Yes))
        showDate(which, *date);
}

void QuorvelDlg::goTo(Side which) {
    if (const std::optional<TDate> date = GoToDlg::run(this, static_cast<int>(which)))
        showDate(which, *date);
}

void QuorvelDlg::showDate(Side which, TDate date) {
    state(which).model.select(date);
    refreshSide(which); // as if navigated there and the day clicked
}

void QuorvelDlg::contextMenuEvent(QContextMenuEvent* event) {
    // The keyboard's menu key: the context menu of the side holding the focus.
    if (event->reason() != QContextMenuEvent::Keyboard || m_busy)
        return;
    const bool right = focusWidget() && focusWidget() != this &&
                       focusWidget()->geometry().center().x() > width() / 2;
    const Side which = right ? Side::Right : Side::Left;
    emit contextMenuRequested(which, mapToGlobal(viewRect(which).center()));
}

} // namespace quorvel
