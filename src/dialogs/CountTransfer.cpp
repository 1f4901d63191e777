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

namespace {
constexpr std::array<RollConvention, RollChoiceCount - 1> RollChoices{
    RollConvention::Following, RollConvention::Preceding, RollConvention::ModifiedFollowing,
    RollConvention::ModifiedPreceding};
} // namespace

int rollChoiceIndex(std::optional<RollConvention> roll) {
    for (std::size_t i = 0; roll && i < RollChoices.size(); ++i)
        if (RollChoices[i] == *roll)
            return static_cast<int>(i) + 1;
    return 0;
}

std::optional<RollConvention> rollFromChoice(int index) {
    if (index < 1 || index >= RollChoiceCount)
        return std::nullopt;
    return RollChoices[static_cast<std::size_t>(index - 1)];
}

} // namespace quorvel
