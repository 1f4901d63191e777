#include "settings/CountSettings.h"

#include "settings/GroupAccess.h"

#include <array>
#include <cstring>
#include <string_view>

namespace quorvel {
namespace {

// Seven characters and the terminator; a longer text does not fit and reads as the default.
constexpr DWORD DaysBufferSize = 8;

} // namespace

CountCriteria readCount(RegCtl& reg) {
    CountCriteria criteria; // its initial values are the defaults of every value
    GroupReader group(reg, CountGroup);
    if (group.isOpen()) {
        const std::array<char, DaysBufferSize> defaultDays = criteria.daysText();
        std::array<char, DaysBufferSize> days{};
        reg.QueryStringValue("days", days.data(), defaultDays.data(), DaysBufferSize);
        criteria.setDaysText(std::string_view(days.data(), strnlen(days.data(), days.size())));
        // Only 0 and 1 are meaningful; any other stored number counts as on.
        criteria.hol = group.flag("hol", criteria.hol == 1) ? 1 : 0;
        criteria.early = group.flag("early", criteria.early == 1) ? 1 : 0;
        criteria.late = group.flag("late", criteria.late == 1) ? 1 : 0;
        criteria.setSkipCode(group.number("skip", criteria.skipCode()));
    }
    criteria.refresh();
    return criteria;
}

bool writeCount(RegCtl& reg, const CountCriteria& criteria) {
    GroupWriter group(reg, CountGroup);
    if (!group.isOpen())
        return false;
    const std::array<char, DaysBufferSize> days = criteria.daysText();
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
