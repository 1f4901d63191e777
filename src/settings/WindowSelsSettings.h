#pragma once

#include "date/TDate.h"
#include "settings/OptionsSettings.h"
#include "settings/Settings.h"

#include <cstdint>
#include <string_view>

namespace quorvel {

// Options\WindowSels: the calendar and calculation state of the last run.
struct WindowSelsSettings {
    bool curDateLeft =
        defaultFlag(Setting::CurDateLeft); // "Use Current Date for &Left Calendar View"
    bool curDateRight = defaultFlag(Setting::CurDateRight); // the same for the right view
    // Days after 14 September 1752, [0, 820807]; NoSavedDate when none was saved.
    std::uint32_t calDateLeft = NoSavedDate;
    std::uint32_t calDateRight = NoSavedDate;
    std::int32_t startWith = defaultNumber(Setting::StartWith); // 0 neither, 1 '<--', 2 '-->'
    std::int32_t plusMinus = defaultNumber(Setting::PlusMinus); // 0 neither, 1 '+', 2 '-'
    std::int32_t calcAmt = defaultNumber(Setting::CalcAmt);     // the amount field; 0 when empty
};

enum class WindowSelOption { CurDateLeft, CurDateRight };

// Values the program never writes (a date offset outside the supported span, a choice outside
// 0..2) read as their defaults.
WindowSelsSettings readWindowSels(Settings& settings);
// The main dialog's close: startWith, plusMinus, calcAmt, calDateLeft, calDateRight, written
// whatever retWinSels says.
SettingsWrite writeWindowSelsOnClose(Settings& settings, const WindowSelsSettings& sels);
// CmdCurrentDateLeft and CmdCurrentDateRight: flips only when its new value is stored.
OptionToggle toggleOption(Settings& settings, WindowSelOption option, WindowSelsSettings& sels);

// The stored form of a view's selected date: its offset from 14 September 1752, or
// NoSavedDate for no date or one outside the supported range.
std::uint32_t savedDateOffset(TDate selected);
// The date a stored offset names; the invalid date for an offset above 820807.
TDate savedDate(std::uint32_t offset);
// The date a view opens on at set-up instead of today, or the invalid date for today: only
// when retWinSels is on, the view's current-date option off and a date was saved.
TDate restoredLeftDate(const OptionsSettings& options, const WindowSelsSettings& sels);
TDate restoredRightDate(const OptionsSettings& options, const WindowSelsSettings& sels);
// calcAmt from the amount field: its first 6 characters read as a decimal number (leading
// digits only), 0 when there are none.
std::int32_t calcAmtFromText(std::string_view amountText);

} // namespace quorvel
