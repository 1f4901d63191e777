#include "cli/HolidayTable.h"

#include "cli/Messages.h"
#include "holidays/storage/DbEngine.h"
#include "holidays/storage/DbError.h"

#include <filesystem>
#include <ostream>

namespace quorvel::cli {

bool HolidayTable::open(const std::string& directory, Creation creation, std::ostream& err) {
    m_db.reset();
    m_env = DbEnvironment{};
    m_env.directory = directory.empty() ? "." : directory;
    if (DbEngine::openStandardDatabase(m_env) != StatusOk) {
        complain(err) << "The database directory '" << m_env.directory << "' cannot be used\n";
        return false;
    }
    std::error_code ignored;
    if (creation != Creation::IfMissing &&
        !std::filesystem::exists(Table::storageFile(m_env.directory, HolidayDB::TableName),
                                 ignored))
        return true;
    const TableAccess access =
        creation == Creation::ReadOnly ? TableAccess::Read : TableAccess::ReadWrite;
    try {
        m_db = std::make_unique<HolidayDB>(m_env, access);
    } catch (const PXException& e) {
        if (access == TableAccess::Read && lastDbError().status == StatusNoSuchTable)
            return true;
        complain(err) << e.text << "\nUnable to open HolidayDB\n";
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
