#pragma once

#include "date/CountCriteria.h"
#include "date/WorkingDayRoll.h"

#include <array>
#include <optional>

namespace quorvel {

// The Count dialog's twelve check boxes in the order they exchange their ticks with
// CountCriteria, which is the record's field order: the weekdays Monday to Sunday, then hol,
// early, late, skipSatSunHol and skipSunHol.
inline constexpr std::array<int, 12> CountTransferIds{141, 142, 143, 144, 145, 146,
                                                      140, 147, 148, 149, 150, 228};
inline constexpr int SkipSatSunHolBox = 150;
inline constexpr int SkipSunHolBox = 228;

// The ticks in transfer order.
using CountTicks = std::array<bool, 12>;

CountTicks ticksFromCriteria(const CountCriteria& criteria);
// Every field from its box, 1 ticked and 0 not; the derived values follow.
void storeTicks(const CountTicks& ticks, CountCriteria& criteria);

// The two skip rules exclude each other: ticking one unticks the other; unticking leaves the
// other alone. The box to untick after a click on `boxId` left it `nowTicked`, or 0 for none.
int skipBoxToUntick(int boxId, bool nowTicked);

// The roll choice beside the skip boxes: "None" (index 0), then the four conventions. It
// replaces the skip rules: a convention chosen unticks both boxes, a box ticked sets "None".
inline constexpr int RollChoiceList = 229;
inline constexpr int RollChoiceCount = 5;
int rollChoiceIndex(std::optional<RollConvention> roll);
std::optional<RollConvention> rollFromChoice(int index); // none for 0 or out of range

} // namespace quorvel
