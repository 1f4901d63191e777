#include "StoreFixture.h"
#include "settings/CountSettings.h"
#include "settings/FrameSettings.h"
#include "settings/HolDefsSettings.h"
#include "settings/MainDialogSettings.h"
#include "settings/SettingsKeys.h"
#include "settings/TipsSettings.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace quorvel::testing {
namespace {

using Days = std::array<std::int32_t, 7>;
using GroupSettingsTest = StoreFixture;

TEST_F(GroupSettingsTest, FirstRunWithoutAStoreGivesEveryDefault) {
    const auto settings = readMainDialogSettings(reg);
    EXPECT_EQ(settings.count.days, (Days{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(settings.count.hol, 1);
    EXPECT_EQ(settings.count.early, 0);
    EXPECT_EQ(settings.count.late, 1);
    EXPECT_EQ(settings.count.skipCode(), 0);
    EXPECT_EQ(settings.count.allCount, 1);
    EXPECT_FALSE(settings.options.sysTray);
    EXPECT_FALSE(settings.options.retSystrayMin);
    EXPECT_FALSE(settings.options.retWinSels);
    EXPECT_TRUE(settings.options.promptClose);
    EXPECT_FALSE(settings.options.splashMin);
    EXPECT_FALSE(settings.options.onTop);
    EXPECT_TRUE(settings.windowSels.curDateLeft);
    EXPECT_TRUE(settings.windowSels.curDateRight);
    EXPECT_EQ(settings.windowSels.calDateLeft, NoSavedDate);
    EXPECT_EQ(settings.windowSels.calDateRight, NoSavedDate);
    EXPECT_FALSE(restoredLeftDate(settings.options, settings.windowSels).isValid());
    EXPECT_FALSE(restoredRightDate(settings.options, settings.windowSels).isValid());
    EXPECT_EQ(settings.windowSels.startWith, 0);
    EXPECT_EQ(settings.windowSels.plusMinus, 0);
    EXPECT_EQ(settings.windowSels.calcAmt, 0);
    EXPECT_EQ(settings.calc.sel, 0);
    EXPECT_EQ(settings.actual.sel, 0);
    EXPECT_EQ(settings.copy.format, 0);

    EXPECT_EQ(readDisplay(reg).dpi, 96);
    const auto location = readLocation(reg, 96, 640, 480);
    EXPECT_EQ(location.x, 20);
    EXPECT_EQ(location.y, 20);
    EXPECT_EQ(location.w, 640);
    EXPECT_EQ(location.h, 480);
    EXPECT_EQ(readHolDefs(reg, 96).widths, HolDefsSettings::DefaultWidths);
    for (const char* tip : TipKeys)
        EXPECT_FALSE(isTipSwitchedOff(reg, tip)) << tip;

    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

TEST_F(GroupSettingsTest, DaysTexts) {
    struct Case {
        const char* name;
        const char* text;
        DWORD byteCount;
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
        putString(CountGroup.key, "days", c.text, c.byteCount);
        const auto criteria = readCount(reg);
        EXPECT_EQ(criteria.days, c.days) << c.name;
        EXPECT_EQ(criteria.includedDays, std::count(c.days.begin(), c.days.end(), 1)) << c.name;
    }
}

TEST_F(GroupSettingsTest, SkipIsOneValueOfThree) {
    struct Case {
        DWORD stored;
        std::int32_t skipSatSunHol;
        std::int32_t skipSunHol;
    };
    for (const Case c :
         {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 0, 1}, Case{3, 0, 0}, Case{0xFFFFFFFF, 0, 0}}) {
        putDword(CountGroup.key, "skip", c.stored);
        const auto criteria = readCount(reg);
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
    ASSERT_TRUE(writeCount(reg, criteria));

    ASSERT_EQ(reg.OpenKey(HKEY_CURRENT_USER, CountGroup.key, KEY_READ), 0);
    std::array<char, 16> days{};
    EXPECT_EQ(reg.QueryStringValue("days", days.data(), "", 16), 0);
    EXPECT_EQ(std::string(days.data(), 8), std::string("1011100\0", 8));
    DWORD skip = 0;
    reg.QueryDwordValue("skip", &skip, 0);
    EXPECT_EQ(skip, 2u);
    reg.CloseKey();

    const auto back = readCount(reg);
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
        DWORD stored;
        std::uint32_t readAs;
        TDate opens; // invalid: today
    };
    const Case cases[] = {
        {"first supported day", 0, 0, TDate(14, 9, 1752)},
        {"last supported day", 820807, 820807, TDate(31, 12, 3999)},
        {"one past the last", 820808, 820808, TDate()},
        {"no saved date", NoSavedDate, NoSavedDate, TDate()},
        {"negative", static_cast<DWORD>(-5), NoSavedDate, TDate()},
    };
    OptionsSettings options;
    options.retWinSels = true;
    putDword(WindowSelsGroup.key, "curDateLeft", 0);
    for (const auto& c : cases) {
        putDword(WindowSelsGroup.key, "calDateLeft", c.stored);
        const auto sels = readWindowSels(reg);
        EXPECT_EQ(sels.calDateLeft, c.readAs) << c.name;
        EXPECT_EQ(restoredLeftDate(options, sels), c.opens) << c.name;
        EXPECT_FALSE(restoredRightDate(options, sels).isValid()) << c.name; // curDateRight on
    }

    // Retaining off, or the current-date option on, opens on today whatever was saved.
    putDword(WindowSelsGroup.key, "calDateLeft", 100);
    auto sels = readWindowSels(reg);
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
    ASSERT_TRUE(writeMainDialogClose(reg, ActualSettings{3}, CalcSettings{2}, sels));

    const auto back = readMainDialogSettings(reg);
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
    putDword(CalcGroup.key, "sel", 4);
    putDword(ActualGroup.key, "sel", static_cast<DWORD>(-1));
    putDword(CopyGroup.key, "format", 12); // the copy format is not one: it is taken as stored
    putDword(WindowSelsGroup.key, "startWith", 3);
    putDword(OptionsGroup.key, "promptClose", 0);
    putDword(OptionsGroup.key, "sysTray", 7); // any non-zero is on
    const auto settings = readMainDialogSettings(reg);
    EXPECT_EQ(settings.calc.sel, 4); // a list index is the list's to judge
    EXPECT_EQ(settings.actual.sel, -1);
    EXPECT_EQ(settings.copy.format, 12);
    EXPECT_EQ(settings.windowSels.startWith, 0);
    EXPECT_FALSE(settings.options.promptClose);
    EXPECT_TRUE(settings.options.sysTray);
}

TEST_F(GroupSettingsTest, ATipValueThatFitsSwitchesItsPromptOff) {
    putDword(TipsGroup.key, "calc1", 1);
    putDword(TipsGroup.key, "calc2", 0xFFFFFFFF);
    putString(TipsGroup.key, "rcal1", "x");        // 2 bytes of another type still count
    putString(TipsGroup.key, "print", "too long"); // 9 bytes do not fit: the prompt stays
    EXPECT_TRUE(isTipSwitchedOff(reg, "calc1"));
    EXPECT_TRUE(isTipSwitchedOff(reg, "calc2"));
    EXPECT_TRUE(isTipSwitchedOff(reg, "rcal1"));
    EXPECT_FALSE(isTipSwitchedOff(reg, "print"));

    ASSERT_TRUE(switchTipOff(reg, "print"));
    EXPECT_TRUE(isTipSwitchedOff(reg, "print"));
    ASSERT_EQ(reg.OpenKey(HKEY_CURRENT_USER, TipsGroup.key, KEY_READ), 0);
    DWORD stored = 9;
    EXPECT_EQ(reg.QueryDwordValue("print", &stored, 9), 0);
    EXPECT_EQ(stored, 0u);
}

TEST_F(GroupSettingsTest, LocationIsIgnoredAfterTheScreenResolutionChanged) {
    saveFramePlacement(reg, LocationSettings{300, 200, 900, 700}, 96);

    const auto same = readLocation(reg, 96, 640, 480);
    EXPECT_EQ(same.x, 300);
    EXPECT_EQ(same.y, 200);
    EXPECT_EQ(same.w, 900);
    EXPECT_EQ(same.h, 700);

    const auto changed = readLocation(reg, 120, 640, 480);
    EXPECT_EQ(changed.x, 20);
    EXPECT_EQ(changed.y, 20);
    EXPECT_EQ(changed.w, 640);
    EXPECT_EQ(changed.h, 480);

    saveFramePlacement(reg, LocationSettings{20, 20, 640, 480}, 120);
    EXPECT_EQ(readDisplay(reg).dpi, 120);
    EXPECT_EQ(readLocation(reg, 120, 1, 1).w, 640);
}

TEST_F(GroupSettingsTest, HolDefsScaleTheirDefaultsAtAnotherResolution) {
    using Widths = std::array<std::int32_t, 7>;
    EXPECT_EQ(scaledDefaultWidths(96), HolDefsSettings::DefaultWidths);
    EXPECT_EQ(scaledDefaultWidths(120), (Widths{170, 52, 87, 61, 61, 103, 250}));
    EXPECT_EQ(scaledDefaultWidths(144), (Widths{204, 63, 105, 73, 73, 124, 300}));

    // No key yet, at 120 dpi.
    EXPECT_EQ(readHolDefs(reg, 120).widths, scaledDefaultWidths(120));

    HolDefsSettings layout;
    layout.widths = {150, 40, 80, 50, 50, 90, 210};
    layout.x = 11;
    layout.y = 12;
    layout.w = 613;
    ASSERT_TRUE(writeHolDefs(reg, layout, 96));
    const auto same = readHolDefs(reg, 96);
    EXPECT_EQ(same.widths, layout.widths);
    EXPECT_EQ(same.x, 11);
    EXPECT_EQ(same.y, 12);
    EXPECT_EQ(same.w, 613);

    const auto changed = readHolDefs(reg, 120);
    EXPECT_EQ(changed.widths, scaledDefaultWidths(120));
    EXPECT_EQ(changed.x, 0);
    EXPECT_EQ(changed.y, 0);
    EXPECT_EQ(changed.w, 0);
}

TEST_F(GroupSettingsTest, MissingHolDefsValuesTakeUnscaledDefaults) {
    putDword(HolDefsGroup.key, "DPI", 120);
    putDword(HolDefsGroup.key, "Desc", 300);
    const auto layout = readHolDefs(reg, 120);
    EXPECT_EQ(layout.widths[0], 300);
    EXPECT_EQ(layout.widths[1], 42);
    EXPECT_EQ(layout.widths[6], 200);
}

TEST_F(GroupSettingsTest, OptionTogglesWriteZeroOrOne) {
    OptionsSettings options;
    ASSERT_TRUE(toggleOption(reg, OptionId::SplashMin, options));
    EXPECT_TRUE(options.splashMin);
    ASSERT_TRUE(toggleOption(reg, OptionId::PromptClose, options));
    EXPECT_FALSE(options.promptClose);
    options.onTop = true; // command 625 flips first, then writes
    ASSERT_TRUE(writeOption(reg, OptionId::OnTop, options));

    WindowSelsSettings sels;
    ASSERT_TRUE(toggleOption(reg, WindowSelOption::CurDateRight, sels));
    EXPECT_FALSE(sels.curDateRight);

    const auto back = readMainDialogSettings(reg);
    EXPECT_TRUE(back.options.splashMin);
    EXPECT_FALSE(back.options.promptClose);
    EXPECT_TRUE(back.options.onTop);
    EXPECT_FALSE(back.options.sysTray);
    EXPECT_FALSE(back.windowSels.curDateRight);
    EXPECT_TRUE(back.windowSels.curDateLeft);

    ASSERT_EQ(reg.OpenKey(HKEY_CURRENT_USER, OptionsGroup.key, KEY_READ), 0);
    DWORD stored = 9;
    reg.QueryDwordValue("splashMin", &stored, 9);
    EXPECT_EQ(stored, 1u);
    reg.QueryDwordValue("promptClose", &stored, 9);
    EXPECT_EQ(stored, 0u);
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
} // namespace quorvel::testing
