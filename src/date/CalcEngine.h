#pragma once

#include "date/CalcUnit.h"
#include "date/CountCriteria.h"
#include "date/DayCounter.h"
#include "date/HolidaySet.h"
#include "date/PlusMinus.h"
#include "date/TDate.h"

#include <cstdint>

namespace quorvel {

// The two failures that are the program's own checks rather than the user's: not in the string
// table, shown in a plain box (flags 0) with their own caption.
inline constexpr const char* CantCreateTempDateText = "Can't create tempDate";
inline constexpr const char* UnexpectedCalcSelText = "Unexpected calcSel value";
inline constexpr const char* ProgramControlCaption = "Program Control";

struct CalcResult {
    enum class Outcome {
        Ok,
        BeforeEarliest,     // IdsAnswerBeforeEarliest
        AfterLatest,        // IdsAnswerAfterLatest
        CantCreateTempDate, // months/years date not formed after lowering the day
        UnexpectedCalcSel,  // days handed to the period engine
    };

    Outcome outcome = Outcome::Ok;
    TDate date;        // the result; valid only when Ok
    int messageId = 0; // the range failure's message id; 0 otherwise
    // The months/years day did not exist in the target month and was lowered: the caution
    // IdsCalc2Caution (calc2) is due after the run, even when the run failed, unless the user
    // switched it off.
    bool calc2Pending = false;

    bool ok() const { return outcome == Outcome::Ok; }
    // A range failure shows messageId with caption IdsErrorCaption and the stop icon (flags 16); a
    // program-control failure shows this text with ProgramControlCaption in a plain box.
    const char* programControlText() const;
    unsigned messageFlags() const { return messageId != 0 ? 16u : 0u; }
};

// The day engine: the date N countable days from `start` under the criteria (N >= 1, at least
// one weekday included, `start` inside the supported range), then the skip rule for additions.
// Computed arithmetically; the result equals walking the days one at a time.
CalcResult dayEngine(TDate start, std::int32_t amount, PlusMinus direction,
                     const CountCriteria& criteria, const HolidaySet& holidays);

// The day engine's counters for one set of criteria and holidays. Building them costs about as
// much as a calculation, so a batch under the same criteria builds them once; the holidays
// must outlive them. A batch also has them copy the marked days they exclude (about a
// millisecond for 10,000), so that its many searches ask no holiday set.
struct DayEngineCounters {
    DayEngineCounters(const CountCriteria& criteria, const HolidaySet& holidays,
                      DayCounter::Lookup lookup = DayCounter::Lookup::Asked);

    DayCounter counted;    // the criteria's days and `hol`
    DayCounter acceptable; // the days the skip rule may land on
};

// The same with counters built from `criteria` beforehand.
CalcResult dayEngine(TDate start, std::int32_t amount, PlusMinus direction,
                     const CountCriteria& criteria, const DayEngineCounters& counters);

// What a months or years step makes of a start on the last day of its month.
enum class MonthEnd {
    Clamp, // the same day number, lowered to the target month's last day (with calc2)
    Keep,  // the last day of the target month, as EOMONTH-based sheets reckon
};

// The period engine for weeks, months and years; days are no period and fail with
// UnexpectedCalcSel. The criteria play no part.
CalcResult periodEngine(TDate start, std::int32_t amount, PlusMinus direction, CalcUnit unit,
                        MonthEnd monthEnd = MonthEnd::Clamp);

// Days go to the day engine, everything else to the period engine.
CalcResult runCalcEngine(TDate start, std::int32_t amount, PlusMinus direction, CalcUnit unit,
                         const CountCriteria& criteria, const HolidaySet& holidays,
                         MonthEnd monthEnd = MonthEnd::Clamp);
CalcResult runCalcEngine(TDate start, std::int32_t amount, PlusMinus direction, CalcUnit unit,
                         const CountCriteria& criteria, const DayEngineCounters& counters,
                         MonthEnd monthEnd = MonthEnd::Clamp);

// The day a months or years step lands on: `day` of `month` in `year` taken as the full number,
// lowered one day at a time, at most four times, until it exists (pendingCalc2 then set).
struct PeriodDay {
    int day = 0; // 0 when no existing day was reached
    bool calc2Pending = false;
};
PeriodDay lowerToExistingDay(int day, int month, std::int64_t year);

} // namespace quorvel
