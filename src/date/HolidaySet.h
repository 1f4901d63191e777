#pragma once

#include "date/TDate.h"

#include <cstdint>

namespace quorvel {

// The marked-holiday set as the engines see it: each date at most once, ascending.
class HolidaySet {
public:
    virtual ~HolidaySet() = default;

    virtual bool isMarked(TDate d) const = 0;
    // The first marked date on or after `from`; the invalid date when there is none.
    virtual TDate nextMarked(TDate from) const = 0;
    // Marked dates D with first <= D <= last whose weekday bit (isoNumber - 1) is set.
    virtual std::int64_t countMarked(TDate first, TDate last, std::uint8_t weekdayMask) const = 0;
};

} // namespace quorvel
