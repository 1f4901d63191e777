#pragma once

#include "date/TDate.h"

#include <algorithm>

namespace quorvel {

// The years a holiday may be marked in are FirstSupportedYear..LastSupportedYear of TDate.h.

// Whole years first..last; empty when last < first.
struct YearRange {
    int first = 0;
    int last = -1;

    bool empty() const { return last < first; }
    bool contains(int year) const { return year >= first && year <= last; }
    YearRange within(YearRange other) const {
        return {std::max(first, other.first), std::min(last, other.last)};
    }
    friend bool operator==(YearRange, YearRange) = default;
};

// This year, as the clock tells it, through ten years on (no later than 3999).
YearRange defaultYears();

// Whether a change (an import, a set added) only tells what it would do.
enum class DryRun { No, Yes };

} // namespace quorvel
