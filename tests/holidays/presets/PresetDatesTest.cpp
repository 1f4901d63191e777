// The shipped sets, added to a real table and loaded, against the dates their governments
// publish.

#include "HolidayLoadSupport.h"
#include "TableTestSupport.h"
#include "holidays/presets/PresetAdding.h"
#include "holidays/presets/PresetLibrary.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Every date the set marks when added for `first`..`thru`, with its description.
std::vector<std::string> markedBy(const std::string& name, int first, int thru) {
    const PresetParse parse = PresetLibrary({QUORVEL_PRESETS_SOURCE}).load(name);
    EXPECT_TRUE(parse.preset) << parse.problem;
    if (!parse.preset)
        return {};
    testing::TableDir t;
    const auto store = testing::openStore(t);
    HolidayCalendar calendar;
    const PresetResult result =
        addPreset(*store, calendar, *parse.preset, {first, thru}, DryRun::No);
    EXPECT_EQ(result.outcome, PresetResult::Outcome::Added) << result.problem;
    EXPECT_EQ(result.conflicts.size(), 0u);
    std::vector<std::string> marked;
    for (const Day& day : calendar.days())
        marked.push_back(testing::isoDate(day.year, day.month, day.day) + " " +
                         std::string(day.descriptionText()));
    return marked;
}

// U.S. Office of Personnel Management, "Federal Holidays" (opm.gov, Policy, Data, Oversight:
// Pay & Leave), the list for each year 2020..2025. OPM lists New Year's Day 2022 under 2021's
// Friday 31 December.
TEST(PresetDates, UsFederal2020To2025AsOpmListsThem) {
    // clang-format off
    const std::vector<std::string> opm{
        "2020-01-01 New Year's Day", "2020-01-20 Birthday of Martin Luther King, Jr.",
        "2020-02-17 Washington's Birthday", "2020-05-25 Memorial Day",
        "2020-07-03 Independence Day", "2020-09-07 Labor Day", "2020-10-12 Columbus Day",
        "2020-11-11 Veterans Day", "2020-11-26 Thanksgiving Day", "2020-12-25 Christmas Day",

        "2021-01-01 New Year's Day", "2021-01-18 Birthday of Martin Luther King, Jr.",
        "2021-02-15 Washington's Birthday", "2021-05-31 Memorial Day",
        "2021-06-18 Juneteenth National Independence Day", "2021-07-05 Independence Day",
        "2021-09-06 Labor Day", "2021-10-11 Columbus Day", "2021-11-11 Veterans Day",
        "2021-11-25 Thanksgiving Day", "2021-12-24 Christmas Day", "2021-12-31 New Year's Day",

        "2022-01-17 Birthday of Martin Luther King, Jr.", "2022-02-21 Washington's Birthday",
        "2022-05-30 Memorial Day", "2022-06-20 Juneteenth National Independence Day",
        "2022-07-04 Independence Day", "2022-09-05 Labor Day", "2022-10-10 Columbus Day",
        "2022-11-11 Veterans Day", "2022-11-24 Thanksgiving Day", "2022-12-26 Christmas Day",

        "2023-01-02 New Year's Day", "2023-01-16 Birthday of Martin Luther King, Jr.",
        "2023-02-20 Washington's Birthday", "2023-05-29 Memorial Day",
        "2023-06-19 Juneteenth National Independence Day", "2023-07-04 Independence Day",
        "2023-09-04 Labor Day", "2023-10-09 Columbus Day", "2023-11-10 Veterans Day",
        "2023-11-23 Thanksgiving Day", "2023-12-25 Christmas Day",

        "2024-01-01 New Year's Day", "2024-01-15 Birthday of Martin Luther King, Jr.",
        "2024-02-19 Washington's Birthday", "2024-05-27 Memorial Day",
        "2024-06-19 Juneteenth National Independence Day", "2024-07-04 Independence Day",
        "2024-09-02 Labor Day", "2024-10-14 Columbus Day", "2024-11-11 Veterans Day",
        "2024-11-28 Thanksgiving Day", "2024-12-25 Christmas Day",

        "2025-01-01 New Year's Day", "2025-01-20 Birthday of Martin Luther King, Jr.",
        "2025-02-17 Washington's Birthday", "2025-05-26 Memorial Day",
        "2025-06-19 Juneteenth National Independence Day", "2025-07-04 Independence Day",
        "2025-09-01 Labor Day", "2025-10-13 Columbus Day", "2025-11-11 Veterans Day",
        "2025-11-27 Thanksgiving Day", "2025-12-25 Christmas Day",
    };
    // clang-format on
    EXPECT_EQ(markedBy("us-federal", 2020, 2025), opm);
}

// Where the rules changed, the days the statutes give: Washington's Birthday, Memorial Day and
// Veterans Day move to Mondays and Columbus Day begins in 1971 (Pub. L. 90-363); Veterans Day
// returns to 11 November in 1978 (Pub. L. 94-97); a Saturday holiday moves to the Friday from
// 1960 (Pub. L. 86-362), a Sunday one to the Monday from 1952 (Executive Order 10358).
TEST(PresetDates, UsFederalAcrossTheChangesOfItsRules) {
    // clang-format off
    EXPECT_EQ(markedBy("us-federal", 1955, 1955), (std::vector<std::string>{
        "1955-01-01 New Year's Day",   // a Saturday, not yet moved
        "1955-02-22 Washington's Birthday", "1955-05-30 Memorial Day",
        "1955-07-04 Independence Day", "1955-09-05 Labor Day", "1955-11-11 Veterans Day",
        "1955-11-24 Thanksgiving Day",
        "1955-12-26 Christmas Day",    // 25 December 1955 was a Sunday
    }));
    EXPECT_EQ(markedBy("us-federal", 1970, 1971), (std::vector<std::string>{
        "1970-01-01 New Year's Day", "1970-02-23 Washington's Birthday",
        "1970-05-29 Memorial Day", "1970-07-03 Independence Day", "1970-09-07 Labor Day",
        "1970-11-11 Veterans Day", "1970-11-26 Thanksgiving Day", "1970-12-25 Christmas Day",
        "1971-01-01 New Year's Day", "1971-02-15 Washington's Birthday",
        "1971-05-31 Memorial Day", "1971-07-05 Independence Day", "1971-09-06 Labor Day",
        "1971-10-11 Columbus Day", "1971-10-25 Veterans Day", "1971-11-25 Thanksgiving Day",
        "1971-12-24 Christmas Day",
        "1971-12-31 New Year's Day",   // 1 January 1972, a Saturday: inside the years asked
    }));
    EXPECT_EQ(markedBy("us-federal", 1977, 1978), (std::vector<std::string>{
        // 1 January 1977, a Saturday, was observed on 31 December 1976: outside the years asked.
        "1977-02-21 Washington's Birthday",
        "1977-05-30 Memorial Day", "1977-07-04 Independence Day", "1977-09-05 Labor Day",
        "1977-10-10 Columbus Day", "1977-10-24 Veterans Day", "1977-11-24 Thanksgiving Day",
        "1977-12-26 Christmas Day",
        "1978-01-02 New Year's Day", "1978-02-20 Washington's Birthday",
        "1978-05-29 Memorial Day", "1978-07-04 Independence Day", "1978-09-04 Labor Day",
        "1978-10-09 Columbus Day", "1978-11-10 Veterans Day", "1978-11-23 Thanksgiving Day",
        "1978-12-25 Christmas Day",
    }));
    // clang-format on
}

// Government of Canada, the designated paid holidays of the core public administration
// (canada.ca, Treasury Board of Canada Secretariat), 2018..2023: the statutes' holidays, one
// on a Saturday or Sunday observed on the next working day, Boxing Day after a moved Christmas
// Day on the day after it.
TEST(PresetDates, CanadaFederal2018To2023OnTheDaysThePublicServiceObservesThem) {
    // clang-format off
    const std::vector<std::string> canada{
        "2018-01-01 New Year's Day", "2018-03-30 Good Friday", "2018-04-02 Easter Monday",
        "2018-05-21 Victoria Day", "2018-07-02 Canada Day", "2018-09-03 Labour Day",
        "2018-10-08 Thanksgiving Day", "2018-11-12 Remembrance Day", "2018-12-25 Christmas Day",
        "2018-12-26 Boxing Day",

        "2019-01-01 New Year's Day", "2019-04-19 Good Friday", "2019-04-22 Easter Monday",
        "2019-05-20 Victoria Day", "2019-07-01 Canada Day", "2019-09-02 Labour Day",
        "2019-10-14 Thanksgiving Day", "2019-11-11 Remembrance Day", "2019-12-25 Christmas Day",
        "2019-12-26 Boxing Day",

        "2020-01-01 New Year's Day", "2020-04-10 Good Friday", "2020-04-13 Easter Monday",
        "2020-05-18 Victoria Day", "2020-07-01 Canada Day", "2020-09-07 Labour Day",
        "2020-10-12 Thanksgiving Day", "2020-11-11 Remembrance Day", "2020-12-25 Christmas Day",
        "2020-12-28 Boxing Day",

        "2021-01-01 New Year's Day", "2021-04-02 Good Friday", "2021-04-05 Easter Monday",
        "2021-05-24 Victoria Day", "2021-07-01 Canada Day", "2021-09-06 Labour Day",
        "2021-09-30 National Day for Truth & Reconciliation", "2021-10-11 Thanksgiving Day",
        "2021-11-11 Remembrance Day", "2021-12-27 Christmas Day", "2021-12-28 Boxing Day",

        "2022-01-03 New Year's Day", "2022-04-15 Good Friday", "2022-04-18 Easter Monday",
        "2022-05-23 Victoria Day", "2022-07-01 Canada Day", "2022-09-05 Labour Day",
        "2022-09-30 National Day for Truth & Reconciliation", "2022-10-10 Thanksgiving Day",
        "2022-11-11 Remembrance Day", "2022-12-26 Christmas Day", "2022-12-27 Boxing Day",

        "2023-01-02 New Year's Day", "2023-04-07 Good Friday", "2023-04-10 Easter Monday",
        "2023-05-22 Victoria Day", "2023-07-03 Canada Day", "2023-09-04 Labour Day",
        "2023-10-02 National Day for Truth & Reconciliation", "2023-10-09 Thanksgiving Day",
        "2023-11-13 Remembrance Day", "2023-12-25 Christmas Day", "2023-12-26 Boxing Day",
    };
    // clang-format on
    EXPECT_EQ(markedBy("canada-federal", 2018, 2023), canada);
    // Before the public service's agreements, the statute's day (Canada Day's own Monday).
    const std::vector<std::string> y1961 = markedBy("canada-federal", 1961, 1961);
    EXPECT_NE(std::find(y1961.begin(), y1961.end(), "1961-11-11 Remembrance Day"), y1961.end());
    EXPECT_NE(std::find(y1961.begin(), y1961.end(), "1961-07-01 Canada Day"), y1961.end());
}

// The years asked are the calendar years of the marked dates (us-federal observes New Year's
// Day 2028, a Saturday, on Friday 31 December 2027).
TEST(PresetDates, YearsAskedAreTheCalendarYearsOfTheMarkedDates) {
    const std::vector<std::string> y2025to2027 = markedBy("us-federal", 2025, 2027);
    EXPECT_EQ(y2025to2027.back(), "2027-12-31 New Year's Day");
    EXPECT_EQ(y2025to2027.front(), "2025-01-01 New Year's Day");
    const std::vector<std::string> y2022 = markedBy("us-federal", 2022, 2022);
    EXPECT_EQ(y2022.front(), "2022-01-17 Birthday of Martin Luther King, Jr.");
    EXPECT_EQ(y2022.size(), 10u); // no New Year's Day falls in 2022
}

} // namespace
} // namespace quorvel
