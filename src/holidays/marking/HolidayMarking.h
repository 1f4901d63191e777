#pragma once

#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/rules/HolidayEntry.h"
#include "holidays/storage/HolidayDB.h"

namespace quorvel {

// Stores the definition an accepted `entry` describes, based on year/month/day, as a new row
// of the table. A failed add is reported; the answer is whether the row was written.
bool WriteDefinition(HolidayDB& db, const HolidayEntry& entry, int year, int month, int day);

// Told while a change works, so the window can show it: the table is about to be written, and
// the full load a recurring change causes begins and ends.
class ChangeProgress {
public:
    virtual ~ChangeProgress() = default;
    virtual void writing() = 0;
    virtual void reloadStarting() = 0;
    virtual void reloadFinished() = 0;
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
    Failed,         // the table refused; already reported
};

// Marks `date` with an accepted entry: a feast rule on another date asks to use the feast
// instead, the definition is written, and then all definitions are loaded again (recurring)
// or the one date is added (single). The caller has checked that no other instance runs.
// A stored row with the same key would make the add a silent no-op, so it is refused first.
MarkOutcome markHoliday(HolidayDB& db, HolidayCalendar& calendar, const HolidayEntry& entry,
                        TDate date, ChangeProgress* progress = nullptr);

enum class UnmarkOutcome { Unmarked, Cancelled, Failed };

// Deletes the definition that marks `date`. A recurring one goes with all its occurrences,
// once the user agrees; then all definitions are loaded again. The caller has checked that
// `date` is marked and that no other instance runs.
UnmarkOutcome unmarkHoliday(HolidayDB& db, HolidayCalendar& calendar, TDate date,
                            ChangeProgress* progress = nullptr);

} // namespace quorvel
