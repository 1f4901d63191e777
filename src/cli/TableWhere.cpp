#include "cli/TableWhere.h"

#include "holidays/storage/HolidayStore.h"
#include "platform/XdgPaths.h"

#include <filesystem>
#include <ostream>

namespace quorvel::cli {

int tellTableWhere(const std::string& dbDir, CommandIo io) {
    std::error_code error;
    const std::filesystem::path file =
        std::filesystem::absolute(HolidayStore::filePath(xdg::holidayTableDir(dbDir)), error);
    io.out << file.lexically_normal().string() << '\n';
    return ExitOk;
}

} // namespace quorvel::cli
