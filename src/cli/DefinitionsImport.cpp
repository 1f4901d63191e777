#include "cli/DefinitionsImport.h"

#include "cli/AddRequest.h"
#include "cli/DefinitionsJson.h"
#include "cli/HolidayTable.h"
#include "cli/HolidaysCommand.h"
#include "cli/InstanceGuard.h"
#include "cli/Messages.h"
#include "holidays/admission/DefinitionBatch.h"
#include "holidays/marking/HolidayMarking.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <set>
#include <tuple>

namespace quorvel::cli {
namespace {

// Far beyond any table's definitions; a larger input is no document of ours.
constexpr std::size_t MaxDocumentBytes = std::size_t{64} << 20;

// The document of `file` ("-": standard input), or none with the refusal written.
std::optional<std::string> readDocument(const std::string& file, CommandIo io) {
    std::ifstream opened;
    std::istream* in = &io.in;
    if (file != "-") {
        std::error_code error;
        if (std::filesystem::is_directory(file, error)) {
            complain(io.err) << file << ": is a folder\n";
            return std::nullopt;
        }
        opened.open(file, std::ios::binary);
        if (!opened) {
            complain(io.err) << file << ": " << std::strerror(errno) << "\n";
            return std::nullopt;
        }
        in = &opened;
    }
    std::string text;
    char buffer[65536];
    while (in->read(buffer, sizeof buffer) || in->gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in->gcount()));
        if (text.size() > MaxDocumentBytes) {
            complain(io.err) << file << ": larger than 64 MiB\n";
            return std::nullopt;
        }
    }
    if (in->bad()) {
        complain(io.err) << file << ": read error\n";
        return std::nullopt;
    }
    return text;
}

using RowKey = std::tuple<std::string, int, int, int>;

} // namespace

int addDefinitionsFromJson(const std::string& file, const std::string& dbDir, CommandIo io) {
    const std::string source = file == "-" ? "standard input" : file;
    const std::optional<std::string> text = readDocument(file, io);
    if (!text)
        return ExitRefused;
    const DefinitionsReading reading = readDefinitionsJson(*text);
    if (!reading.error.empty()) {
        complain(io.err) << source << ": " << reading.error << "\n";
        return ExitUsage;
    }

    InstanceGuard instance(dbDir);
    if (!instance.admitted(io))
        return ExitRefused;
    HolidayTable table;
    // The table is made only for a document that stores something.
    if (!table.open(dbDir, HolidayTable::Creation::ExistingOnly, io.err))
        return ExitRefused;
    if (table.store()) {
        std::set<RowKey> stored;
        const StoreStatus error = table.store()->forEachRow([&stored](const HolidayRow& row) {
            stored.emplace(row.type, row.year, row.month, row.day);
            return true;
        });
        if (reportStoreError(error))
            return ExitRefused;
        for (std::size_t i = 0; i < reading.rows.size(); ++i) {
            const HolidayRow& row = reading.rows[i];
            if (stored.contains({row.type, row.year, row.month, row.day})) {
                complain(io.err) << source << ": " << definitionFault(i, keyName(AddField::Date))
                                 << ": " << AlreadyStoredText << "\n";
                return ExitUsage;
            }
        }
    }
    if (reading.rows.empty())
        return ExitOk;
    if (!table.store() && !table.open(dbDir, HolidayTable::Creation::IfMissing, io.err))
        return ExitRefused;
    if (reportStoreError(addDefinitions(*table.store(), reading.rows)))
        return ExitRefused;
    HolidayCalendar calendar;
    if (!table.load(calendar))
        return ExitRefused;
    noteHolidayConflicts(calendar, io);
    return ExitOk;
}

} // namespace quorvel::cli
