#pragma once

#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/rules/HolidayEntry.h"
#include "holidays/storage/HolidayStore.h"

namespace quorvel {

// Stores the definition an accepted `entry` describes, based on year/month/day, as a new row
// of the table.
HolidayStore::InsertResult writeDefinition(HolidayStore& store, const HolidayEntry& entry, int year,
                                           int month, int day);

// Told while a change works, so the window can show it: the table is about to be written, and
// the full load a recurring change causes begins and ends.
class ChangeProgress {
public:
    virtual ~ChangeProgress() = default;
    virtual void writing() = 0;
    virtual void reloadStarting() = 0;
    virtual void reloadFinished() = 0;
};

// What a change asks its user on the way; the window answers with message boxes, the command
// line from its options.
class ChangeQuestions {
public:
    virtual ~ChangeQuestions() = default;
    // The selected date is not the chosen feast (notTheFeastMessage): store the feast instead?
    virtual bool useFeastDate(RecurType feast) = 0;
    // A rule counted from Easter or from a day stores the day it counts from: `question` asks
    // whether to (Yes/No).
    virtual bool useRuleBase(const std::string& question) = 0;
    // Unmarking an occurrence of a recurring holiday: unmark every occurrence?
    virtual bool unmarkEveryOccurrence() = 0;
    // Another process holds the row's lock: try again?
    virtual bool retryLockedRow() = 0;
};

// The Mark Holiday dialog's title, also the caption of what a mark tells afterwards.
inline constexpr char MarkHolidayCaption[] = "Mark Holiday";
// Said, in the window and on the command line, when a mark finds its base date stored already.
inline constexpr char AlreadyStoredText[] =
    "A holiday definition with that base date is already stored";

enum class MarkOutcome {
    Marked,
    Declined,       // the user kept the date instead of the feast: nothing written
    AlreadyDefined, // a definition with the same base date exists: nothing written
    Failed,         // the table refused: nothing written
};

struct MarkResult {
    MarkOutcome outcome = MarkOutcome::Failed;
    // Failed: why. Marked: why the load after a recurring mark failed, if it did.
    StoreStatus error;
};

// Marks `date` with an accepted entry: a feast rule on another date asks to use the feast
// instead, the definition is written, and then all definitions are loaded again (recurring)
// or the one date is added (single). The caller has checked that no other instance runs.
MarkResult markHoliday(HolidayStore& store, HolidayCalendar& calendar, const HolidayEntry& entry,
                       TDate date, ChangeQuestions& questions, ChangeProgress* progress = nullptr);

enum class UnmarkOutcome { Unmarked, Cancelled, Failed };

struct UnmarkResult {
    UnmarkOutcome outcome = UnmarkOutcome::Failed;
    // Failed: why (a lock the user gave up on included). Unmarked: why the reload failed.
    StoreStatus error;
};

// Deletes the definition that marks `date`. A recurring one goes with all its occurrences,
// once the user agrees; then all definitions are loaded again. The caller has checked that
// `date` is marked and that no other instance runs.
UnmarkResult unmarkHoliday(HolidayStore& store, HolidayCalendar& calendar, TDate date,
                           ChangeQuestions& questions, ChangeProgress* progress = nullptr);

} // namespace quorvel
