#pragma once

#include "date/CountCriteria.h"

#include <array>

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

} // namespace quorvel
