#pragma once

#include "settings/Settings.h"

#include <cstdint>

namespace quorvel {

// Calc: `sel`, the unit list's index: 0 "Days", 1 "Weeks", 2 "Months", 3 "Years".
struct CalcSettings {
    std::int32_t sel = defaultNumber(Setting::CalcSel);
};
// Actual: `sel`, the Actual list's index: 0 "Days Between" .. 3 "Years Between".
struct ActualSettings {
    std::int32_t sel = defaultNumber(Setting::ActualSel);
};
// Copy: `format`, the copy format last chosen: 0..CopyFormatCount - 1, or −1 when Copy Date
// Special was closed with OK and no line selected. Any other value copies in format 0.
struct CopySettings {
    std::int32_t format = defaultNumber(Setting::CopyFormat);
};

// The index as stored, even outside its list: the list then shows no selection (and the
// Actual field "Invalid ComboBox Selection"), and -1 is written back at close.
CalcSettings readCalc(Settings& settings);
ActualSettings readActual(Settings& settings);
// The copy format as stored: outside the formats it still copies in format 0, but Copy Date
// Special then opens with no line selected.
CopySettings readCopy(Settings& settings);

SettingsWrite writeCalc(Settings& settings, const CalcSettings& calc);
SettingsWrite writeActual(Settings& settings, const ActualSettings& actual);
SettingsWrite writeCopy(Settings& settings, const CopySettings& copy);

} // namespace quorvel
