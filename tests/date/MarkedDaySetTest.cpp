#include "date/MarkedDaySet.h"

#include "Criteria.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace quorvel {
namespace {

using testing::ymd;

// Brute force over the plain sorted list the set also keeps.
std::int64_t slowCount(const MarkedDaySet& set, TDate first, TDate last, std::uint8_t mask) {
    std::int64_t n = 0;
    for (std::uint32_t day : set.dayNumbers())
        if (day >= first.julian() && day <= last.julian() &&
            ((mask >> (isoNumber(TDate::weekdayOf(day)) - 1)) & 1u))
            ++n;
    return n;
}

TEST(MarkedDaySet, IndexAgreesWithTheSortedDays) {
    std::mt19937_64 random(56);
    for (int round = 0; round < 40; ++round) {
        // Dense clusters and lone far-away dates (years 100 and 9999).
        std::vector<TDate> dates;
        dates.reserve(303);
        const std::int64_t centre = std::uniform_int_distribution<std::int64_t>(
            EarliestDate.julian(), LatestDate.julian())(random);
        for (int i = 0; i < 300; ++i)
            dates.push_back(TDate(static_cast<std::uint32_t>(
                centre + std::uniform_int_distribution<std::int64_t>(-400, 400)(random))));
        if (round % 2 == 0)
            dates.push_back(ymd(100, 1, 1)); // years below 100 would read as 19xx
        if (round % 3 == 0)
            dates.push_back(ymd(9999, 12, 31));
        dates.push_back(TDate()); // invalid: dropped
        const MarkedDaySet set(dates);
        const auto& days = set.dayNumbers();
        ASSERT_TRUE(std::is_sorted(days.begin(), days.end()));
        ASSERT_EQ(std::adjacent_find(days.begin(), days.end()), days.end());

        for (std::int64_t d = centre - 450; d <= centre + 450; ++d) {
            const TDate date(static_cast<std::uint32_t>(d));
            ASSERT_EQ(set.isMarked(date), std::binary_search(days.begin(), days.end(), d)) << d;
        }
        for (int q = 0; q < 400; ++q) {
            const std::int64_t a =
                centre + std::uniform_int_distribution<std::int64_t>(-500, 500)(random);
            const std::int64_t b =
                q % 10 == 0 ? LatestDate.julian() + 5000
                            : a + std::uniform_int_distribution<std::int64_t>(-5, 300)(random);
            const auto mask = static_cast<std::uint8_t>(random() & 0xFF); // high bit ignored
            const TDate first(static_cast<std::uint32_t>(a)), last(static_cast<std::uint32_t>(b));
            ASSERT_EQ(set.countMarked(first, last, mask), slowCount(set, first, last, mask))
                << a << ".." << b << " mask " << int(mask);
            const auto next = std::lower_bound(days.begin(), days.end(), first.julian());
            ASSERT_EQ(set.nextMarked(first), next == days.end() ? TDate() : TDate(*next));
        }
        EXPECT_EQ(set.countMarked(TDate(1u), TDate(0xFFFFFFFFu), 0x7F),
                  static_cast<std::int64_t>(set.size()));
    }
}

TEST(MarkedDaySet, Changes) {
    MarkedDaySet set;
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.isMarked(ymd(2000, 1, 17)));
    EXPECT_EQ(set.countMarked(EarliestDate, LatestDate, 0x7F), 0);
    EXPECT_EQ(set.nextMarked(EarliestDate), TDate());

    EXPECT_TRUE(set.insert(ymd(2000, 1, 17)));
    EXPECT_FALSE(set.insert(ymd(2000, 1, 17)));
    EXPECT_FALSE(set.insert(TDate()));
    EXPECT_TRUE(set.insert(ymd(1999, 12, 31))); // before the first: the index moves its base
    EXPECT_TRUE(set.insert(ymd(2000, 3, 1)));
    EXPECT_TRUE(set.isMarked(ymd(1999, 12, 31)));
    EXPECT_EQ(set.countMarked(EarliestDate, LatestDate, 0x7F), 3);
    EXPECT_EQ(set.countMarked(EarliestDate, LatestDate, 1u << 0), 1); // the Monday, 17 Jan
    EXPECT_EQ(set.countMarked(ymd(2000, 1, 17), ymd(2000, 1, 17), 0x7F), 1);
    EXPECT_EQ(set.countMarked(ymd(2000, 1, 18), ymd(2000, 1, 16), 0x7F), 0);
    EXPECT_EQ(set.nextMarked(ymd(2000, 1, 18)), ymd(2000, 3, 1));

    EXPECT_TRUE(set.erase(ymd(2000, 1, 17)));
    EXPECT_FALSE(set.erase(ymd(2000, 1, 17)));
    EXPECT_FALSE(set.isMarked(ymd(2000, 1, 17)));
    EXPECT_EQ(set.countMarked(EarliestDate, LatestDate, 0x7F), 2);
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.isMarked(ymd(2000, 3, 1)));
}

} // namespace
} // namespace quorvel
