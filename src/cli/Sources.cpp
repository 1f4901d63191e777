#include "cli/Sources.h"

#include "cli/HolidayTable.h"
#include "settings/CountSettings.h"
#include "settings/TipsSettings.h"

namespace quorvel::cli {

std::optional<CountCriteria> storedCountCriteria(std::string& problem) {
    auto criteria = readStoredCountCriteria(problem);
    if (!criteria)
        problem += "\nNo answer: the settings store is damaged or not a settings store; it was "
                   "left as it is";
    return criteria;
}

CautionNotes storedCautionNotes() {
    Settings settings;
    return {!isTipSwitchedOff(settings, Setting::TipCalc1),
            !isTipSwitchedOff(settings, Setting::TipCalc2)};
}

bool loadStoredHolidays(const std::string& dbDir, HolidayCalendar& calendar, std::ostream& err) {
    HolidayTable table;
    return table.open(dbDir, HolidayTable::Creation::ReadOnly, err) && table.load(calendar);
}

} // namespace quorvel::cli
