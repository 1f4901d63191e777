#pragma once

// The calculation and the count done the slow, literal way: one day at a time, step by step as
// the rules read. The arithmetic engines are checked against these. Day numbers
// are signed so that a walk past either end of the calendar stays meaningful.

#include "date/CalcEngine.h"
#include "date/CountCriteria.h"
#include "date/HolidaySet.h"
#include "date/TDate.h"

#include <algorithm>
#include <cstdint>

namespace quorvel::reference {

inline bool isMarked(const HolidaySet& holidays, std::int64_t day) {
    return day >= 1 && day <= 0xFFFFFFFFll &&
           holidays.isMarked(TDate(static_cast<std::uint32_t>(day)));
}

// Weekday and holiday rule of a walk step (not the start-date rule).
inline bool admits(const CountCriteria& c, const HolidaySet& holidays, std::int64_t day) {
    return c.includes(TDate::weekdayOf(day)) && !(c.hol == 0 && isMarked(holidays, day));
}

struct WalkResult {
    CalcResult::Outcome outcome;
    std::int64_t day;   // the result (also when out of range: where the walk ended)
    std::int64_t steps; // days visited, to keep test time in check
};

// Precondition: amount >= 1 and at least one weekday included.
inline WalkResult walkDays(TDate start, std::int64_t amount, int d, const CountCriteria& c,
                           const HolidaySet& holidays) {
    const std::int64_t s = start.julian();
    std::int64_t x = s;
    std::int64_t steps = 0;
    if (c.allCount == 1) {
        x = s + d * amount;
        if (c.early == 1 && c.late == 1)
            x -= d;
        else if (c.early == 0 && c.late == 0)
            x += d;
    } else {
        std::int64_t remaining = amount;
        for (;;) {
            ++steps;
            bool counts = admits(c, holidays, x);
            if (x == s)
                counts = counts && (d > 0 ? c.early == 1 : c.late == 1);
            if (counts)
                --remaining;
            if (remaining == 0)
                break;
            x += d;
        }
        if (d > 0 && c.late == 0)
            x += 1;
        else if (d < 0 && c.early == 0)
            x -= 1;
        while (!admits(c, holidays, x)) {
            ++steps;
            x += d;
        }
    }
    const std::int64_t earliest = EarliestDate.julian();
    const std::int64_t latest = LatestDate.julian();
    if (x < earliest)
        return {CalcResult::Outcome::BeforeEarliest, x, steps};
    if (x > latest)
        return {CalcResult::Outcome::AfterLatest, x, steps};
    if (d > 0 && (c.skipSatSunHol == 1 || c.skipSunHol == 1)) {
        for (;;) {
            ++steps;
            const int weekday = isoNumber(TDate::weekdayOf(x));
            if ((c.skipSatSunHol == 1 && weekday >= 6) || (c.skipSunHol == 1 && weekday == 7))
                x += 8 - weekday;
            if (isMarked(holidays, x))
                x += 1;
            else
                break;
        }
        if (x > latest)
            return {CalcResult::Outcome::AfterLatest, x, steps};
    }
    return {CalcResult::Outcome::Ok, x, steps};
}

// Every date of [E, L] that counts, visited one by one.
inline std::int64_t countDays(TDate a, TDate b, const CountCriteria& c,
                              const HolidaySet& holidays) {
    const std::int64_t e = std::min(a, b).julian();
    const std::int64_t l = std::max(a, b).julian();
    std::int64_t count = 0;
    for (std::int64_t day = e; day <= l; ++day) {
        if (!c.includes(TDate::weekdayOf(day)))
            continue;
        if (c.hol == 0 && isMarked(holidays, day))
            continue;
        if ((day == e && c.early == 0) || (day == l && c.late == 0))
            continue;
        ++count;
    }
    return count;
}

} // namespace quorvel::reference
