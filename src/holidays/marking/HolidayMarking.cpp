#include "holidays/marking/HolidayMarking.h"

#include "holidays/rules/EntryRuleFields.h"

namespace quorvel {
namespace {

HolidayKey keyOf(int year, int month, int day) {
    HolidayKey key;
    key.year = year;
    key.month = month;
    key.day = day;
    return key;
}

StoreStatus reload(HolidayStore& store, HolidayCalendar& calendar, ChangeProgress* progress) {
    if (progress)
        progress->reloadStarting();
    StoreStatus error = calendar.LoadHolidays(store);
    if (progress)
        progress->reloadFinished();
    return error;
}

// Takes the row's lock, asking again while another process holds it.
HolidayStore::LockResult lockRow(HolidayStore& store, const HolidayKey& key,
                                 ChangeQuestions& questions) {
    for (;;) {
        HolidayStore::LockResult locked = store.lock(key);
        if (locked.outcome != HolidayStore::Lock::HeldByOther || !questions.retryLockedRow())
            return locked;
    }
}

} // namespace

HolidayStore::InsertResult writeDefinition(HolidayStore& store, const HolidayEntry& entry, int year,
                                           int month, int day) {
    return store.insert(holidayRowFor(entry, year, month, day));
}

MarkResult markHoliday(HolidayStore& store, HolidayCalendar& calendar, const HolidayEntry& entry,
                       TDate date, ChangeQuestions& questions, ChangeProgress* progress) {
    TDate base = date;
    if (const std::optional<TDate> feast = feastInsteadOf(entry, date)) {
        if (!questions.useFeastDate(entry.rule))
            return {MarkOutcome::Declined, {}};
        base = *feast;
    }
    // The rules counted from Easter or from a day store the day they count from.
    if (const std::optional<RuleBase> rule = ruleBaseInsteadOf(entry, date)) {
        if (!rule->question.empty() && !questions.useRuleBase(rule->question))
            return {MarkOutcome::Declined, {}};
        base = rule->base;
    }
    if (progress)
        progress->writing();
    HolidayStore::InsertResult written =
        writeDefinition(store, entry, base.year(), base.month(), base.day());
    if (written.outcome == HolidayStore::Insert::Failed)
        return {MarkOutcome::Failed, std::move(written.error)};
    if (written.outcome == HolidayStore::Insert::KeyTaken)
        return {MarkOutcome::AlreadyDefined, {}};
    calendar.clearConflictsFound();
    if (entry.recurring)
        return {MarkOutcome::Marked, reload(store, calendar, progress)};
    calendar.AddMarkedDay(base.year(), base.month(), base.day(), storedDescription(entry));
    return {MarkOutcome::Marked, {}};
}

UnmarkResult unmarkHoliday(HolidayStore& store, HolidayCalendar& calendar, TDate date,
                           ChangeQuestions& questions, ChangeProgress* progress) {
    int year = date.year();
    int month = date.month();
    int day = date.day();
    const bool recurring = calendar.RecurringBaseDate(year, month, day);
    if (recurring && !questions.unmarkEveryOccurrence())
        return {UnmarkOutcome::Cancelled, {}};

    if (progress)
        progress->writing();
    const HolidayKey key = keyOf(year, month, day);
    HolidayStore::LockResult locked = lockRow(store, key, questions);
    switch (locked.outcome) {
    case HolidayStore::Lock::Held:
        break;
    case HolidayStore::Lock::HeldByOther:
        return {UnmarkOutcome::Failed, storeFault(StoreError::Fault::LockedByOther, {})};
    case HolidayStore::Lock::NotFound:
        return {UnmarkOutcome::Failed, storeFault(StoreError::Fault::NotFound, {})};
    case HolidayStore::Lock::Failed:
        return {UnmarkOutcome::Failed, std::move(locked.error)};
    }
    HolidayStore::EraseResult erased = store.erase(key);
    if (erased.outcome == HolidayStore::Erase::Failed)
        return {UnmarkOutcome::Failed, std::move(erased.error)};
    if (erased.outcome == HolidayStore::Erase::NotFound)
        return {UnmarkOutcome::Failed, storeFault(StoreError::Fault::NotFound, {})};

    calendar.clearConflictsFound();
    if (recurring)
        return {UnmarkOutcome::Unmarked, reload(store, calendar, progress)};
    calendar.RemoveMarkedDay(date.year(), date.month(), date.day());
    return {UnmarkOutcome::Unmarked, {}};
}

} // namespace quorvel
