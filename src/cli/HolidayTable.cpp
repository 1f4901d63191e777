#include "cli/HolidayTable.h"

#include "cli/Messages.h"
#include "platform/MessageBox.h"
#include "platform/XdgPaths.h"

#include <filesystem>
#include <ostream>

namespace quorvel::cli {

bool reportStoreError(const StoreStatus& error) {
    if (!error)
        return false;
    showMessage(storeErrorMessage(*error), StoreErrorCaption, MbOk | MbIconExclamation);
    return true;
}

bool HolidayTable::open(const std::string& directory, Creation creation, std::ostream& err) {
    m_store.reset();
    const std::string folder = xdg::holidayTableDir(directory).string();
    std::error_code error;
    if (xdg::isDefaultHolidayTableDir(directory) && !std::filesystem::exists(folder, error)) {
        if (creation != Creation::IfMissing)
            return true; // nothing stored yet
        if (std::filesystem::create_directories(folder, error))
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (!std::filesystem::is_directory(folder, error)) {
        complain(err) << "The database directory '" << folder << "' cannot be used\n";
        return false;
    }
    HolidayStore::Opening opened =
        HolidayStore::open(folder,
                           creation == Creation::ReadOnly ? HolidayStore::Access::Read
                                                          : HolidayStore::Access::ReadWrite,
                           creation == Creation::IfMissing ? HolidayStore::Creation::IfMissing
                                                           : HolidayStore::Creation::ExistingOnly);
    if (opened.error) {
        complain(err) << storeErrorLine(*opened.error) << '\n'
                      << (opened.creationFailed ? "Create failed\n" : "")
                      << "Unable to open HolidayDB\n";
        return false;
    }
    m_store = std::move(opened.store);
    return true;
}

bool HolidayTable::load(HolidayCalendar& calendar) {
    if (!m_store)
        return true;
    return !reportStoreError(calendar.LoadHolidays(*m_store));
}

} // namespace quorvel::cli
