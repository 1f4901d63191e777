#pragma once

namespace quorvel::ical {

inline constexpr int FirstSupportedYear = 1752;
inline constexpr int LastSupportedYear = 3999;

// Whole years first..last, both inside 1752..3999.
struct YearRange {
    int first = 0;
    int last = 0;

    bool contains(int year) const { return year >= first && year <= last; }
};

// This year, as the clock tells it, through ten years on (no later than 3999).
YearRange defaultYears();

// Whether an import only tells what it would do.
enum class DryRun { No, Yes };

} // namespace quorvel::ical
