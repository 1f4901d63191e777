#include "holidays/storage/HolidaySchema.h"

#include "holidays/storage/HolidayFile.h"
#include "sqlite/SqlStatement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>

namespace quorvel {
namespace {

constexpr std::array<const char*, HolidayFieldCount> FieldNames{
    "TYPE", "YEAR", "MONTH", "DAY", "DESCRIPTION", "FROMYR", "TOYR", "RECURTYPE", "RECURPARM"};

constexpr char CreateStatement[] =
    "CREATE TABLE \"HOLIDAY\" (\"TYPE\" CHAR(1) NOT NULL, \"YEAR\" INTEGER NOT NULL, "
    "\"MONTH\" INTEGER NOT NULL, \"DAY\" INTEGER NOT NULL, \"DESCRIPTION\" CHAR(40), "
    "\"FROMYR\" INTEGER, \"TOYR\" INTEGER, \"RECURTYPE\" CHAR(1), \"RECURPARM\" CHAR(1), "
    "PRIMARY KEY (\"TYPE\", \"YEAR\", \"MONTH\", \"DAY\")) WITHOUT ROWID";

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

StoreStatus layoutFault(HolidayFile& file, StoreError::Fault fault) {
    return storeFault(fault, {file.path(), "HOLIDAY"});
}

// The file's own object of that name must be a stored table whose every value is one of its
// rows: no view or virtual table (whose module would run), no generated column, no index on an
// expression or over part of the rows (a function in the schema would run).
StoreStatus checkPlainTable(HolidayFile& file) {
    SqlStatement object(file.sql(),
                        "SELECT type, sql LIKE 'CREATE VIRTUAL%' FROM main.sqlite_schema "
                        "WHERE name = 'HOLIDAY' COLLATE NOCASE AND type IN ('table', 'view')");
    if (!object.step()) {
        return object.ok() ? layoutFault(file, StoreError::Fault::NoTable)
                           : file.failure(object.resultCode());
    }
    if (object.text(0) != "table" || object.integer(1) != 0) {
        return layoutFault(file, StoreError::Fault::NotPlainTable);
    }
    SqlStatement computed(
        file.sql(),
        "SELECT (SELECT count(*) FROM pragma_table_xinfo('HOLIDAY') WHERE hidden <> 0) + "
        "(SELECT count(*) FROM pragma_index_list('HOLIDAY') AS i WHERE i.partial OR EXISTS "
        "(SELECT 1 FROM pragma_index_xinfo(i.name) WHERE cid = -2))");
    if (!computed.step()) {
        return file.failure(computed.resultCode());
    }
    if (computed.integer(0) != 0) {
        return layoutFault(file, StoreError::Fault::NotPlainTable);
    }
    return std::nullopt;
}

// Whether the file holds nothing but the table as createHolidayTable() makes it, which passes
// every check below: those checks cost more than the rest of a short command's start.
bool holdsOnlyOurTable(HolidayFile& file) {
    SqlStatement objects(file.sql(), "SELECT type, name, sql FROM main.sqlite_schema LIMIT 2");
    if (!objects.step() || objects.text(0) != "table" || objects.text(1) != "HOLIDAY" ||
        objects.text(2) != CreateStatement) {
        return false;
    }
    return !objects.step() && objects.ok();
}

} // namespace

StoreStatus checkHolidaySchema(HolidayFile& file) {
    if (holdsOnlyOurTable(file)) {
        return std::nullopt;
    }
    if (StoreStatus fault = checkPlainTable(file)) {
        return fault;
    }
    std::map<std::string, bool> present;
    std::map<std::int64_t, std::string> key; // position in the key -> field name
    SqlStatement columns(file.sql(), "SELECT name, pk FROM pragma_table_info('HOLIDAY')");
    while (columns.step()) {
        const std::string name = upper(columns.text(0));
        present[name] = true;
        if (const std::int64_t position = columns.integer(1); position > 0) {
            key[position] = name;
        }
    }
    if (!columns.ok()) {
        return file.failure(columns.resultCode());
    }
    if (present.empty()) {
        return layoutFault(file, StoreError::Fault::NoTable);
    }
    if (key.empty()) {
        return layoutFault(file, StoreError::Fault::NoPrimaryKey);
    }
    const bool allFields = std::all_of(FieldNames.begin(), FieldNames.end(),
                                       [&present](const char* name) { return present[name]; });
    std::vector<std::string> keyFields;
    keyFields.reserve(key.size());
    for (const auto& [position, name] : key) {
        keyFields.push_back(name);
    }
    const std::vector<std::string> holidayKey(FieldNames.begin(),
                                              FieldNames.begin() + HolidayKeyFieldCount);
    if (!allFields || keyFields != holidayKey) {
        return layoutFault(file, StoreError::Fault::NotHolidayLayout);
    }
    return std::nullopt;
}

StoreStatus createHolidayTable(HolidayFile& file) {
    const int code = file.sql().exec(CreateStatement);
    return SqlConnection::succeeded(code) ? StoreStatus() : file.failure(code);
}

} // namespace quorvel
