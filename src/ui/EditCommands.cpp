/*
 * Turns an edit command's id into a side and an action, asks the right view's caution if needed,
 * then carries the action out on that side. The sides, the date display and the visibility test
 * are reached through the callbacks in m_window, while mark and unmark go to the holiday actions.
 */
#include "ui/EditCommands.h"

#include "dialogs/GoToDlg.h"
#include "dialogs/SettingsWriteBox.h"
#include "text/Clipboard.h"
#include "text/CopyInChosenFormat.h"
#include "ui/CalculateFlow.h"
#include "ui/CalendarSide.h"
#include "ui/CautionPrompts.h"
#include "ui/HolidayActions.h"
#include "ui/HoverHint.h"
#include "ui/SideCommand.h"

namespace quorvel {

bool EditCommands::run(int id) {
    const std::optional<SideCommand> command = sideCommand(id);
    if (!command)
        return false;
    const Side which = command->side;
    if (command->action == EditAction::GoTo)
        m_window.hover->KillHint(); // before the caution, as the dialog it opens would
    // The order matters: isDue makes the tip the pending one and run shows it. Declining still
    // returns true, because the id was a side command and has been dealt with.
    if (which == Side::Right && !m_window.rightViewVisible() &&
        m_window.cautions->isDue(TipRightView) &&
        !m_window.cautions->run(cautionCaption(command->action), TipsDlg::Buttons::YesNo))
        return true;

    const CalendarSide& side = m_window.side(which);
    switch (command->action) {
    case EditAction::Mark:
        if (side.hasSelectedDay())
            m_window.holidays->markHoliday(side.selectedDate());
        break;
    case EditAction::Unmark:
        if (side.hasSelectedDay())
            m_window.holidays->unmarkHoliday(side.selectedDate());
        break;
    case EditAction::Copy:
        if (side.hasSelectedDay())
            copyDateToClipboard(side.selectedDate(), *m_window.copyFormat);
        break;
    case EditAction::CopySpecial:
        copyDateSpecial(which);
        break;
    case EditAction::Paste:
        if (const std::optional<TDate> date = pasteDateFromClipboard(ShowMessages::Yes))
            m_window.showDate(which, *date);
        break;
    case EditAction::GoTo:
        if (const std::optional<TDate> date = GoToDlg::run(m_window.window, which))
            m_window.showDate(which, *date);
        break;
    }
    return true;
}

void EditCommands::copyDateSpecial(Side which) {
    const CalendarSide& side = m_window.side(which);
    // The qualified call is needed because this method's name hides the free function, whose
    // result has a value when there is a settings write to report.
    if (side.hasSelectedDay() && m_userSettings)
        if (const auto stored = quorvel::copyDateSpecial(m_window.window, side.selectedDate(),
                                                         *m_window.copyFormat, *m_userSettings))
            reportSettingsWrite(*stored);
}

} // namespace quorvel
