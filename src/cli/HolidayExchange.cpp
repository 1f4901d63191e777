#include "cli/HolidayExchange.h"

#include "cli/HolidayTable.h"
#include "cli/InstanceGuard.h"
#include "date/DecimalDigits.h"
#include "holidays/storage/RowList.h"
#include "ical/HolidayExport.h"
#include "ical/HolidayImport.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

namespace quorvel::cli {
namespace {

std::optional<int> yearOf(const std::string& text) {
    if (!isYearText(text))
        return std::nullopt;
    return std::stoi(text);
}

} // namespace

std::optional<YearRange> yearOptions(Args& args, CommandIo io, int& exitStatus) {
    const auto from = args.value("--from");
    const auto thru = args.value("--thru");
    if (!from && !thru)
        return ical::defaultYears();
    exitStatus = ExitUsage;
    if (!from || !thru) {
        holidaysUsageError(io, "--from and --thru go together");
        return std::nullopt;
    }
    const auto first = yearOf(*from);
    const auto last = yearOf(*thru);
    if (!first || !last) {
        holidaysUsageError(io, "--from and --thru take years of up to four digits");
        return std::nullopt;
    }
    const YearRange years{std::min(*first, *last), std::max(*first, *last)};
    if (years.first < ical::FirstSupportedYear || years.last > ical::LastSupportedYear) {
        io.err << "Valid years are 1752 thru 3999\n";
        exitStatus = ExitRefused;
        return std::nullopt;
    }
    return years;
}

namespace {

// What export and import share: --ics FILE and the years.
struct Exchange {
    std::string file;
    ical::YearRange years;
};

// The options of `action`, every other word taken already; none, with the usage error or the
// refusal written and its status in `exitStatus`, when they do not do.
std::optional<Exchange> exchangeOptions(Args& args, const char* action, CommandIo io,
                                        int& exitStatus) {
    const auto file = args.value("--ics");
    const auto years = yearOptions(args, io, exitStatus);
    if (!years)
        return std::nullopt;
    exitStatus = ExitUsage;
    if (const std::string error = args.error(); !error.empty()) {
        holidaysUsageError(io, error);
        return std::nullopt;
    }
    if (!file) {
        holidaysUsageError(io, std::string(action) + " needs --ics FILE");
        return std::nullopt;
    }
    return Exchange{*file, *years};
}

} // namespace

int exportHolidaysTo(Args& args, const std::string& dbDir, CommandIo io) {
    int status = ExitOk;
    const auto exchange = exchangeOptions(args, "export", io, status);
    if (!exchange)
        return status;

    HolidayTable table;
    HolidayCalendar calendar;
    if (!table.open(dbDir, HolidayTable::Creation::ReadOnly, io.err) || !table.load(calendar))
        return ExitRefused;
    const ical::ExportResult result =
        ical::exportHolidays(calendar, exchange->file, exchange->years);
    (result.ok ? io.out : io.err) << result.text();
    return result.ok ? ExitOk : ExitRefused;
}

int importHolidaysFrom(Args& args, const std::string& dbDir, CommandIo io) {
    const bool dryRun = args.flag("--dry-run");
    int status = ExitOk;
    const auto exchange = exchangeOptions(args, "import", io, status);
    if (!exchange)
        return status;

    InstanceGuard instance(dbDir);
    // A dry run changes nothing, so it needs no sole instance.
    if (!dryRun && !instance.admitted(io))
        return ExitRefused;
    HolidayTable table;
    if (!table.open(
            dbDir, dryRun ? HolidayTable::Creation::ReadOnly : HolidayTable::Creation::ExistingOnly,
            io.err))
        return ExitRefused;
    ical::ImportResult result;
    if (!table.store()) {
        // No table yet: it is made only for a file that imports.
        const std::vector<HolidayRow> none;
        RowList noRows(none);
        result = ical::previewImport(noRows, exchange->file, exchange->years);
        if (!result.refused() && !dryRun) {
            if (!table.open(dbDir, HolidayTable::Creation::IfMissing, io.err))
                return ExitRefused;
            result = ical::importHolidays(*table.store(), exchange->file, exchange->years,
                                          ical::DryRun::No);
        }
    } else {
        result = ical::importHolidays(*table.store(), exchange->file, exchange->years,
                                      dryRun ? ical::DryRun::Yes : ical::DryRun::No);
    }
    reportStoreError(result.error);
    (result.refused() ? io.err : io.out) << result.text();
    if (result.refused())
        return ExitRefused;
    if (result.tableChanged()) {
        HolidayCalendar calendar;
        if (!table.load(calendar))
            return ExitRefused;
        noteHolidayConflicts(calendar, io);
    }
    return ExitOk;
}

} // namespace quorvel::cli
