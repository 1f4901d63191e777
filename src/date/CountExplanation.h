#pragma once

#include "date/CalcEngine.h"
#include "date/CountCriteria.h"
#include "date/HolidaySet.h"
#include "date/TDate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

// Why a day of a span does not count: the first of these that applies, in this order.
enum class LeftOutReason {
    WeekdayNotCounted, // its weekday flag is 0
    StartNotCounted,   // the start date, and that end of the range does not count
    EndNotCounted,     // the end date likewise
    Holiday,           // a marked holiday, and holidays do not count
    // Stepped over by the skip rule, from the day an addition reached to its answer: the day
    // the count ended on and the weekend days and holidays after it.
    SkippedWeekend,
    SkippedHoliday,
};

constexpr bool isSkipped(LeftOutReason reason) {
    return reason == LeftOutReason::SkippedWeekend || reason == LeftOutReason::SkippedHoliday;
}

struct LeftOutDay {
    TDate date;
    LeftOutReason reason;
};

// Why a count over a span is what it is. Every day of [first, last] either counts or is left
// out for exactly one reason, so counted plus the reasons' totals is the span's length.
struct CountExplanation {
    static constexpr std::size_t ListedDays = 50;

    TDate first; // the span, first <= last
    TDate last;
    std::int64_t counted = 0;
    std::int64_t weekdayNotCounted = 0;
    std::int64_t startNotCounted = 0;     // 0 or 1
    std::int64_t endNotCounted = 0;       // 0 or 1
    std::int64_t skipped = 0;             // days stepped over by the skip rule
    std::vector<TDate> holidays;          // every holiday left out, ascending, skipped ones not
    std::vector<LeftOutDay> firstLeftOut; // the first `listed` days left out, ascending

    std::int64_t spanDays() const { return last - first + 1; }
    std::int64_t leftOut() const {
        return weekdayNotCounted + startNotCounted + endNotCounted +
               static_cast<std::int64_t>(holidays.size()) + skipped;
    }
};

// The count between two dates (either order): the earlier is the start date.
CountExplanation explainCount(TDate a, TDate b, const CountCriteria& criteria,
                              const HolidaySet& holidays,
                              std::size_t listed = CountExplanation::ListedDays);

// A calculation by days: the span runs from `start` to the answer. When the skip rule moved an
// addition on, the days it stepped over (the day the count reached up to the day before the
// answer) are skipped, and the answer is the span's end date. None when the day engine gives
// no answer.
std::optional<CountExplanation> explainDayCalc(TDate start, std::int32_t amount,
                                               Direction direction, const CountCriteria& criteria,
                                               const HolidaySet& holidays,
                                               std::size_t listed = CountExplanation::ListedDays);

} // namespace quorvel
