#pragma once

#include "settings/RegCtl.h"

#include <cstdint>

namespace quorvel {

// Key Calc: `sel`, the unit list's index: 0 "Days", 1 "Weeks", 2 "Months", 3 "Years".
struct CalcSettings {
    std::int32_t sel = 0;
};
// Key Actual: `sel`, the Actual list's index: 0 "Days Between" .. 3 "Years Between".
struct ActualSettings {
    std::int32_t sel = 0;
};
// Key Copy: `format`, the copy format last chosen: 0..CopyFormatCount - 1, or −1 when Copy Date
// Special was closed with OK and no line selected. Any other value copies in format 0.
struct CopySettings {
    std::int32_t format = 0;
};

// An index outside its list reads as the default, since the program never writes one.
CalcSettings readCalc(RegCtl& reg);
ActualSettings readActual(RegCtl& reg);
// The copy format as stored: outside the known formats it still copies in format 0, but Copy Date
// Special then opens with no line selected.
CopySettings readCopy(RegCtl& reg);

// False after the group's message (IdsRegistryCalc, IdsRegistryActual, IdsRegistryCopy) when the
// key cannot be made.
bool writeCalc(RegCtl& reg, const CalcSettings& calc);
bool writeActual(RegCtl& reg, const ActualSettings& actual);
bool writeCopy(RegCtl& reg, const CopySettings& copy);

} // namespace quorvel
