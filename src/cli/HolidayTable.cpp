#include "cli/HolidayTable.h"

#include "holidays/DbEngine.h"

#include <filesystem>
#include <ostream>

namespace quorvel::cli {

bool HolidayTable::open(const std::string& directory, Creation creation, std::ostream& err) {
    m_db.reset();
    m_env = DbEnvironment{};
    m_env.directory = directory.empty() ? "." : directory;
    if (DbEngine::openStandardDatabase(m_env) != StatusOk) {
        err << "The database directory '" << m_env.directory << "' cannot be used\n";
        return false;
    }
    std::error_code ignored;
    if (creation == Creation::ExistingOnly &&
        !std::filesystem::exists(Table::storageFile(m_env.directory, HolidayDB::TableName),
                                 ignored))
        return true;
    try {
        m_db = std::make_unique<HolidayDB>(m_env);
    } catch (const PXException& e) {
        err << e.text << "\nUnable to open HolidayDB\n";
        return false;
    }
    return true;
}

bool HolidayTable::load(HolidayCalendar& calendar) {
    if (!m_db)
        return true;
    bool complete = true;
    calendar.LoadHolidays(*m_db, [&complete](DbStatus status) {
        ReportDbError(status);
        complete = false;
    });
    return complete;
}

} // namespace quorvel::cli
