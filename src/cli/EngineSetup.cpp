#include "cli/EngineSetup.h"

#include "cli/Sources.h"
#include "platform/XdgPaths.h"

namespace quorvel::cli {

std::optional<std::string> EngineSetup::prepare(const CommonOptions& options, std::ostream& err) {
    std::string settingsProblem;
    const auto stored = storedCountCriteria(settingsProblem);
    if (!stored)
        return settingsProblem;
    m_criteria = *stored;
    if (auto problem = options.applyCriteria(m_criteria))
        return problem;
    if (!loadStoredHolidays(options.dbDir, m_calendar, err))
        return "No answer: the holidays in '" + xdg::holidayTableDir(options.dbDir).string() +
               "' could not be read";
    // All the run's dates go in together: one by one, each would rebuild the whole index.
    std::vector<Day> given;
    given.reserve(options.holidays.size());
    for (const std::string& word : options.holidays) {
        TDate date;
        if (auto problem = dateOption("--holiday", word, date))
            return problem;
        Day day;
        day.year = date.year();
        day.month = date.month();
        day.day = date.day();
        day.setDescription("given with --holiday");
        given.push_back(day);
    }
    // Already marked is fine: the date counts as a holiday either way.
    m_calendar.AddMarkedDays(given);
    return std::nullopt;
}

} // namespace quorvel::cli
