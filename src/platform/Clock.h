#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel::clock {

// The one place that reads the system clock. QUORVEL_TODAY=YYYY-MM-DD moves "today" for
// demonstrations and automation; tests may also set it in-process.

struct LocalDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Today's local date: the in-process override, else QUORVEL_TODAY, else the system clock.
LocalDate today();

// Seconds since 1970-01-01 00:00 UTC on the system clock: when something was made (an
// exported calendar's time stamp). Not moved by QUORVEL_TODAY.
std::int64_t unixTime();

// Milliseconds on a steady clock with an arbitrary origin, like a tick count.
std::int64_t tickCount();

// The splash's minimum hold in milliseconds: QUORVEL_SPLASH_MS, default 5000.
inline constexpr std::int64_t DefaultSplashHoldMs = 5000;
// A longer hold is taken as this one day, so the hold's end stays a representable tick.
inline constexpr std::int64_t MaxSplashHoldMs = 24LL * 60 * 60 * 1000;
std::int64_t splashHoldMs();

// Replaces today for this process (tests); nothing restores the environment's value.
void setTodayOverride(std::optional<LocalDate> date);

// "YYYY-MM-DD" as numbers; nothing when the text has another shape. The caller checks the range.
std::optional<LocalDate> parseIsoDay(std::string_view text);

// Why QUORVEL_TODAY or QUORVEL_SPLASH_MS cannot be used, or empty when both are fine (or unset).
const char* environmentProblem();
// The same for QUORVEL_TODAY alone: the command line has no splash.
const char* todayProblem();

} // namespace quorvel::clock
