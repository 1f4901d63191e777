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

bool loadStoredHolidays(const std::string& dbDir, HolidayCalendar& calendar, std::ostream& err) {
    HolidayTable table;
    return table.open(dbDir, HolidayTable::Creation::ReadOnly, err) && table.load(calendar);
}

} // namespace quorvel::cli
