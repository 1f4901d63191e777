#include "locale/UserConventions.h"

#include "ScopedEnv.h"
#include "TempDir.h"
#include "settings/ConventionSettings.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(UserConventions, LocaleDefaults) {
    struct Row {
        const char* locale;
        WeekStart start;
        WeekNumbering numbering;
        DateOrder order;
        const char* shortPattern;
        const char* longPattern;
    };
    constexpr auto Sun = WeekStart::Sunday;
    constexpr auto Mon = WeekStart::Monday;
    constexpr auto Us = WeekNumbering::Us;
    constexpr auto Iso = WeekNumbering::Iso;
    // clang-format off
    const Row rows[] = {
        {"",                 Sun, Us,  DateOrder::Mdy, "M/d/yyyy",   "dddd, MMMM d, yyyy"},
        {"C",                Sun, Us,  DateOrder::Mdy, "M/d/yyyy",   "dddd, MMMM d, yyyy"},
        {"C.UTF-8",          Sun, Us,  DateOrder::Mdy, "M/d/yyyy",   "dddd, MMMM d, yyyy"},
        {"POSIX",            Sun, Us,  DateOrder::Mdy, "M/d/yyyy",   "dddd, MMMM d, yyyy"},
        {"xx_XX.UTF-8",      Sun, Us,  DateOrder::Mdy, "M/d/yyyy",   "dddd, MMMM d, yyyy"},
        {"en_US.UTF-8",      Sun, Us,  DateOrder::Mdy, "M/d/yyyy",   "dddd, MMMM d, yyyy"},
        {"fr_CA.UTF-8",      Sun, Us,  DateOrder::Mdy, "yyyy-MM-dd", "dddd d MMMM yyyy"},
        {"de_DE.UTF-8",      Mon, Iso, DateOrder::Dmy, "dd.MM.yyyy", "dddd, d. MMMM yyyy"},
        {"de_DE.UTF-8@euro", Mon, Iso, DateOrder::Dmy, "dd.MM.yyyy", "dddd, d. MMMM yyyy"},
        {"en_GB.UTF-8",      Mon, Iso, DateOrder::Dmy, "dd/MM/yyyy", "dddd, d MMMM yyyy"},
        {"sv_SE.UTF-8",      Mon, Iso, DateOrder::Ymd, "yyyy-MM-dd", "dddd d MMMM yyyy"},
        {"pt_BR.UTF-8",      Sun, Us,  DateOrder::Dmy, "dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy"},
    };
    // clang-format on
    for (const Row& r : rows) {
        const UserConventions c = localeConventions(std::string_view(r.locale));
        EXPECT_EQ(c.weekStart, r.start) << r.locale;
        EXPECT_EQ(c.weekNumbering, r.numbering) << r.locale;
        EXPECT_EQ(c.text.order, r.order) << r.locale;
        EXPECT_EQ(c.text.shortPattern, r.shortPattern) << r.locale;
        EXPECT_EQ(c.text.longPattern, r.longPattern) << r.locale;
    }
}

TEST(UserConventions, TheEnvironmentNamesTheLocaleOfDates) {
    testing::ScopedEnv all("LC_ALL", std::nullopt);
    testing::ScopedEnv time("LC_TIME", std::nullopt);
    testing::ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(environmentConventions().weekStart, WeekStart::Monday);
    {
        testing::ScopedEnv us("LC_TIME", "en_US.UTF-8");
        EXPECT_EQ(environmentConventions().weekStart, WeekStart::Sunday);
        testing::ScopedEnv c("LC_ALL", "C");
        EXPECT_EQ(environmentConventions().text.order, DateOrder::Mdy);
    }
    testing::ScopedEnv none("LANG", std::nullopt);
    EXPECT_EQ(environmentConventions().weekNumbering, WeekNumbering::Us);
}

// The store over the locale, the command line over both, each convention on its own.
TEST(UserConventions, StoredChoicesThenTheCommandLine) {
    testing::TempDir dir;
    Settings reg(dir.path() / "settings.db");
    const UserConventions german = localeConventions(std::string_view("de_DE.UTF-8"));
    EXPECT_EQ(withChoices(german, storedChoices(reg), {}).weekStart, WeekStart::Monday);

    ASSERT_FALSE(writeWeekStart(reg, WeekStart::Sunday).failed());
    ASSERT_FALSE(writeDateOrder(reg, DateOrder::Ymd).failed());
    const UserConventions stored = withChoices(german, storedChoices(reg), {});
    EXPECT_EQ(stored.weekStart, WeekStart::Sunday);
    EXPECT_EQ(stored.weekNumbering, WeekNumbering::Iso); // not stored: the locale's
    EXPECT_EQ(stored.text.order, DateOrder::Ymd);
    EXPECT_EQ(stored.text.shortPattern, "dd.MM.yyyy");

    const UserConventions given =
        withChoices(german, storedChoices(reg), {std::nullopt, WeekNumbering::Us, DateOrder::Dmy});
    EXPECT_EQ(given.weekStart, WeekStart::Sunday);
    EXPECT_EQ(given.weekNumbering, WeekNumbering::Us);
    EXPECT_EQ(given.text.order, DateOrder::Dmy);
}

} // namespace
} // namespace quorvel
