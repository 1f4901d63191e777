#include "holidays/presets/PresetAdding.h"

#include "ForeignSql.h"
#include "HolidayLoadSupport.h"
#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"
#include "holidays/presets/PresetFile.h"
#include "holidays/presets/PresetRows.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::addRow;
using testing::describe;
using testing::holiday;
using testing::readAll;

HolidayPreset presetOf(const std::string& text) {
    PresetParse parse = parsePreset("test", text);
    EXPECT_TRUE(parse.preset) << parse.problem;
    return parse.preset.value_or(HolidayPreset{});
}

TEST(PresetRows, EachEntryIsWrittenAsMarkingWritesIt) {
    const HolidayPreset preset = presetOf("1971- weekday last monday may = Memorial Day\n"
                                          "1960- date 07-04 observed = Independence Day\n"
                                          "1868- easter-monday = Easter Monday\n"
                                          "2030- date 12-25 = Later\n");
    // clang-format off
    EXPECT_EQ(describe(presetRows(preset, {2021, 2023}).rows), (std::vector<std::string>{
        "1 2021-5-31 'Memorial Day' 2021..2023 '2' '1'",   // week 5: always the last
        "1 2021-7-4 'Independence Day' 2021..2023 '1' '1'",
        "1 2021-4-5 'Easter Monday' 0..0 '' ''",
        "1 2022-4-18 'Easter Monday' 0..0 '' ''",
        "1 2023-4-10 'Easter Monday' 0..0 '' ''",
    }));
    EXPECT_EQ(describe(presetRows(preset, {2020, 2020}).rows), (std::vector<std::string>{
        "1 2020-5-25 'Memorial Day' 2020..2020 '2' '1'",   // week 4, and the last Monday
        "1 2020-7-4 'Independence Day' 2020..2020 '1' '1'",
        "1 2020-4-13 'Easter Monday' 0..0 '' ''",
    }));
    // The first year asked that has the day, and a rule's own first year.
    const HolidayPreset later = presetOf("1900-2023 date 02-29 = Leap Day\n"
                                         "1953- victoria-day = Victoria Day\n");
    EXPECT_EQ(describe(presetRows(later, {1901, 1960}).rows), (std::vector<std::string>{
        "1 1904-2-29 'Leap Day' 1904..1960 '1' ''",
        "1 1953-5-18 'Victoria Day' 1953..1960 '5' ''",
    }));
    EXPECT_EQ(presetRows(later, {2024, 2027}).rows.size(), 1u); // 1900-2023: no 29 February
    // clang-format on
}

TEST(PresetRows, ADefinitionMarkingRefusesStopsTheWholeSet) {
    HolidayPreset preset = presetOf("2000- easter = Easter\n1953- victoria-day = Victoria Day\n");
    preset.entries[1].years.first = 1900; // past the file's checks
    const PresetRows rows = presetRows(preset, {1900, 2000});
    EXPECT_TRUE(rows.rows.empty());
    EXPECT_EQ(rows.problem, "line 2: Earliest year for marking recurring Victoria Day is 1953");
}

struct AddingPreset : ::testing::Test {
    testing::ScriptedMessageBox boxes;
    testing::TableDir t;
    std::unique_ptr<HolidayStore> store = testing::openStore(t);
    HolidayStore& db = *store;
    HolidayCalendar calendar;
    const HolidayPreset preset = presetOf("1960- date 07-04 observed = Independence Day\n"
                                          "1960- date 12-25 observed = Christmas Day\n"
                                          "1868- easter-monday = Easter Monday\n");
    const YearRange years{2024, 2026};
};

TEST_F(AddingPreset, WhatIsStoredOrMarkedStaysAndConflictsAreFound) {
    // 4 July is marked every year, so the set's definition based on 4 July 2024 is left out;
    // so is its Easter Monday 2025, a marked date; Christmas 2024 is not marked and goes in,
    // and its 2025 occurrence meets the single Xmas.
    ASSERT_EQ(addRow(db, holiday(2000, 7, 4, "Fourth", 2000, 2030, "1")),
              HolidayStore::Insert::Stored);
    ASSERT_EQ(addRow(db, holiday(2025, 4, 21, "Day off")), HolidayStore::Insert::Stored);
    ASSERT_EQ(addRow(db, holiday(2025, 12, 25, "Xmas")), HolidayStore::Insert::Stored);

    const PresetResult result = addPreset(db, calendar, preset, years, DryRun::No);
    ASSERT_EQ(result.outcome, PresetResult::Outcome::Added);
    EXPECT_EQ(describe(result.alreadyDefined),
              (std::vector<std::string>{"1 2024-7-4 'Independence Day' 2024..2026 '1' '1'",
                                        "1 2025-4-21 'Easter Monday' 0..0 '' ''"}));
    EXPECT_EQ(describe(result.added), (std::vector<std::string>{
                                          "1 2024-12-25 'Christmas Day' 2024..2026 '1' '1'",
                                          "1 2024-4-1 'Easter Monday' 0..0 '' ''",
                                          "1 2026-4-6 'Easter Monday' 0..0 '' ''",
                                      }));
    EXPECT_EQ(readAll(db).size(), 6u);
    EXPECT_EQ(calendar.HolidayDescription(2026, 7, 4), "Fourth");
    EXPECT_EQ(calendar.HolidayDescription(2025, 4, 21), "Day off");
    EXPECT_EQ(calendar.HolidayDescription(2026, 12, 25), "Christmas Day");
    EXPECT_TRUE(calendar.conflictsFound());
    ASSERT_EQ(result.conflicts.size(), 1u);
    EXPECT_EQ(result.conflicts[0], "2025-12-25 already defined as Christmas Day by base date "
                                   "2024-12-25 - Xmas defined by base date 2025-12-25 ignored");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(result.summary(), "test 2024-2026: 3 definitions added, 2 already defined, "
                                "1 conflicts");

    // A second time everything is defined already, and nothing changes.
    const PresetResult again = addPreset(db, calendar, preset, years, DryRun::No);
    EXPECT_EQ(again.outcome, PresetResult::Outcome::Added);
    EXPECT_TRUE(again.added.empty());
    EXPECT_EQ(again.alreadyDefined.size(), 5u);
    EXPECT_EQ(readAll(db).size(), 6u);
}

TEST_F(AddingPreset, ADryRunTellsWhatAddingWouldDoAndChangesNothing) {
    ASSERT_EQ(addRow(db, holiday(2025, 12, 25, "Xmas")), HolidayStore::Insert::Stored);
    ASSERT_FALSE(calendar.LoadHolidays(db));
    const auto tableBefore = readAll(db);

    const PresetResult dry = addPreset(db, calendar, preset, years, DryRun::Yes);
    EXPECT_EQ(readAll(db), tableBefore);
    EXPECT_EQ(testing::markedDates(calendar), (std::vector<std::string>{"2025-12-25"}));

    const PresetResult done = addPreset(db, calendar, preset, years, DryRun::No);
    EXPECT_EQ(dry.outcome, PresetResult::Outcome::Added);
    EXPECT_EQ(describe(dry.added), describe(done.added));
    EXPECT_EQ(describe(dry.alreadyDefined), describe(done.alreadyDefined));
    ASSERT_EQ(dry.conflicts.size(), 1u);
    ASSERT_EQ(done.conflicts.size(), 1u);
    EXPECT_EQ(dry.conflicts[0], done.conflicts[0]);

    const PresetResult preview = previewPreset(preset, years);
    EXPECT_EQ(preview.added.size(), 5u);
    EXPECT_EQ(preview.conflicts.size(), 0u);
}

TEST_F(AddingPreset, AFailureWritesNothingAndSaysWhy) {
    ASSERT_EQ(addRow(db, holiday(2000, 1, 1, "Kept")), HolidayStore::Insert::Stored);
    ASSERT_FALSE(calendar.LoadHolidays(db));
    // A unique index of someone else's on the description refuses the second Easter Monday.
    ASSERT_EQ(testing::runForeignSql(t.file("HOLIDAY.db"),
                                     "CREATE UNIQUE INDEX one_each ON HOLIDAY(DESCRIPTION)"),
              "");

    const PresetResult result = addPreset(db, calendar, preset, years, DryRun::No);
    EXPECT_EQ(result.outcome, PresetResult::Outcome::Failed);
    EXPECT_EQ(readAll(db), (std::vector<std::string>{describe(holiday(2000, 1, 1, "Kept"))}));
    EXPECT_EQ(testing::markedDates(calendar), (std::vector<std::string>{"2000-01-01"}));
    EXPECT_TRUE(result.error.has_value());
    EXPECT_TRUE(boxes.shown().empty()) << "the caller shows the error";
}

TEST_F(AddingPreset, AnUnknownSetIsRefusedByName) {
    const PresetResult result =
        addPreset(db, calendar, std::string("no-such-set"), years, DryRun::No);
    EXPECT_EQ(result.outcome, PresetResult::Outcome::Unavailable);
    EXPECT_EQ(result.summary(), "Nothing was added: no holiday set is called 'no-such-set'");
    EXPECT_TRUE(readAll(db).empty());
}

} // namespace
} // namespace quorvel
