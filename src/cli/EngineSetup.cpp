#include "cli/EngineSetup.h"

#include "cli/Sources.h"

namespace quorvel::cli {

std::optional<std::string> EngineSetup::prepare(const CommonOptions& options, std::ostream& err) {
    m_criteria = storedCountCriteria();
    if (auto problem = options.applyCriteria(m_criteria))
        return problem;
    if (!loadStoredHolidays(options.dbDir, m_calendar, err))
        return "No answer: the holidays in '" + options.dbDir + "' could not be read";
    for (const std::string& word : options.holidays) {
        TDate date;
        if (auto problem = dateOption("--holiday", word, date))
            return problem;
        // Already marked is fine: the date counts as a holiday either way.
        m_calendar.AddMarkedDay(date.year(), date.month(), date.day(), "given with --holiday");
    }
    return std::nullopt;
}

} // namespace quorvel::cli
