#include "holidays/presets/PresetFile.h"

#include "TempDir.h"
#include "holidays/presets/PresetLibrary.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace quorvel {
namespace {

struct Shape {
    const char* line;
    PresetRule rule;
    int first, last, month, day, week, weekdayColumn;
    WeekendShift shift;
};

TEST(PresetFile, EachRuleFormReadsIntoItsFields) {
    constexpr auto None = WeekendShift::None;
    constexpr auto Observed = WeekendShift::SatToFriSunToMon;
    // clang-format off
    const Shape shapes[] = {
        {"1870-1951 date 01-01 = New Year's Day",           PresetRule::Date,               1870, 1951, 1, 1, 0, 0, None},
        {"1960- date 07-04 observed = Independence Day",    PresetRule::Date,               1960, 3999, 7, 4, 0, 0, Observed},
        {"1879- date 07-01 sunday-monday = Canada Day",     PresetRule::DateSundayToMonday, 1879, 3999, 7, 1, 0, 0, None},
        {"2021 date 02-29 = Leap",                          PresetRule::Date,               2021, 2021, 2, 29, 0, 0, None},
        {"1986- weekday third monday january = MLK",        PresetRule::Weekday,            1986, 3999, 1, 0, 3, 1, None},
        {"1971-  weekday  last monday may  =  Memorial Day", PresetRule::Weekday,           1971, 3999, 5, 0, 5, 1, None},
        {"1942- weekday fourth thursday november = T",      PresetRule::Weekday,            1942, 3999, 11, 0, 4, 4, None},
        {"1868- good-friday = Good Friday",                 PresetRule::GoodFriday,         1868, 3999, 0, 0, 0, 0, None},
        {"1868- easter = Easter",                           PresetRule::Easter,             1868, 3999, 0, 0, 0, 0, None},
        {"1868- easter-monday = Easter Monday",             PresetRule::EasterMonday,       1868, 3999, 0, 0, 0, 0, None},
        {"1953- victoria-day = Victoria Day\r",             PresetRule::VictoriaDay,        1953, 3999, 0, 0, 0, 0, None},
    };
    // clang-format on
    for (const Shape& s : shapes) {
        const PresetParse parse = parsePreset("x", std::string("# comment\n\n") + s.line);
        ASSERT_TRUE(parse.preset) << s.line << ": " << parse.problem;
        ASSERT_EQ(parse.preset->entries.size(), 1u) << s.line;
        const PresetEntry& e = parse.preset->entries[0];
        EXPECT_EQ(e.rule, s.rule) << s.line;
        EXPECT_EQ(e.years, (YearRange{s.first, s.last})) << s.line;
        EXPECT_EQ(e.month, s.month) << s.line;
        EXPECT_EQ(e.day, s.day) << s.line;
        EXPECT_EQ(e.week, s.week) << s.line;
        EXPECT_EQ(e.weekdayColumn, s.weekdayColumn) << s.line;
        EXPECT_EQ(e.shift, s.shift) << s.line;
        EXPECT_EQ(e.line, 3) << s.line;
    }
}

TEST(PresetFile, TheTitleAndTheOrderOfTheHolidaysAreKept) {
    const PresetParse parse = parsePreset("us", "title  Federal holidays\n"
                                                "1938-1970 date 11-11 = Veterans Day\n"
                                                "1894- weekday first monday september = Labor Day\n"
                                                "1978- date 11-11 observed = Veterans Day\n");
    ASSERT_TRUE(parse.preset) << parse.problem;
    EXPECT_EQ(parse.preset->name, "us");
    EXPECT_EQ(parse.preset->title, "Federal holidays");
    const auto holidays = parse.preset->holidays();
    ASSERT_EQ(holidays.size(), 2u);
    EXPECT_EQ(holidays[0].description, "Veterans Day");
    EXPECT_EQ(holidays[0].years, (YearRange{1938, 3999}));
    EXPECT_EQ(holidays[1].description, "Labor Day");
}

TEST(PresetFile, AFaultyLineIsRefusedWithItsNumber) {
    // clang-format off
    const struct { const char* line; const char* problem; } faults[] = {
        {"1751- date 01-01 = Too early",               "years are"},
        {"2000-1999 date 01-01 = Backwards",           "years are"},
        {"2000-4000 date 01-01 = Too late",            "years are"},
        {"20x0- date 01-01 = Not a year",              "years are"},
        {"= No years",                                 "years are"},
        {"2000- date 01-01",                           "'YEARS RULE = DESCRIPTION'"},
        {"2000- date 02-30 = No such day",             "no month has the day '02-30'"},
        {"2000- date 1-1 = Short",                     "a date rule is"},
        {"2000- date 01-01 friday = Move",             "unknown move 'friday'"},
        {"2000- weekday fifth monday may = Fifth",     "unknown week 'fifth'"},
        {"2000- weekday last Monday may = Case",       "unknown weekday 'Monday'"},
        {"2000- weekday last monday mai = Month",      "unknown month 'mai'"},
        {"2000- weekday last monday = Short",          "a weekday rule is"},
        {"2000- easter sunday = Extra",                "nothing may follow 'easter'"},
        {"2000- christmas = Unknown",                  "unknown rule 'christmas'"},
        {"2000- = No rule",                            "no rule"},
        {"1952- victoria-day = Victoria Day",          "Victoria Day is marked from 1953"},
        {"2000- easter =",                             "a description has 1 to 40"},
        {"2000- easter = 12345678901234567890123456789012345678901", "a description has 1 to 40"},
        {"2000- easter = Tab\there",                   "no control characters"},
    };
    // clang-format on
    for (const auto& f : faults) {
        const PresetParse parse = parsePreset("x", std::string("2000- easter = Easter\n") + f.line);
        EXPECT_FALSE(parse.preset) << f.line;
        EXPECT_EQ(parse.problem.rfind("line 2: ", 0), 0u) << f.line << " -> " << parse.problem;
        EXPECT_NE(parse.problem.find(f.problem), std::string::npos)
            << f.line << " -> " << parse.problem;
    }
    EXPECT_EQ(parsePreset("x", "# only a comment\ntitle Empty\n").problem, "no holiday is defined");
}

void write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(PresetLibrary, AnEarlierFolderHidesALaterOneAndOnlyPlainNamesAreSets) {
    testing::TempDir dir;
    const auto build = dir.path() / "bin" / "presets";
    const auto share = dir.path() / "share" / "quorvel" / "presets";
    write(build / "us-federal.holidays", "title Built\n2000- easter = Easter\n");
    write(share / "us-federal.holidays", "title Installed\n2000- easter = Easter\n");
    write(share / "canada-federal.holidays", "title Canada\n2000- easter = Easter\n");
    write(share / "Upper.holidays", "2000- easter = Easter\n");
    write(share / "notes.txt", "2000- easter = Easter\n");
    write(dir.path() / "outside.holidays", "2000- easter = Easter\n");
    std::filesystem::create_directories(share / "folder.holidays");
    const PresetLibrary library({build, share});

    EXPECT_EQ(library.names(), (std::vector<std::string>{"canada-federal", "us-federal"}));
    const PresetParse us = library.load("us-federal");
    ASSERT_TRUE(us.preset) << us.problem;
    EXPECT_EQ(us.preset->title, "Built");
    for (const char* name : {"../../outside", "Upper", "notes", "folder", "", "missing"}) {
        const PresetParse refused = library.load(name);
        EXPECT_FALSE(refused.preset) << name;
        EXPECT_EQ(refused.problem, std::string("no holiday set is called '") + name + "'") << name;
    }
}

TEST(PresetLibrary, AFaultyFileNamesItselfAndItsLine) {
    testing::TempDir dir;
    write(dir.path() / "bad.holidays", "title Bad\n\n2000- easter-sunday = Easter\n");
    const PresetParse parse = PresetLibrary({dir.path()}).load("bad");
    EXPECT_FALSE(parse.preset);
    EXPECT_EQ(parse.problem,
              (dir.path() / "bad.holidays").string() + ", line 3: unknown rule 'easter-sunday'");
}

TEST(PresetLibrary, TheShippedSetsRead) {
    const PresetLibrary library({QUORVEL_PRESETS_SOURCE});
    const std::vector<std::string> names = library.names();
    std::set<std::string> countries;
    for (const std::string& name : names) {
        const PresetParse parse = library.load(name);
        ASSERT_TRUE(parse.preset) << parse.problem;
        EXPECT_FALSE(parse.preset->title.empty()) << name;
        countries.insert(parse.preset->country);
    }
    for (const char* name : {"us-federal", "canada-federal", "de", "de-by", "gb-eaw"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_GE(countries.size(), 12u);
}

} // namespace
} // namespace quorvel
