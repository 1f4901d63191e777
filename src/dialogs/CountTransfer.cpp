#include "dialogs/CountTransfer.h"

namespace quorvel {
namespace {

// The record's fields in transfer order; C is CountCriteria or const CountCriteria.
template <typename C> auto fields(C& c) {
    auto& d = c.days;
    // clang-format off
    return std::array{&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6],
                      &c.hol, &c.early, &c.late, &c.skipSatSunHol, &c.skipSunHol};
    // clang-format on
}

} // namespace

CountTicks ticksFromCriteria(const CountCriteria& criteria) {
    CountTicks ticks{};
    const auto source = fields(criteria);
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = *source[i] == 1;
    return ticks;
}

void storeTicks(const CountTicks& ticks, CountCriteria& criteria) {
    const auto target = fields(criteria);
    for (std::size_t i = 0; i < ticks.size(); ++i)
        *target[i] = ticks[i] ? 1 : 0;
    criteria.refresh();
}

int skipBoxToUntick(int boxId, bool nowTicked) {
    if (!nowTicked)
        return 0;
    if (boxId == SkipSatSunHolBox)
        return SkipSunHolBox;
    if (boxId == SkipSunHolBox)
        return SkipSatSunHolBox;
    return 0;
}

} // namespace quorvel
