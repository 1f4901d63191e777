#include "Criteria.h"
#include "ReferenceWalk.h"
#include "date/ActualText.h"
#include "date/CountableDays.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::criteria;
using testing::marked;
using testing::ymd;

TEST(CountableDays, Examples) {
    struct Row {
        const char* name;
        TDate a, b;
        CountCriteria criteria;
        MarkedDaySet holidays;
        std::int64_t expected;
    };
    const TDate jan17 = ymd(2000, 1, 17);
    // clang-format off
    const Row rows[] = {
        {"default", ymd(2000, 1, 1), ymd(2000, 1, 11), criteria("1111111", 1, 0, 1), {}, 10},
        {"default, later date first", ymd(2000, 1, 11), ymd(2000, 1, 1), criteria("1111111", 1, 0, 1), {}, 10},
        {"both ends", ymd(2000, 1, 1), ymd(2000, 1, 11), criteria("1111111", 1, 1, 1), {}, 11},
        {"no end", ymd(2000, 1, 1), ymd(2000, 1, 11), criteria("1111111", 1, 0, 0), {}, 9},
        {"same day", ymd(2000, 1, 1), ymd(2000, 1, 1), criteria("1111111", 1, 0, 1), {}, 0},
        {"same day, both ends", ymd(2000, 1, 1), ymd(2000, 1, 1), criteria("1111111", 1, 1, 1), {}, 1},
        {"same day, no end", ymd(2000, 1, 1), ymd(2000, 1, 1), criteria("1111111", 1, 0, 0), {}, 0},
        {"adjacent, no end", ymd(2000, 1, 1), ymd(2000, 1, 2), criteria("1111111", 1, 0, 0), {}, 0},
        {"whole range, both ends", EarliestDate, LatestDate, criteria("1111111", 1, 1, 1), {}, 820808},
        {"Fri to Mon weekdays", ymd(2000, 1, 7), ymd(2000, 1, 10), criteria("1111100", 1, 0, 1), {}, 1},
        {"Fri to Mon weekdays, both ends", ymd(2000, 1, 7), ymd(2000, 1, 10), criteria("1111100", 1, 1, 1), {}, 2},
        {"Fri to Mon weekdays, no end", ymd(2000, 1, 7), ymd(2000, 1, 10), criteria("1111100", 1, 0, 0), {}, 0},
        {"January weekdays", ymd(2000, 1, 1), ymd(2000, 1, 31), criteria("1111100", 1, 1, 1), {}, 21},
        {"January weekdays less a holiday", ymd(2000, 1, 1), ymd(2000, 1, 31), criteria("1111100", 0, 1, 1), marked({jan17}), 20},
        {"holiday on the left-out earliest day", jan17, ymd(2000, 1, 21), criteria("1111100", 0, 0, 1), marked({jan17}), 4},
        {"holiday on the counted earliest day", jan17, ymd(2000, 1, 21), criteria("1111100", 0, 1, 1), marked({jan17}), 4},
        {"holiday on a left-out weekday", ymd(2000, 1, 1), ymd(2000, 1, 31), criteria("1111100", 0, 1, 1), marked({ymd(2000, 1, 15)}), 21},
        {"holidays count with hol 1", ymd(2000, 1, 1), ymd(2000, 1, 31), criteria("1111100", 1, 1, 1), marked({jan17}), 21},
        {"single holiday day, early only", jan17, jan17, criteria("1111111", 0, 1, 0), marked({jan17}), 0},
        {"single holiday day, both ends", jan17, jan17, criteria("1111111", 0, 1, 1), marked({jan17}), 0},
        {"no weekday at all", ymd(2000, 1, 1), ymd(2000, 12, 31), criteria("0000000", 1, 1, 1), {}, 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(countableDays(row.a, row.b, row.criteria, row.holidays), row.expected);
        EXPECT_EQ(reference::countDays(row.a, row.b, row.criteria, row.holidays), row.expected);
    }
}

TEST(ActualText, Texts) {
    struct Row {
        TDate a, b;
        int index;
        const char* expected;
    };
    const Row rows[] = {
        {ymd(2000, 1, 1), ymd(2000, 1, 11), 0, "10 Days"},
        {ymd(2000, 1, 11), ymd(2000, 1, 1), 1, "1 Wk, 3 Days"},
        {ymd(2000, 1, 1), ymd(2000, 1, 11), 2, "0 Mths, 1 Wk, 3 Days"},
        {ymd(2000, 1, 1), ymd(2000, 1, 11), 3, "0 Yrs, 0 Mths, 1 Wk, 3 Days"},
        {ymd(2000, 1, 1), ymd(2000, 1, 1), 0, "0 Days"},
        {ymd(2000, 1, 1), ymd(2000, 1, 2), 0, "1 Day"},
        {ymd(2000, 1, 1), ymd(2000, 1, 8), 1, "1 Wk, 0 Days"},
        {ymd(2000, 1, 1), ymd(2000, 1, 16), 1, "2 Wks, 1 Day"},
        {ymd(2001, 1, 31), ymd(2001, 3, 1), 2, "1 Mth, 0 Wks, 1 Day"},
        {ymd(2000, 1, 31), ymd(2000, 2, 29), 2, "0 Mths, 4 Wks, 1 Day"},
        {ymd(2000, 3, 15), ymd(2001, 3, 10), 3, "0 Yrs, 11 Mths, 3 Wks, 5 Days"},
        {ymd(2000, 3, 10), ymd(2001, 3, 10), 3, "1 Yr, 0 Mths, 0 Wks, 0 Days"},
        {ymd(2000, 12, 31), ymd(2001, 1, 1), 3, "0 Yrs, 0 Mths, 0 Wks, 1 Day"},
        {EarliestDate, LatestDate, 3, "2247 Yrs, 3 Mths, 2 Wks, 3 Days"},
        {EarliestDate, LatestDate, 2, "26967 Mths, 2 Wks, 3 Days"},
        {EarliestDate, LatestDate, 0, "820807 Days"},
        {ymd(2000, 1, 1), ymd(2000, 1, 11), 4, "Invalid ComboBox Selection"},
        {ymd(2000, 1, 1), ymd(2000, 1, 11), -1, "Invalid ComboBox Selection"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ActualText(row.a, row.b, row.index).view(), row.expected)
            << row.a.julian() << ".." << row.b.julian() << " index " << row.index;
}

} // namespace
} // namespace quorvel
