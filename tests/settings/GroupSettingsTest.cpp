#include "StoreFixture.h"
#include "settings/CountSettings.h"
#include "settings/FrameSettings.h"
#include "settings/HolDefsSettings.h"
#include "settings/MainDialogSettings.h"
#include "settings/TipsSettings.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace quorvel::testing {
namespace {

using Days = std::array<std::int32_t, 7>;
using GroupSettingsTest = StoreFixture;

TEST_F(GroupSettingsTest, FirstRunWithoutAStoreGivesEveryDefault) {
    const auto read = readMainDialogSettings(settings);
    EXPECT_EQ(read.count.days, (Days{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(read.count.hol, 1);
    EXPECT_EQ(read.count.early, 0);
    EXPECT_EQ(read.count.late, 1);
    EXPECT_EQ(read.count.skipCode(), 0);
    EXPECT_EQ(read.count.allCount, 1);
    EXPECT_FALSE(read.options.sysTray);
    EXPECT_FALSE(read.options.retSystrayMin);
    EXPECT_FALSE(read.options.retWinSels);
    EXPECT_TRUE(read.options.promptClose);
    EXPECT_FALSE(read.options.splashMin);
    EXPECT_FALSE(read.options.onTop);
    EXPECT_TRUE(read.windowSels.curDateLeft);
    EXPECT_TRUE(read.windowSels.curDateRight);
    EXPECT_EQ(read.windowSels.calDateLeft, NoSavedDate);
    EXPECT_EQ(read.windowSels.calDateRight, NoSavedDate);
    EXPECT_FALSE(restoredLeftDate(read.options, read.windowSels).isValid());
    EXPECT_FALSE(restoredRightDate(read.options, read.windowSels).isValid());
    EXPECT_EQ(read.windowSels.startWith, 0);
    EXPECT_EQ(read.windowSels.plusMinus, 0);
    EXPECT_EQ(read.windowSels.calcAmt, 0);
    EXPECT_EQ(read.calc.sel, 0);
    EXPECT_EQ(read.actual.sel, 0);
    EXPECT_EQ(read.copy.format, 0);

    EXPECT_EQ(readDisplay(settings).dpi, 96);
    const auto location = readLocation(settings, 96, 640, 480);
    EXPECT_EQ(location.x, 20);
    EXPECT_EQ(location.y, 20);
    EXPECT_EQ(location.w, 640);
    EXPECT_EQ(location.h, 480);
    EXPECT_EQ(readHolDefs(settings, 96).widths, HolDefsSettings::DefaultWidths);
    for (const Setting tip : TipSettings)
        EXPECT_FALSE(isTipSwitchedOff(settings, tip)) << settingName(settingDef(tip));

    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

TEST_F(GroupSettingsTest, DaysTexts) {
    struct Case {
        const char* name;
        const char* text;
        std::uint32_t byteCount;
        Days days;
    };
    // clang-format off
    const Case cases[] = {
        {"weekend excluded", "1111100", 8, {1, 1, 1, 1, 1, 0, 0}},
        {"two characters: Wednesday to Sunday excluded", "11", 3, {1, 1, 0, 0, 0, 0, 0}},
        {"any character but '1' excludes", "1x1 1-1", 8, {1, 0, 1, 0, 1, 0, 1}},
        {"eight characters do not fit: all included", "01010101", 9, {1, 1, 1, 1, 1, 1, 1}},
        {"text ends at its terminator", "1\0" "11111", 8, {1, 0, 0, 0, 0, 0, 0}},
        {"no terminator but fits", "0111111", 7, {0, 1, 1, 1, 1, 1, 1}},
        {"empty text", "", 1, {0, 0, 0, 0, 0, 0, 0}},
    };
    // clang-format on
    for (const auto& c : cases) {
        putString(SettingGroup::Count, "days", std::string_view(c.text, c.byteCount));
        const auto criteria = readCount(settings);
        EXPECT_EQ(criteria.days, c.days) << c.name;
        EXPECT_EQ(criteria.includedDays, std::count(c.days.begin(), c.days.end(), 1)) << c.name;
    }
}

TEST_F(GroupSettingsTest, SkipIsOneValueOfThree) {
    struct Case {
        std::uint32_t stored;
        std::int32_t skipSatSunHol;
        std::int32_t skipSunHol;
    };
    for (const Case c :
         {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 0, 1}, Case{3, 0, 0}, Case{0xFFFFFFFF, 0, 0}}) {
        putNumber(SettingGroup::Count, "skip", c.stored);
        const auto criteria = readCount(settings);
        EXPECT_EQ(criteria.skipSatSunHol, c.skipSatSunHol) << c.stored;
        EXPECT_EQ(criteria.skipSunHol, c.skipSunHol) << c.stored;
    }
}

TEST_F(GroupSettingsTest, CountRoundTripsInItsStoredForm) {
    CountCriteria criteria;
    criteria.days = {1, 0, 1, 1, 1, 0, 0};
    criteria.hol = 0;
    criteria.early = 1;
    criteria.late = 0;
    criteria.setSkipCode(2);
    ASSERT_FALSE(writeCount(settings, criteria).failed());

    const auto days = stored(SettingGroup::Count, "days");
    EXPECT_EQ(days.type, SettingsStore::Type::Text);
    EXPECT_EQ(std::string(days.data.begin(), days.data.end()), std::string("1011100\0", 8));
    EXPECT_EQ(stored(SettingGroup::Count, "skip").type, SettingsStore::Type::Number);
    EXPECT_EQ(storedNumber(SettingGroup::Count, "skip"), 2);

    const auto back = readCount(settings);
    EXPECT_EQ(back.days, criteria.days);
    EXPECT_EQ(back.hol, 0);
    EXPECT_EQ(back.early, 1);
    EXPECT_EQ(back.late, 0);
    EXPECT_EQ(back.skipSunHol, 1);
    EXPECT_EQ(back.skipSatSunHol, 0);
    EXPECT_EQ(back.includedDays, 4);
}

TEST_F(GroupSettingsTest, SavedCalendarDates) {
    struct Case {
        const char* name;
        std::uint32_t stored;
        std::uint32_t readAs;
        TDate opens; // invalid: today
    };
    const Case cases[] = {
        {"first supported day", 0, 0, TDate(14, 9, 1752)},
        {"last supported day", 820807, 820807, TDate(31, 12, 3999)},
        {"one past the last", 820808, NoSavedDate, TDate()},
        {"no saved date", NoSavedDate, NoSavedDate, TDate()},
        {"negative", static_cast<std::uint32_t>(-5), NoSavedDate, TDate()},
    };
    OptionsSettings options;
    options.retWinSels = true;
    putNumber(SettingGroup::WindowSels, "curDateLeft", 0);
    for (const auto& c : cases) {
        putNumber(SettingGroup::WindowSels, "calDateLeft", c.stored);
        const auto sels = readWindowSels(settings);
        EXPECT_EQ(sels.calDateLeft, c.readAs) << c.name;
        EXPECT_EQ(restoredLeftDate(options, sels), c.opens) << c.name;
        EXPECT_FALSE(restoredRightDate(options, sels).isValid()) << c.name; // curDateRight on
    }

    // Retaining off, or the current-date option on, opens on today whatever was saved.
    putNumber(SettingGroup::WindowSels, "calDateLeft", 100);
    auto sels = readWindowSels(settings);
    EXPECT_TRUE(restoredLeftDate(options, sels).isValid());
    options.retWinSels = false;
    EXPECT_FALSE(restoredLeftDate(options, sels).isValid());
    options.retWinSels = true;
    sels.curDateLeft = true;
    EXPECT_FALSE(restoredLeftDate(options, sels).isValid());

    EXPECT_EQ(savedDateOffset(TDate(14, 9, 1752)), 0u);
    EXPECT_EQ(savedDateOffset(TDate(31, 12, 3999)), 820807u);
    EXPECT_EQ(savedDateOffset(TDate(13, 9, 1752)), NoSavedDate);
    EXPECT_EQ(savedDateOffset(TDate()), NoSavedDate);
}

TEST_F(GroupSettingsTest, MainDialogCloseWritesItsStateWhateverRetWinSelsSays) {
    WindowSelsSettings sels;
    sels.startWith = 2;
    sels.plusMinus = 1;
    sels.calcAmt = calcAmtFromText("1234567x");
    sels.calDateLeft = savedDateOffset(TDate(4, 7, 1776));
    for (const SettingsWrite& write :
         writeMainDialogClose(settings, ActualSettings{3}, CalcSettings{2}, sels))
        ASSERT_FALSE(write.failed());

    const auto back = readMainDialogSettings(settings);
    EXPECT_FALSE(back.options.retWinSels);
    EXPECT_EQ(back.actual.sel, 3);
    EXPECT_EQ(back.calc.sel, 2);
    EXPECT_EQ(back.windowSels.startWith, 2);
    EXPECT_EQ(back.windowSels.plusMinus, 1);
    EXPECT_EQ(back.windowSels.calcAmt, 123456);
    EXPECT_EQ(savedDate(back.windowSels.calDateLeft), TDate(4, 7, 1776));
    EXPECT_EQ(back.windowSels.calDateRight, NoSavedDate);
    EXPECT_TRUE(back.windowSels.curDateLeft); // only its own command writes it

    EXPECT_EQ(calcAmtFromText(""), 0);
    EXPECT_EQ(calcAmtFromText("42"), 42);
}

TEST_F(GroupSettingsTest, ValuesTheProgramNeverWritesReadAsDefaults) {
    putNumber(SettingGroup::Calc, "sel", 4);
    putNumber(SettingGroup::Actual, "sel", static_cast<std::uint32_t>(-1));
    putNumber(SettingGroup::Copy, "format",
              12); // the copy format is not one: it is taken as stored
    putNumber(SettingGroup::WindowSels, "startWith", 3);
    putNumber(SettingGroup::Options, "promptClose", 0);
    putNumber(SettingGroup::Options, "sysTray", 7); // any non-zero is on
    const auto read = readMainDialogSettings(settings);
    EXPECT_EQ(read.calc.sel, 4); // a list index is the list's to judge
    EXPECT_EQ(read.actual.sel, -1);
    EXPECT_EQ(read.copy.format, 12);
    EXPECT_EQ(read.windowSels.startWith, 0);
    EXPECT_FALSE(read.options.promptClose);
    EXPECT_TRUE(read.options.sysTray);
}

TEST_F(GroupSettingsTest, ATipValueThatFitsSwitchesItsPromptOff) {
    putNumber(SettingGroup::Tips, "calc1", 1);
    putNumber(SettingGroup::Tips, "calc2", 0xFFFFFFFF);
    putString(SettingGroup::Tips, "rcal1", "x");        // 2 bytes of another type still count
    putString(SettingGroup::Tips, "print", "too long"); // 9 bytes do not fit: the prompt stays
    EXPECT_TRUE(isTipSwitchedOff(settings, Setting::TipCalc1));
    EXPECT_TRUE(isTipSwitchedOff(settings, Setting::TipCalc2));
    EXPECT_TRUE(isTipSwitchedOff(settings, Setting::TipRcal1));
    EXPECT_FALSE(isTipSwitchedOff(settings, Setting::TipPrint));

    ASSERT_FALSE(switchTipOff(settings, Setting::TipPrint).failed());
    EXPECT_TRUE(isTipSwitchedOff(settings, Setting::TipPrint));
    EXPECT_EQ(stored(SettingGroup::Tips, "print").type, SettingsStore::Type::Number);
    EXPECT_EQ(storedNumber(SettingGroup::Tips, "print"), 0);
}

TEST_F(GroupSettingsTest, LocationIsIgnoredAfterTheScreenResolutionChanged) {
    saveFramePlacement(settings, LocationSettings{300, 200, 900, 700}, 96);

    const auto same = readLocation(settings, 96, 640, 480);
    EXPECT_EQ(same.x, 300);
    EXPECT_EQ(same.y, 200);
    EXPECT_EQ(same.w, 900);
    EXPECT_EQ(same.h, 700);

    const auto changed = readLocation(settings, 120, 640, 480);
    EXPECT_EQ(changed.x, 20);
    EXPECT_EQ(changed.y, 20);
    EXPECT_EQ(changed.w, 640);
    EXPECT_EQ(changed.h, 480);

    saveFramePlacement(settings, LocationSettings{20, 20, 640, 480}, 120);
    EXPECT_EQ(readDisplay(settings).dpi, 120);
    EXPECT_EQ(readLocation(settings, 120, 1, 1).w, 640);
}

TEST_F(GroupSettingsTest, HolDefsScaleTheirDefaultsAtAnotherResolution) {
    using Widths = std::array<std::int32_t, 7>;
    EXPECT_EQ(scaledDefaultWidths(96), HolDefsSettings::DefaultWidths);
    EXPECT_EQ(scaledDefaultWidths(120), (Widths{170, 52, 87, 61, 61, 103, 250}));
    EXPECT_EQ(scaledDefaultWidths(144), (Widths{204, 63, 105, 73, 73, 124, 300}));

    // No key yet, at 120 dpi.
    EXPECT_EQ(readHolDefs(settings, 120).widths, scaledDefaultWidths(120));

    HolDefsSettings layout;
    layout.widths = {150, 40, 80, 50, 50, 90, 210};
    layout.x = 11;
    layout.y = 12;
    layout.w = 613;
    ASSERT_FALSE(writeHolDefs(settings, layout, 96).failed());
    const auto same = readHolDefs(settings, 96);
    EXPECT_EQ(same.widths, layout.widths);
    EXPECT_EQ(same.x, 11);
    EXPECT_EQ(same.y, 12);
    EXPECT_EQ(same.w, 613);

    const auto changed = readHolDefs(settings, 120);
    EXPECT_EQ(changed.widths, scaledDefaultWidths(120));
    EXPECT_EQ(changed.x, 0);
    EXPECT_EQ(changed.y, 0);
    EXPECT_EQ(changed.w, 0);
}

TEST_F(GroupSettingsTest, MissingHolDefsValuesTakeUnscaledDefaults) {
    putNumber(SettingGroup::HolDefs, "DPI", 120);
    putNumber(SettingGroup::HolDefs, "Desc", 300);
    const auto layout = readHolDefs(settings, 120);
    EXPECT_EQ(layout.widths[0], 300);
    EXPECT_EQ(layout.widths[1], 42);
    EXPECT_EQ(layout.widths[6], 200);
}

TEST_F(GroupSettingsTest, OptionTogglesWriteZeroOrOne) {
    OptionsSettings options;
    ASSERT_TRUE(toggleOption(settings, OptionId::SplashMin, options).flipped);
    EXPECT_TRUE(options.splashMin);
    ASSERT_TRUE(toggleOption(settings, OptionId::PromptClose, options).flipped);
    EXPECT_FALSE(options.promptClose);
    options.onTop = true; // CmdAlwaysOnTop flips first, then writes
    ASSERT_FALSE(writeOption(settings, OptionId::OnTop, options).failed());

    WindowSelsSettings sels;
    ASSERT_TRUE(toggleOption(settings, WindowSelOption::CurDateRight, sels).flipped);
    EXPECT_FALSE(sels.curDateRight);

    const auto back = readMainDialogSettings(settings);
    EXPECT_TRUE(back.options.splashMin);
    EXPECT_FALSE(back.options.promptClose);
    EXPECT_TRUE(back.options.onTop);
    EXPECT_FALSE(back.options.sysTray);
    EXPECT_FALSE(back.windowSels.curDateRight);
    EXPECT_TRUE(back.windowSels.curDateLeft);

    EXPECT_EQ(storedNumber(SettingGroup::Options, "splashMin"), 1);
    EXPECT_EQ(storedNumber(SettingGroup::Options, "promptClose"), 0);
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
} // namespace quorvel::testing
