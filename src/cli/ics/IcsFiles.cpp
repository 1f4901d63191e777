/*
 * Writes the holiday table out as iCalendar data and reads such files back into it. Export and
 * import share no state: each opens its own table from the query's directory, passes the work to
 * the ical functions, and turns the result into text and an exit code. icsFiles hands the pair to
 * the caller.
 */
#include "cli/ics/IcsFiles.h"

#include "cli/HolidayTable.h"
#include "cli/HolidaysCommand.h"
#include "cli/InstanceGuard.h"
#include "cli/Messages.h"
#include "holidays/storage/RowList.h"
#include "ical/HolidayExport.h"
#include "ical/HolidayImport.h"
#include "platform/Clock.h"

#include <ostream>
#include <vector>

namespace quorvel::cli {
namespace {

int exportFile(const ExchangeQuery& query, CommandIo io) {
    HolidayTable table;
    HolidayCalendar calendar;
    if (!table.open(query.dbDir, HolidayTable::Creation::ReadOnly, io.err) || !table.load(calendar))
        return ExitRefused;
    // A dash sends the calendar itself to io.out, so no summary follows that would mix with the
    // data.
    if (query.file == "-") {
        ical::writeIcs(calendar, query.years, clock::unixTime(), io.out);
        return ExitOk;
    }
    const ical::ExportResult result = ical::exportHolidays(calendar, query.file, query.years);
    if (!result.ok) {
        complain(io.err) << result.text();
        return ExitRefused;
    }
    io.out << result.text();
    return ExitOk;
}

int importFile(const ExchangeQuery& query, CommandIo io) {
    // Declared before the table, so it is destroyed after it.
    InstanceGuard instance(query.dbDir);
    // A dry run changes nothing, so it needs no sole instance.
    if (!query.dryRun && !instance.admitted(io))
        return ExitRefused;
    HolidayTable table;
    if (!table.open(query.dbDir,
                    query.dryRun ? HolidayTable::Creation::ReadOnly
                                 : HolidayTable::Creation::ExistingOnly,
                    io.err))
        return ExitRefused;
    ical::ImportResult result;
    // open can succeed without a store, so this must be checked before store() is dereferenced.
    if (!table.store()) {
        // No table yet: it is made only for a file that imports.
        const std::vector<HolidayRow> none;
        RowList noRows(none);
        // Previewed against an empty row list; for a dry run or a refused file this result is
        // final, otherwise the real import replaces it.
        result = ical::previewImport(noRows, query.file, query.years);
        if (!result.refused() && !query.dryRun) {
            if (!table.open(query.dbDir, HolidayTable::Creation::IfMissing, io.err))
                return ExitRefused;
            result =
                ical::importHolidays(*table.store(), query.file, query.years, ical::DryRun::No);
        }
    } else {
        result = ical::importHolidays(*table.store(), query.file, query.years,
                                      query.dryRun ? ical::DryRun::Yes : ical::DryRun::No);
    }
    reportStoreError(result.error);
    if (result.refused()) {
        complain(io.err) << result.text();
        return ExitRefused;
    }
    io.out << result.text();
    if (result.tableChanged()) {
        // Loaded afresh, so the conflict check sees the table as the import left it.
        HolidayCalendar calendar;
        if (!table.load(calendar))
            return ExitRefused;
        noteHolidayConflicts(calendar, io);
    }
    return ExitOk;
}

} // namespace

IcsExchange icsFiles() {
    return {exportFile, importFile};
}

} // namespace quorvel::cli
