#pragma once

#include "date/TDate.h"
#include "settings/OptionsSettings.h"
#include "settings/RegCtl.h"

#include <cstdint>
#include <string_view>

namespace quorvel {

// Stored in place of a calendar date when a view had no valid selected day.
inline constexpr std::uint32_t NoSavedDate = 1000000;

// Key Options\WindowSels: the calendar and calculation state of the last run.
struct WindowSelsSettings {
    bool curDateLeft = true;  // "Use Current Date for &Left Calendar View"
    bool curDateRight = true; // the same for the right view
    // Days after 14 September 1752, [0, 820807]; NoSavedDate when none was saved.
    std::uint32_t calDateLeft = NoSavedDate;
    std::uint32_t calDateRight = NoSavedDate;
    std::int32_t startWith = 0; // 0 neither, 1 '<--', 2 '-->'
    std::int32_t plusMinus = 0; // 0 neither, 1 '+', 2 '-'
    std::int32_t calcAmt = 0;   // the amount field as a number; 0 when it was empty
};

enum class WindowSelOption { CurDateLeft, CurDateRight };

// Values the program never writes (a negative date offset, a choice outside 0..2) read as
// their defaults.
WindowSelsSettings readWindowSels(RegCtl& reg);
// The main dialog's close: startWith, plusMinus, calcAmt, calDateLeft, calDateRight, written
// whatever retWinSels says. False (after IdsRegistryOptions) when not written.
bool writeWindowSelsOnClose(RegCtl& reg, const WindowSelsSettings& sels);
// CmdCurrentDateLeft and CmdCurrentDateRight: flips only once the key exists; returns whether it
// flipped.
bool toggleOption(RegCtl& reg, WindowSelOption option, WindowSelsSettings& sels);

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
