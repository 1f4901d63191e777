#include "cli/Sources.h"

#include "cli/HolidayTable.h"
#include "settings/CountSettings.h"
#include "settings/RegCtl.h"
#include "settings/TipsSettings.h"

namespace quorvel::cli {

CountCriteria storedCountCriteria() {
    return readStoredCountCriteria();
}

CautionNotes storedCautionNotes() {
    RegCtl reg;
    return {!isTipSwitchedOff(reg, "calc1"), !isTipSwitchedOff(reg, "calc2")};
}

std::optional<std::vector<TDate>> storedHolidays(const std::string& dbDir, std::ostream& err) {
    HolidayTable table;
    HolidayCalendar calendar;
    if (!table.open(dbDir, HolidayTable::Creation::ExistingOnly, err) || !table.load(calendar))
        return std::nullopt;
    const DayArray& days = calendar.days();
    std::vector<TDate> dates;
    dates.reserve(days.size());
    for (std::size_t i = 0; i < days.size(); ++i)
        dates.push_back(days.dateAt(i));
    return dates;
}

} // namespace quorvel::cli
