/*
 * Checks how the week start, week numbering, date order, zoom and window roll are read from the
 * store and written back. The fixture's put helpers plant values directly, so a reader can be
 * tried on data its own writer would not produce, while the write calls cover the normal path.
 * Missing and unknown values end alike: nullopt for the optional conventions, 100 percent for the
 * zoom.
 */
#include "settings/ConventionSettings.h"

#include "StoreFixture.h"
#include "settings/RollSettings.h"
#include "settings/ZoomSettings.h"

namespace quorvel::testing {
namespace {

using ConventionSettingsTest = StoreFixture;

TEST_F(ConventionSettingsTest, UnstoredConventionsLeaveTheChoiceToTheLocale) {
    EXPECT_EQ(readWeekStart(settings), std::nullopt);
    EXPECT_EQ(readWeekNumbering(settings), std::nullopt);
    EXPECT_EQ(readDateOrder(settings), std::nullopt);
    // Zoom has no unset state: its reader returns a plain Zoom, so the absence of a value has to
    // show as 100 percent.
    EXPECT_EQ(readZoom(settings), Zoom::Percent100);
    EXPECT_EQ(readWindowRoll(settings), std::nullopt);

    // Another value of the same key stored: still nothing of these.
    putNumber(SettingGroup::Options, "promptClose", 0);
    // The roll is stored under Count, not Options, so Count needs a value of its own before the
    // roll reader meets an existing group without its value.
    putNumber(SettingGroup::Count, "hol", 0);
    EXPECT_EQ(readWeekStart(settings), std::nullopt);
    EXPECT_EQ(readDateOrder(settings), std::nullopt);
    EXPECT_EQ(readZoom(settings), Zoom::Percent100);
    EXPECT_EQ(readWindowRoll(settings), std::nullopt);
}

TEST_F(ConventionSettingsTest, EachWrittenValueReadsBack) {
    ASSERT_FALSE(writeWeekStart(settings, WeekStart::Monday).failed());
    ASSERT_FALSE(writeWeekNumbering(settings, WeekNumbering::Iso).failed());
    ASSERT_FALSE(writeDateOrder(settings, DateOrder::Ymd).failed());
    ASSERT_FALSE(writeWindowRoll(settings, RollConvention::ModifiedFollowing).failed());
    EXPECT_EQ(readWeekStart(settings), WeekStart::Monday);
    EXPECT_EQ(readWeekNumbering(settings), WeekNumbering::Iso);
    EXPECT_EQ(readDateOrder(settings), DateOrder::Ymd);
    EXPECT_EQ(readWindowRoll(settings), RollConvention::ModifiedFollowing);

    // A stored Sunday is a choice of its own, not the locale's default.
    ASSERT_FALSE(writeWeekStart(settings, WeekStart::Sunday).failed());
    EXPECT_EQ(readWeekStart(settings), WeekStart::Sunday);
    // Writing nullopt takes the earlier ModifiedFollowing back, so the choice can be undone
    // through the same writer.
    ASSERT_FALSE(writeWindowRoll(settings, std::nullopt).failed());
    EXPECT_EQ(readWindowRoll(settings), std::nullopt);

    // Percent100 comes last because it is also the default: read after FollowDesktop was stored,
    // it shows that the write replaced the old value.
    for (Zoom zoom : {Zoom::Percent125, Zoom::Percent150, Zoom::Percent200, Zoom::FollowDesktop,
                      Zoom::Percent100}) {
        ASSERT_FALSE(writeZoom(settings, zoom).failed());
        EXPECT_EQ(readZoom(settings), zoom);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ConventionSettingsTest, StoredFormsTheReadersDoNotKnow) {
    putString(SettingGroup::Options, "weekStart", "Monday"); // words are exact
    putString(SettingGroup::Options, "dateOrder", "dmy-ish");
    putNumber(SettingGroup::Options, "weekNumbering", 1); // a number where a word belongs
    // 175 lies between two known zooms, 150 and 200, and is not rounded to either: the reader
    // falls back to 100.
    putNumber(SettingGroup::Options, "zoom", 175);
    putString(SettingGroup::Count, "roll", "forward");
    EXPECT_EQ(readWeekStart(settings), std::nullopt);
    EXPECT_EQ(readDateOrder(settings), std::nullopt);
    EXPECT_EQ(readWeekNumbering(settings), std::nullopt);
    EXPECT_EQ(readZoom(settings), Zoom::Percent100);
    EXPECT_EQ(readWindowRoll(settings), std::nullopt);
}

} // namespace
} // namespace quorvel::testing
