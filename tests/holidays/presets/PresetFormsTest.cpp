// The set file's rules counted from Easter or from a day, its substitute days and moves, and a
// set taking in another: how they read and what they mark once added and loaded.
#include "HolidayLoadSupport.h"
#include "TableTestSupport.h"
#include "TempDir.h"
#include "holidays/presets/PresetAdding.h"
#include "holidays/presets/PresetFile.h"
#include "holidays/presets/PresetLibrary.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using Dates = std::vector<std::string>;

// The dates `text` marks once added for `years`.
Dates markedBy(const HolidayPreset& preset, YearRange years) {
    testing::TableDir t;
    const auto store = testing::openStore(t);
    HolidayCalendar calendar;
    const PresetResult result = addPreset(*store, calendar, preset, years, DryRun::No);
    EXPECT_EQ(result.outcome, PresetResult::Outcome::Added) << result.problem;
    return testing::markedDates(calendar);
}

Dates markedBy(const std::string& text, YearRange years) {
    const PresetParse parse = parsePreset("x", text);
    EXPECT_TRUE(parse.preset) << parse.problem;
    return parse.preset ? markedBy(*parse.preset, years) : Dates{};
}

TEST(PresetForms, EachNewFormMarksItsDays) {
    struct Case {
        const char* line;
        Dates marked; // in 2024 and 2025
    };
    // clang-format off
    const Case cases[] = {
        {"2024- easter +39 = Ascension Day",                         {"2024-05-09", "2025-05-29"}},
        {"2024- easter -47 = Shrove Tuesday",                        {"2024-02-13", "2025-03-04"}},
        {"2024- weekday saturday on-or-after 06-20 = Midsummer Day", {"2024-06-22", "2025-06-21"}},
        {"2024- weekday wednesday on-or-before 11-22 = Prayer Day",  {"2024-11-20", "2025-11-19"}},
        {"2024- date 12-26 substitute = Boxing Day",                 {"2024-12-26", "2025-12-26"}},
        {"2024- date 11-30 substitute = St Andrew's Day",            {"2024-12-02", "2025-12-01"}},
        {"2024- weekday first sunday june substitute = Sunday off",  {"2024-06-03", "2025-06-02"}},
        {"2024- date 04-27 sunday-saturday = King's Day",            {"2024-04-27", "2025-04-26"}},
        {"2024- date 02-06 weekend-monday = Waitangi Day",           {"2024-02-06", "2025-02-06"}},
        {"2024- date 04-26 weekend-monday = Saturday",               {"2024-04-26", "2025-04-28"}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(markedBy(c.line, {2024, 2025}), c.marked) << c.line;
}

TEST(PresetForms, FaultsOfTheNewFormsAreRefusedWithTheirLine) {
    // clang-format off
    const struct { const char* line; const char* problem; } faults[] = {
        {"2000- easter +251 = Far",                          "days from Easter are"},
        {"2000- easter +x = Bad",                            "days from Easter are"},
        {"2000- weekday friday on-or-after 06-31 = Bad",     "no month has the day '06-31'"},
        {"2000- weekday fri on-or-after 06-19 = Bad",        "unknown weekday 'fri'"},
        {"2000- date 12-25 observed substitute = Twice",     "'substitute' goes with"},
        {"2000- easter-monday substitute = Single",          "'substitute' goes with"},
        {"include nowhere",                                  "include 'nowhere': no set can be included"},
    };
    // clang-format on
    for (const auto& f : faults) {
        const PresetParse parse = parsePreset("x", std::string("2000- easter = Easter\n") + f.line);
        EXPECT_FALSE(parse.preset) << f.line;
        EXPECT_EQ(parse.problem.rfind("line 2: ", 0), 0u) << f.line << " -> " << parse.problem;
        EXPECT_NE(parse.problem.find(f.problem), std::string::npos)
            << f.line << " -> " << parse.problem;
    }
}

TEST(PresetForms, ASubdivisionTakesInItsCountryAndSaysWhereItApplies) {
    testing::TempDir dir;
    std::ofstream(dir.path() / "xx.holidays") << "title Country\ncountry Xland\n"
                                                 "2000- date 01-01 = New Year\n";
    std::ofstream(dir.path() / "xx-a.holidays") << "title A of Xland\ncountry Xland\n"
                                                   "subdivision Aprovince\ninclude xx\n"
                                                   "2000- date 01-06 = Epiphany\n";
    std::ofstream(dir.path() / "loop.holidays") << "include loop\n";
    const PresetLibrary library({dir.path()});
    const PresetParse a = library.load("xx-a");
    ASSERT_TRUE(a.preset) << a.problem;
    EXPECT_EQ(a.preset->country, "Xland");
    EXPECT_EQ(a.preset->subdivision, "Aprovince");
    ASSERT_EQ(a.preset->entries.size(), 2u);
    EXPECT_EQ(a.preset->entries[0].description, "New Year");
    EXPECT_EQ(a.preset->years(), (YearRange{2000, 3999}));
    EXPECT_EQ(library.load("xx").preset->subdivision, "");
    EXPECT_NE(library.load("loop").problem.find("too deeply"), std::string::npos);
}

// A holiday whose first base date another holiday of the set marks is based on a later year,
// so that the table takes it: Ascension Day 2008 fell on Labour Day.
TEST(PresetForms, ADefinitionIsBasedOnAYearNoOtherHolidayOfTheSetHolds) {
    const PresetParse parse = parsePreset("x", "2008- date 05-01 = Labour Day\n"
                                               "2008- easter +39 = Ascension Day\n");
    ASSERT_TRUE(parse.preset);
    const Dates marked = markedBy(*parse.preset, {2008, 2009});
    EXPECT_EQ(marked, (Dates{"2008-05-01", "2009-05-01", "2009-05-21"}));
}

PresetParse shipped(const std::string& name) {
    return PresetLibrary({QUORVEL_PRESETS_SOURCE}).load(name);
}

// Bavarian State Ministry of the Interior, "Gesetzliche Feiertage in Bayern", 2027: Assumption
// Day in the communities with a mainly Catholic population, Munich among them.
TEST(PresetDates, Bavaria2027AsTheStateListsIt) {
    const PresetParse bavaria = shipped("de-by");
    ASSERT_TRUE(bavaria.preset) << bavaria.problem;
    EXPECT_EQ(markedBy(*bavaria.preset, {2027, 2027}),
              (Dates{"2027-01-01", "2027-01-06", "2027-03-26", "2027-03-29", "2027-05-01",
                     "2027-05-06", "2027-05-17", "2027-05-27", "2027-08-15", "2027-10-03",
                     "2027-11-01", "2027-12-25", "2027-12-26"}));
}

// gov.uk/bank-holidays, England and Wales, 2021 and 2022: the substitute days of Christmas and
// Boxing Day, the spring bank holiday moved and the two days of 2022.
TEST(PresetDates, EnglandAndWales2021To2022AsGovUkListsThem) {
    const PresetParse england = shipped("gb-eaw");
    ASSERT_TRUE(england.preset) << england.problem;
    EXPECT_EQ(markedBy(*england.preset, {2021, 2022}),
              (Dates{"2021-01-01", "2021-04-02", "2021-04-05", "2021-05-03", "2021-05-31",
                     "2021-08-30", "2021-12-27", "2021-12-28", "2022-01-03", "2022-04-15",
                     "2022-04-18", "2022-05-02", "2022-06-02", "2022-06-03", "2022-08-29",
                     "2022-09-19", "2022-12-26", "2022-12-27"}));
}

// New Zealand Government, "Public holidays and anniversary dates" (employment.govt.nz), 2022:
// New Year's Day and 2 January, Waitangi Day and Christmas Day on the Mondays and Tuesdays
// after, Matariki and the Memorial Day.
TEST(PresetDates, NewZealand2022AsTheGovernmentListsIt) {
    const PresetParse zealand = shipped("nz");
    ASSERT_TRUE(zealand.preset) << zealand.problem;
    EXPECT_EQ(markedBy(*zealand.preset, {2022, 2022}),
              (Dates{"2022-01-03", "2022-01-04", "2022-02-07", "2022-04-15", "2022-04-18",
                     "2022-04-25", "2022-06-06", "2022-06-24", "2022-09-26", "2022-10-24",
                     "2022-12-26", "2022-12-27"}));
}

// Cabinet Office, "National holidays" (cao.go.jp), 2026: Constitution Memorial Day on a Sunday
// gives Wednesday 6 May, the first day after it that is no holiday; 22 September lies between
// two holidays.
TEST(PresetDates, Japan2026AsTheCabinetOfficeListsIt) {
    const PresetParse japan = shipped("jp");
    ASSERT_TRUE(japan.preset) << japan.problem;
    EXPECT_EQ(
        markedBy(*japan.preset, {2026, 2026}),
        (Dates{"2026-01-01", "2026-01-12", "2026-02-11", "2026-02-23", "2026-03-20", "2026-04-29",
               "2026-05-04", "2026-05-05", "2026-05-06", "2026-07-20", "2026-08-11", "2026-09-21",
               "2026-09-22", "2026-09-23", "2026-10-12", "2026-11-03", "2026-11-23"}));
}

} // namespace
} // namespace quorvel
