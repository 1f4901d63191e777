#include "settings/ConventionSettings.h"

#include "StoreFixture.h"
#include "settings/RollSettings.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsLayout.h"
#include "settings/ZoomSettings.h"

namespace quorvel::testing {
namespace {

using ConventionSettingsTest = StoreFixture;

TEST_F(ConventionSettingsTest, UnstoredConventionsLeaveTheChoiceToTheLocale) {
    EXPECT_EQ(readWeekStart(reg), std::nullopt);
    EXPECT_EQ(readWeekNumbering(reg), std::nullopt);
    EXPECT_EQ(readDateOrder(reg), std::nullopt);
    EXPECT_EQ(readZoom(reg), Zoom::Percent100);
    EXPECT_EQ(readWindowRoll(reg), std::nullopt);

    // Another value of the same key stored: still nothing of these.
    putDword(OptionsGroup.key, "promptClose", 0);
    putDword(CountGroup.key, "hol", 0);
    EXPECT_EQ(readWeekStart(reg), std::nullopt);
    EXPECT_EQ(readDateOrder(reg), std::nullopt);
    EXPECT_EQ(readZoom(reg), Zoom::Percent100);
    EXPECT_EQ(readWindowRoll(reg), std::nullopt);
}

TEST_F(ConventionSettingsTest, EachWrittenValueReadsBack) {
    ASSERT_TRUE(writeWeekStart(reg, WeekStart::Monday));
    ASSERT_TRUE(writeWeekNumbering(reg, WeekNumbering::Iso));
    ASSERT_TRUE(writeDateOrder(reg, DateOrder::Ymd));
    ASSERT_TRUE(writeWindowRoll(reg, RollConvention::ModifiedFollowing));
    EXPECT_EQ(readWeekStart(reg), WeekStart::Monday);
    EXPECT_EQ(readWeekNumbering(reg), WeekNumbering::Iso);
    EXPECT_EQ(readDateOrder(reg), DateOrder::Ymd);
    EXPECT_EQ(readWindowRoll(reg), RollConvention::ModifiedFollowing);

    // A stored Sunday is a choice of its own, not the locale's default.
    ASSERT_TRUE(writeWeekStart(reg, WeekStart::Sunday));
    EXPECT_EQ(readWeekStart(reg), WeekStart::Sunday);
    ASSERT_TRUE(writeWindowRoll(reg, std::nullopt));
    EXPECT_EQ(readWindowRoll(reg), std::nullopt);

    for (Zoom zoom : {Zoom::Percent125, Zoom::Percent150, Zoom::Percent200, Zoom::FollowDesktop,
                      Zoom::Percent100}) {
        ASSERT_TRUE(writeZoom(reg, zoom));
        EXPECT_EQ(readZoom(reg), zoom);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ConventionSettingsTest, StoredFormsTheReadersDoNotKnow) {
    putString(OptionsGroup.key, "weekStart", "Monday"); // words are exact
    putString(OptionsGroup.key, "dateOrder", "dmy-ish");
    putDword(OptionsGroup.key, "weekNumbering", 1); // a number where a word belongs
    putDword(OptionsGroup.key, "zoom", 175);
    putString(CountGroup.key, "roll", "forward");
    EXPECT_EQ(readWeekStart(reg), std::nullopt);
    EXPECT_EQ(readDateOrder(reg), std::nullopt);
    EXPECT_EQ(readWeekNumbering(reg), std::nullopt);
    EXPECT_EQ(readZoom(reg), Zoom::Percent100);
    EXPECT_EQ(readWindowRoll(reg), std::nullopt);

    // The layout `settings set` and `settings list` judge by agrees with the readers.
    const auto judge = [](const SettingsGroup& group, const char* name, DWORD type,
                          std::string_view bytes) {
        const ValueLayout* layout = findValueLayout(group.key, name);
        EXPECT_NE(layout, nullptr) << name;
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        return layout ? readingOf(*layout, type, {data, bytes.size()}) : ValueReading{};
    };
    using namespace std::string_view_literals;
    EXPECT_TRUE(judge(OptionsGroup, "weekStart", REG_SZ, "monday\0"sv).expectedForm);
    EXPECT_TRUE(judge(OptionsGroup, "weekStart", REG_SZ, "Monday\0"sv).readsAsDefault);
    EXPECT_TRUE(judge(CountGroup, "roll", REG_SZ, "none\0"sv).expectedForm);
    const auto zoom = [&](DWORD percent) {
        const auto bytes = dwordBytes(percent);
        return judge(OptionsGroup, "zoom", REG_DWORD,
                     {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    };
    EXPECT_TRUE(zoom(0).expectedForm);
    EXPECT_TRUE(zoom(150).expectedForm);
    EXPECT_TRUE(zoom(175).readsAsDefault);
}

} // namespace
} // namespace quorvel::testing
