#include "settings/CountSettings.h"

#include "settings/GroupAccess.h"

#include <array>

namespace quorvel {
namespace {

// Seven characters and the terminator; a longer text does not fit and reads as the default.
constexpr DWORD DaysBufferSize = 8;

} // namespace

CountCriteria readCount(RegCtl& reg) {
    CountCriteria criteria;
    GroupReader group(reg, CountGroup);
    if (group.isOpen()) {
        std::array<char, DaysBufferSize> days{};
        reg.QueryStringValue("days", days.data(), "1111111", DaysBufferSize);
        bool ended = false; // positions past the text's end count as excluded
        for (std::size_t i = 0; i < criteria.days.size(); ++i) {
            ended = ended || days[i] == '\0';
            criteria.days[i] = !ended && days[i] == '1' ? 1 : 0;
        }
        // Only 0 and 1 are meaningful; any other stored number counts as on.
        criteria.hol = group.flag("hol", true) ? 1 : 0;
        criteria.early = group.flag("early", false) ? 1 : 0;
        criteria.late = group.flag("late", true) ? 1 : 0;
        criteria.setSkipCode(group.number("skip", 0));
    }
    criteria.refresh();
    return criteria;
}

bool writeCount(RegCtl& reg, const CountCriteria& criteria) {
    GroupWriter group(reg, CountGroup);
    if (!group.isOpen())
        return false;
    std::array<char, DaysBufferSize> days{};
    for (std::size_t i = 0; i < criteria.days.size(); ++i)
        days[i] = criteria.days[i] == 1 ? '1' : '0';
    group.text("days", days.data(), DaysBufferSize);
    group.number("hol", criteria.hol);
    group.number("early", criteria.early);
    group.number("late", criteria.late);
    group.number("skip", criteria.skipCode());
    return group.finish();
}

CountCriteria readStoredCountCriteria() {
    RegCtl reg;
    return readCount(reg);
}

} // namespace quorvel
