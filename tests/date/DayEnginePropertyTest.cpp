#include "ReferenceWalk.h"
#include "date/CalcEngine.h"
#include "date/CountableDays.h"
#include "date/DayCounter.h"
#include "date/MarkedDaySet.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace quorvel {
namespace {

constexpr std::int64_t Earliest = EarliestDate.julian();
constexpr std::int64_t Latest = LatestDate.julian();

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

TDate dayAt(std::int64_t julian) {
    return TDate(static_cast<std::uint32_t>(std::clamp(julian, Earliest, Latest)));
}

// Starts are often close to either end of the range so that 423 and 424 come up.
TDate randomStart(Random& random) {
    switch (random.between(0, 3)) {
    case 0:
        return dayAt(Earliest + random.between(0, 400));
    case 1:
        return dayAt(Latest - random.between(0, 400));
    default:
        return dayAt(random.between(Earliest, Latest));
    }
}

CountCriteria randomCriteria(Random& random) {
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
MarkedDaySet randomHolidays(Random& random, TDate around) {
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
std::int32_t randomAmount(Random& random) {
    if (random.chance(4))
        return static_cast<std::int32_t>(random.between(100000, 820808));
    if (random.chance(30))
        return static_cast<std::int32_t>(random.between(1, 8));
    return static_cast<std::int32_t>(random.between(1, 3000));
}

TEST(DayEngineProperty, MatchesTheWalkAndCountsBack) {
    Random random(20000101);
    int checkedInRange = 0;
    int checkedOutOfRange = 0;
    for (int i = 0; i < 3000; ++i) {
        const TDate start = randomStart(random);
        const CountCriteria c = randomCriteria(random);
        const MarkedDaySet holidays = randomHolidays(random, start);
        const std::int32_t amount = randomAmount(random);
        const Direction direction = random.chance(50) ? Direction::Plus : Direction::Minus;
        const int d = static_cast<int>(direction);
        SCOPED_TRACE(::testing::Message()
                     << "case " << i << ": start " << start.julian() << " amount " << amount
                     << " d " << d << " days " << int(c.weekdayMask()) << " hol " << c.hol
                     << " early " << c.early << " late " << c.late << " skip " << c.skipCode()
                     << " holidays " << holidays.size());

        const CalcResult result = dayEngine(start, amount, direction, c, holidays);
        const auto walked = reference::walkDays(start, amount, d, c, holidays);
        ASSERT_EQ(result.outcome, walked.outcome);
        if (result.ok()) {
            ASSERT_EQ(result.date.julian(), walked.day);
            ++checkedInRange;
        } else {
            ++checkedOutOfRange;
        }

        // Before any skip, the days counted back from the result are the amount asked for.
        CountCriteria noSkip = c;
        noSkip.setSkipCode(0);
        const CalcResult unskipped = dayEngine(start, amount, direction, noSkip, holidays);
        if (!unskipped.ok())
            continue;
        const TDate r = unskipped.date;
        ASSERT_EQ(countableDays(start, r, c, holidays), amount);
        ASSERT_TRUE(c.includes(r.weekdayNumber()));
        if (c.hol == 0) {
            ASSERT_FALSE(holidays.isMarked(r));
        }
    }
    // The generator must actually exercise both kinds of outcome.
    EXPECT_GT(checkedInRange, 1000);
    EXPECT_GT(checkedOutOfRange, 100);
}

TEST(DayEngineProperty, CountableDaysMatchTheLiteralCount) {
    Random random(17520914);
    for (int i = 0; i < 3000; ++i) {
        const TDate a = randomStart(random);
        const std::int64_t span =
            random.chance(10) ? random.between(0, 820807) : random.between(0, 60);
        const TDate b = dayAt(a.julian() + (random.chance(50) ? span : -span));
        const CountCriteria c = randomCriteria(random);
        const MarkedDaySet holidays = randomHolidays(random, a);
        ASSERT_EQ(countableDays(a, b, c, holidays), reference::countDays(a, b, c, holidays))
            << a.julian() << ".." << b.julian() << " days " << int(c.weekdayMask()) << " hol "
            << c.hol << " early " << c.early << " late " << c.late;
    }
}

// Copied marked days count as the set itself does, also over spans and holidays outside the
// supported range (the invalid date, the first years, year 9999, the last day number).
TEST(DayEngineProperty, CopiedHolidaysCountAsTheSetDoes) {
    Random random(39991231);
    constexpr std::int64_t LastDayOf9999 = TDate(31, 12, 9999).julian();
    for (int round = 0; round < 200; ++round) {
        const CountCriteria c = randomCriteria(random);
        MarkedDaySet holidays = randomHolidays(random, randomStart(random));
        if (random.chance(30))
            holidays.insert(TDate(static_cast<std::uint32_t>(random.between(1, 7))));
        if (random.chance(30))
            holidays.insert(
                TDate(static_cast<std::uint32_t>(LastDayOf9999 - random.between(0, 6))));
        const CountableDays asked(c, holidays, CountableDays::MarkedDays::Asked);
        const CountableDays copied(c, holidays, CountableDays::MarkedDays::Copied);
        const auto day = [&]() -> TDate {
            switch (random.between(0, 9)) {
            case 0:
                return TDate();
            case 1:
                return TDate(static_cast<std::uint32_t>(random.between(1, 20000)));
            case 2:
                return TDate(0xFFFFFFFFu - static_cast<std::uint32_t>(random.between(0, 20000)));
            default:
                return randomStart(random);
            }
        };
        for (int i = 0; i < 200; ++i) {
            const TDate a = day();
            const TDate b = random.chance(50) ? day() : dayAt(a.julian() + random.between(-60, 60));
            ASSERT_EQ(copied.between(a, b), asked.between(a, b))
                << a.julian() << ".." << b.julian() << " days " << int(c.weekdayMask()) << " hol "
                << c.hol << " early " << c.early << " late " << c.late;
        }
    }
}

// The searches under the engine, against brute force on small spans with dense holidays.
TEST(DayEngineProperty, NthGoodDaySearches) {
    Random random(4000);
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t from = random.between(Earliest + 200, Latest - 200);
        const auto mask = static_cast<std::uint8_t>(random.between(1, 127));
        std::vector<TDate> days;
        for (std::int64_t day = from - 150; day <= from + 150; ++day)
            if (random.chance(45))
                days.push_back(dayAt(day));
        const MarkedDaySet holidays(days);
        const DayCounter counter(mask, DayCounter::MarkedDays::Exclude, holidays);
        const std::int64_t k = random.between(1, 60);
        const std::int64_t bound = random.between(1, 150);

        std::optional<std::int64_t> after, before;
        std::int64_t seen = 0;
        for (std::int64_t day = from + 1; day <= from + bound && !after; ++day)
            if (counter.isGood(day) && ++seen == k)
                after = day;
        seen = 0;
        for (std::int64_t day = from - 1; day >= from - bound && !before; --day)
            if (counter.isGood(day) && ++seen == k)
                before = day;
        ASSERT_EQ(counter.nthGoodAfter(from, k, from + bound), after) << i;
        ASSERT_EQ(counter.nthGoodBefore(from, k, from - bound), before) << i;
    }
}

} // namespace
} // namespace quorvel
