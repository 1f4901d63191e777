#include "holidays/marking/HolidayMarking.h"

#include "holidays/rules/EntryRuleFields.h"
#include "platform/MessageBox.h"
#include "res/StringTable.h"

namespace quorvel {
namespace {

HolidayRow keyOf(int year, int month, int day) {
    HolidayRow key;
    key.year = year;
    key.month = month;
    key.day = day;
    return key;
}

void reload(HolidayDB& db, HolidayCalendar& calendar, ChangeProgress* progress) {
    if (progress)
        progress->reloadStarting();
    calendar.LoadHolidays(db, ReportDbError);
    if (progress)
        progress->reloadFinished();
}

} // namespace

bool WriteDefinition(HolidayDB& db, const HolidayEntry& entry, int year, int month, int day) {
    db.setCurrentRow(holidayRowFor(entry, year, month, day));
    return ReportDbError(db.AddRecord()) == StatusOk;
}

MarkOutcome markHoliday(HolidayDB& db, HolidayCalendar& calendar, const HolidayEntry& entry,
                        TDate date, ChangeProgress* progress) {
    std::optional<TDate> base = date;
    if (const std::optional<TDate> feast = feastInsteadOf(entry, date)) {
        if (messageBoxById(notTheFeastMessage(entry.rule), IdsCaution, MbYesNo | MbIconQuestion) !=
            MessageBoxAnswer::Yes)
            return MarkOutcome::Declined;
        base = feast;
    }
    // The rules counted from Easter or from a day store the day they count from.
    if (const std::optional<RuleBase> rule = ruleBaseInsteadOf(entry, date)) {
        if (!rule->question.empty() &&
            showMessage(rule->question, stringById(IdsCaution), MbYesNo | MbIconQuestion) !=
                MessageBoxAnswer::Yes)
            return MarkOutcome::Declined;
        base = rule->base;
    }
    if (progress)
        progress->writing();
    db.setCurrentRow(keyOf(base->year(), base->month(), base->day()));
    const DbStatus found = db.FindRecord();
    if (found == StatusOk)
        return MarkOutcome::AlreadyDefined;
    if (found != StatusRecordNotFound) {
        ReportDbError(found);
        return MarkOutcome::Failed;
    }
    if (!WriteDefinition(db, entry, base->year(), base->month(), base->day()))
        return MarkOutcome::Failed;
    // Another process stored that key since the find: ours was not written.
    if (!db.lastAddStored())
        return MarkOutcome::AlreadyDefined;
    calendar.clearConflictsFound();
    if (entry.recurring)
        reload(db, calendar, progress);
    else
        calendar.AddMarkedDay(base->year(), base->month(), base->day(), storedDescription(entry));
    return MarkOutcome::Marked;
}

UnmarkOutcome unmarkHoliday(HolidayDB& db, HolidayCalendar& calendar, TDate date,
                            ChangeProgress* progress) {
    int year = date.year();
    int month = date.month();
    int day = date.day();
    const bool recurring = calendar.RecurringBaseDate(year, month, day);
    if (recurring &&
        messageBoxById(IdsRecurringUnmark, IdsUnmarkHoliday, MbOkCancel) != MessageBoxAnswer::Ok)
        return UnmarkOutcome::Cancelled;

    if (progress)
        progress->writing();
    db.setCurrentRow(keyOf(year, month, day));
    if (ReportDbError(db.FindRecord()) != StatusOk || ReportDbError(db.LockRecord()) != StatusOk ||
        ReportDbError(db.DeleteRecord()) != StatusOk)
        return UnmarkOutcome::Failed;

    calendar.clearConflictsFound();
    if (recurring)
        reload(db, calendar, progress);
    else
        calendar.RemoveMarkedDay(date.year(), date.month(), date.day());
    return UnmarkOutcome::Unmarked;
}

} // namespace quorvel
