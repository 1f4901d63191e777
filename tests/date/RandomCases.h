#pragma once

// Random dates, criteria, holidays and amounts for the property tests of the date engines:
// starts often near either end of the range, holidays in runs around the start.

#include "date/CountCriteria.h"
#include "date/MarkedDaySet.h"
#include "date/TDate.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace quorvel::testing::random_cases {

inline constexpr std::int64_t Earliest = EarliestDate.julian();
inline constexpr std::int64_t Latest = LatestDate.julian();

class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}
    std::int64_t between(std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(m_engine);
    }
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::mt19937_64 m_engine;
};

inline TDate dayAt(std::int64_t julian) {
    return TDate(static_cast<std::uint32_t>(std::clamp(julian, Earliest, Latest)));
}

// Starts are often close to either end of the range so that 423 and 424 come up.
inline TDate randomStart(Random& random) {
    switch (random.between(0, 3)) {
    case 0:
        return dayAt(Earliest + random.between(0, 400));
    case 1:
        return dayAt(Latest - random.between(0, 400));
    default:
        return dayAt(random.between(Earliest, Latest));
    }
}

inline CountCriteria randomCriteria(Random& random) {
    CountCriteria c;
    do {
        for (auto& flag : c.days)
            flag = random.chance(55) ? 1 : 0;
    } while (std::count(c.days.begin(), c.days.end(), 1) == 0);
    c.hol = random.chance(40) ? 1 : 0;
    c.early = random.chance(50) ? 1 : 0;
    c.late = random.chance(50) ? 1 : 0;
    c.setSkipCode(random.between(0, 2));
    c.refresh();
    return c;
}

// Scattered holidays, some runs of consecutive ones, often right around the start.
inline MarkedDaySet randomHolidays(Random& random, TDate around) {
    std::vector<TDate> days;
    const int scattered = static_cast<int>(random.between(0, 300));
    days.reserve(static_cast<std::size_t>(scattered) + 240);
    for (int i = 0; i < scattered; ++i)
        days.push_back(dayAt(random.between(Earliest, Latest)));
    const int runs = static_cast<int>(random.between(0, 6));
    for (int r = 0; r < runs; ++r) {
        const std::int64_t from = around.julian() + random.between(-3000, 3000);
        const std::int64_t length = random.between(1, 40);
        for (std::int64_t d = from; d < from + length; ++d)
            if (d >= Earliest && d <= Latest)
                days.push_back(dayAt(d));
    }
    return MarkedDaySet(days);
}

// Mostly short calculations; some reach across most of the range.
inline std::int32_t randomAmount(Random& random) {
    if (random.chance(4))
        return static_cast<std::int32_t>(random.between(100000, 820808));
    if (random.chance(30))
        return static_cast<std::int32_t>(random.between(1, 8));
    return static_cast<std::int32_t>(random.between(1, 3000));
}

} // namespace quorvel::testing::random_cases
