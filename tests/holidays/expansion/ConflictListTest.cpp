#include "HolidayLoadSupport.h"
#include "holidays/expansion/HolidayCalendar.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using testing::load;
using testing::plainLoad;
using testing::recurringRow;
using testing::singleRow;

// Texts in byte order, also where dates and descriptions are prefixes of one another: "1-1"
// before "1-10" before "1-2" before "10-1", "A" before "A!" but after "A\x1f", bytes above 0x7F
// last; and two texts alike in every byte (rule code "x" shows each occurrence's own date as
// its base).
TEST(ConflictList, TextsSortByteWiseAcrossDatesAndWithinOne) {
    std::vector<HolidayRow> rows;
    const char* const descriptions[] = {"A",   "A!", "A\x1f", "B", "a", "\xC3\xA9t\xC3\xA9",
                                        "Dup", "Dup"};
    int base = 1800;
    for (const auto& [month, day] : {std::pair{1, 1}, {1, 10}, {1, 2}, {10, 1}, {2, 1}, {1, 19}}) {
        rows.push_back(singleRow(base++, month, day, "Held"));
        for (const char* description : descriptions)
            rows.push_back(recurringRow(base++, month, day, description, 2024, 2024,
                                        std::string(description) == "Dup" ? "x" : "1"));
    }
    for (HolidayRow& row : rows)
        if (row.fromYear == 0)
            row.year = 2024; // the holders mark the dates of 2024 themselves
    std::stable_sort(rows.begin(), rows.end(), [](const HolidayRow& a, const HolidayRow& b) {
        return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
    });

    HolidayCalendar calendar;
    load(calendar, rows);
    const std::vector<std::string> expected = plainLoad(rows).dropped;
    const ConflictList& conflicts = calendar.conflicts();
    ASSERT_EQ(conflicts.count(), expected.size());
    EXPECT_EQ(std::vector<std::string>(conflicts.begin(), conflicts.end()), expected);
    // Asked for out of order, as a list view jumping about asks.
    for (std::size_t i = expected.size(); i-- > 0;)
        ASSERT_EQ(conflicts.text(i), expected[i]) << i;
    EXPECT_EQ(conflicts.text(expected.size()), "");
}

// 300 definitions of 25 December over every year: each year's date is kept by the first and
// lost by 299, and the list says so exactly, in order, without holding 670,000 texts.
TEST(ConflictList, CountsEveryDroppedOccurrenceOfManyDefinitionsOnOneRule) {
    std::vector<HolidayRow> rows;
    for (int year = 1800; year < 2100; ++year)
        rows.push_back(recurringRow(year, 12, 25, "Xmas", 1752, 3999, "1"));
    HolidayCalendar calendar;
    load(calendar, rows);

    const ConflictList& conflicts = calendar.conflicts();
    ASSERT_EQ(conflicts.count(), 299u * 2248u); // 25 December 1752 .. 3999
    const auto text = [](int year, int loserBase) {
        return std::to_string(year) + "-12-25 already defined as Xmas by base date 1800-12-25 - " +
               "Xmas defined by base date " + std::to_string(loserBase) + "-12-25 ignored";
    };
    EXPECT_EQ(conflicts.text(0), text(1752, 1801));
    EXPECT_EQ(conflicts.text(298), text(1752, 2099));
    EXPECT_EQ(conflicts.text(299), text(1753, 1801));
    EXPECT_EQ(conflicts.text(299 * 248 + 5), text(2000, 1806));
    EXPECT_EQ(conflicts.text(conflicts.count() - 1), text(3999, 2099));
}

} // namespace
} // namespace quorvel
