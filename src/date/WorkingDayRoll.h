#pragma once

#include "date/CalcEngine.h"
#include "date/CountCriteria.h"
#include "date/HolidaySet.h"
#include "date/TDate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel {

// Where a deadline that is not a working day moves, after any calculation: the conventions
// of numpy's busday_offset `roll` and of the banks.
enum class RollConvention {
    Following,         // the first working day on or after it
    Preceding,         // the first working day on or before it
    ModifiedFollowing, // following, unless that leaves its month: then preceding
    ModifiedPreceding, // preceding, unless that leaves its month: then following
};

// "following", "preceding", "modified-following", "modified-preceding"; nothing else.
std::optional<RollConvention> rollFromWord(std::string_view word);
const char* rollWord(RollConvention convention);
// "Following", "Preceding", "Modified Following", "Modified Preceding": as the window shows it.
const char* rollTitle(RollConvention convention);

// A roll as a calculation asks for it: the convention, and the weekdays it may land on when
// they are not the counting criteria's (a deadline counted in calendar days and rolled onto
// business days). Marked holidays are working days when `hol` is 1, by default the criteria's.
struct RollRequest {
    RollConvention convention = RollConvention::Following;
    std::optional<std::array<std::int32_t, 7>> days; // Monday first, 1 a working weekday
    std::optional<std::int32_t> hol;                 // 1: a marked holiday is a working day

    bool usesCountingDays() const { return !days.has_value(); }
    // The criteria that say what a working day is for this roll: `counting`, with its
    // weekdays and holiday flag replaced where the roll has its own.
    CountCriteria workingDays(const CountCriteria& counting) const;
};

// A working day: its weekday counts and, when holidays do not count, it is no marked holiday.
bool isWorkingDay(TDate date, const CountCriteria& criteria, const HolidaySet& holidays);

struct RollResult {
    CalcResult::Outcome outcome = CalcResult::Outcome::Ok; // or one of the two range failures
    TDate date;                                            // the working day; valid only when ok()
    int messageId =
        0; // IdsAnswerBeforeEarliest or IdsAnswerAfterLatest when the roll would leave the range
    bool forward = true; // which way it went (for a modified convention, the one it took)

    bool ok() const { return outcome == CalcResult::Outcome::Ok; }
    bool moved(TDate from) const { return ok() && date != from; }
};

// Rolls `date` (inside the supported range) to a working day by `convention`. At least one
// weekday must be included, or no working day exists (the caller refuses that first).
RollResult rollToWorkingDay(TDate date, RollConvention convention, const CountCriteria& criteria,
                            const HolidaySet& holidays);

} // namespace quorvel
