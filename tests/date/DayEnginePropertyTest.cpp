#include "RandomCases.h"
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

using namespace testing::random_cases;

TEST(DayEngineProperty, MatchesTheWalkAndCountsBack) {
    Random random(20000101);
    int checkedInRange = 0;
    int checkedOutOfRange = 0;
    for (int i = 0; i < 3000; ++i) {
        const TDate start = randomStart(random);
        const CountCriteria c = randomCriteria(random);
        const MarkedDaySet holidays = randomHolidays(random, start);
        const std::int32_t amount = randomAmount(random);
        const PlusMinus direction = random.chance(50) ? PlusMinus::Plus : PlusMinus::Minus;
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
        ASSERT_TRUE(c.includes(r.weekday()));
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
        const DayCounter copied(mask, DayCounter::MarkedDays::Exclude, holidays,
                                DayCounter::Lookup::Copied);
        for (const std::int64_t n : {k, std::int64_t{1}}) {
            ASSERT_EQ(copied.nthGoodAfter(from, n, from + bound),
                      counter.nthGoodAfter(from, n, from + bound))
                << i;
            ASSERT_EQ(copied.nthGoodBefore(from, n, from - bound),
                      counter.nthGoodBefore(from, n, from - bound))
                << i;
        }
    }
}

} // namespace
} // namespace quorvel
