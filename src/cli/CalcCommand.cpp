#include "cli/BatchLines.h"
#include "cli/CalcBatch.h"
#include "cli/Commands.h"
#include "cli/CountBatch.h"
#include "date/IsoDate.h"
#include "cli/SettingsCommand.h"
#include "cli/Sources.h"
#include "date/ActualText.h"
#include "date/CountableDays.h"
#include "date/MarkedDaySet.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::cli {

namespace {

constexpr const char* CalcHelp =
    "  quorvel calc --start YYYY-MM-DD (--plus N | --minus N) --unit days|weeks|months|years\n"
    "               [criteria] [--holiday YYYY-MM-DD]... [--db-dir DIR] [--config-dir DIR] "
    "[--batch]\n"
    "      Prints the date N days, weeks, months or years from the start (N at most six\n"
    "      digits), reckoned as the window's Calculate does.\n"
    "      --batch: reads lines \"START +N UNIT\" or \"START -N UNIT\" from standard input\n"
    "      instead and writes the result date for each.\n";
constexpr const char* CountHelp =
    "  quorvel count --from YYYY-MM-DD --to YYYY-MM-DD [--actual days|weeks|months|years]\n"
    "               [criteria] [--holiday YYYY-MM-DD]... [--db-dir DIR] [--config-dir DIR] "
    "[--batch]\n"
    "      Prints the countable days between the dates, then the Actual difference\n"
    "      (default --actual days).\n"
    "      --batch: reads lines \"FROM TO\" (blanks or a comma between) from standard input\n"
    "      instead and writes \"COUNT<TAB>ACTUAL\" for each.\n";
// Shown once after both commands in the full help, and after either on a usage error.
constexpr const char* SharedHelp =
    "    criteria for calc and count, each overriding the count criteria stored in the\n"
    "    settings (--config-dir DIR, else $QUORVEL_CONFIG_DIR, else ~/.config/Quorvel):\n"
    "      --days XXXXXXX   seven 0/1 flags, Monday first: the weekdays that count\n"
    "      --hol 0|1        1: marked holidays count like other days\n"
    "      --early 0|1      1: the earlier date of a range counts\n"
    "      --late 0|1       1: the later date of a range counts\n"
    "      --skip 0|1|2     after an addition by days: 0 no skip, 1 past Saturday, Sunday and\n"
    "                       holidays, 2 past Sunday and holidays\n"
    "    --holiday marks one more date for this run (repeatable), added to the holidays of the\n"
    "    table in --db-dir (default: the current directory).\n"
    "    Dates run from 1752-09-14 to 3999-12-31. Cautions go to standard error as \"note: ...\".\n"
    "    Batches: one output line per input line, in order; a blank line answers with a blank\n"
    "    line; the last line needs no line break; a bad line answers \"error: <message>\" and\n"
    "    the batch goes on; the exit status is 1 when any line failed.\n";
const std::string CountAndSharedHelp = std::string(CountHelp) + SharedHelp;

} // namespace

const char* const CalcUsage = CalcHelp;
const char* const CountUsage = CountAndSharedHelp.c_str();

namespace {

constexpr int InvalidDateId = 402;

int usageError(CommandIo io, const char* command, const std::string& problem, const char* usage) {
    io.err << "quorvel " << command << ": " << problem << "\n\nUsage:\n" << usage << SharedHelp;
    return ExitUsage;
}

int refuse(CommandIo io, const std::string& message) {
    io.err << message << '\n';
    return ExitRefused;
}

// The options shared by calc and count, taken out of the words before the usage check.
struct CommonOptions {
    std::optional<std::string> days, hol, early, late, skip;
    std::vector<std::string> holidays;
    std::string dbDir = ".";
    bool batch = false;

    explicit CommonOptions(Args& args)
        : days(args.value("--days")), hol(args.value("--hol")), early(args.value("--early")),
          late(args.value("--late")), skip(args.value("--skip")),
          holidays(args.values("--holiday")), batch(args.flag("--batch")) {
        if (auto dir = args.value("--db-dir"))
            dbDir = *dir;
    }
};

// A flag given as "0" or "1" (or up to "2" for skip); nullopt for anything else.
std::optional<int> smallNumber(const std::string& value, int highest) {
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '0' + highest)
        return value[0] - '0';
    return std::nullopt;
}

// The stored criteria with the command line's flags over them; the refusal text on error.
std::optional<std::string> applyCriteria(const CommonOptions& options, CountCriteria& c) {
    if (options.days) {
        const std::string& days = *options.days;
        if (days.size() != 7 || days.find_first_not_of("01") != std::string::npos)
            return "--days needs seven flags 0 or 1, Monday first (for example 1111100)";
        c.setDaysText(days);
    }
    struct Flag {
        const std::optional<std::string>& value;
        std::int32_t& field;
        const char* problem;
    };
    const Flag flags[] = {{options.hol, c.hol, "--hol needs 0 or 1"},
                          {options.early, c.early, "--early needs 0 or 1"},
                          {options.late, c.late, "--late needs 0 or 1"}};
    for (const Flag& flag : flags) {
        if (!flag.value)
            continue;
        const auto v = smallNumber(*flag.value, 1);
        if (!v)
            return flag.problem;
        flag.field = *v;
    }
    if (options.skip) {
        const auto v = smallNumber(*options.skip, 2);
        if (!v)
            return "--skip needs 0, 1 or 2";
        c.setSkipCode(*v);
    }
    c.refresh();
    return std::nullopt;
}

// The stored holidays and the extra --holiday dates; the refusal text on a bad date or a
// table that could not be read (whose own message is already on `err`).
std::optional<std::string> collectHolidays(const CommonOptions& options, MarkedDaySet& set,
                                           std::ostream& err) {
    std::optional<std::vector<TDate>> stored = storedHolidays(options.dbDir, err);
    if (!stored)
        return "No answer: the holidays in '" + options.dbDir + "' could not be read";
    std::vector<TDate>& dates = *stored;
    for (const std::string& word : options.holidays) {
        const TDate date = parseIsoDate(word);
        if (!date.isValid())
            return std::string(textById(InvalidDateId)) + ": --holiday " + word;
        dates.push_back(date);
    }
    set.assign(dates);
    return std::nullopt;
}

struct Setup {
    CountCriteria criteria = storedCountCriteria();
    MarkedDaySet holidays;
};

std::optional<std::string> prepare(const CommonOptions& options, Setup& setup, std::ostream& err) {
    if (auto problem = applyCriteria(options, setup.criteria))
        return problem;
    return collectHolidays(options, setup.holidays, err);
}

std::optional<std::string> dateOption(const char* option, const std::string& value, TDate& date) {
    date = parseIsoDate(value);
    if (date.isValid())
        return std::nullopt;
    return std::string(textById(InvalidDateId)) + ": " + option + " " + value;
}

void writeNote(CommandIo io, int id) {
    io.err << "note: " << textById(id) << '\n';
}

} // namespace

int runCalc(Args& args, CommandIo io) {
    if (!applyConfigDirOption(args))
        return usageError(io, "calc", "--config-dir needs a folder", CalcUsage);
    const CommonOptions options(args);
    const auto start = args.value("--start");
    const auto plus = args.value("--plus");
    const auto minus = args.value("--minus");
    const auto unit = args.value("--unit");
    if (std::string problem = args.error(); !problem.empty())
        return usageError(io, "calc", problem, CalcUsage);
    if (options.batch && (start || plus || minus || unit))
        return usageError(io, "calc", "--batch takes its queries from standard input only",
                          CalcUsage);
    if (!options.batch) {
        if (!start)
            return usageError(io, "calc", "--start is required", CalcUsage);
        if (plus && minus)
            return usageError(io, "calc", "give --plus or --minus, not both", CalcUsage);
        if (!plus && !minus)
            return usageError(io, "calc", "--plus N or --minus N is required", CalcUsage);
        if (!unit)
            return usageError(io, "calc", "--unit is required", CalcUsage);
    }

    Setup setup;
    if (auto problem = prepare(options, setup, io.err))
        return refuse(io, *problem);

    const CautionNotes cautions = storedCautionNotes();
    if (options.batch) {
        std::string output, notes;
        const BatchStatus status =
            calcBatch(readAll(io.in), setup.criteria, setup.holidays, output, notes, cautions);
        io.out.write(output.data(), static_cast<std::streamsize>(output.size()));
        io.err << notes;
        return status == BatchStatus::AllAnswered ? ExitOk : ExitRefused;
    }

    TDate startDate;
    if (auto problem = dateOption("--start", *start, startDate))
        return refuse(io, *problem);
    const int unitIndex = unitFromWord(*unit);
    if (unitIndex < 0)
        return refuse(io, std::string(UnknownUnitText) + ": --unit " + *unit);

    const CalcAnswer answer =
        answerCalc(startDate, plus ? PlusMinus::Plus : PlusMinus::Minus, unitIndex,
                   plus ? *plus : *minus, setup.criteria, setup.holidays);
    if (cautions.calc1 && answer.calc1Caution)
        writeNote(io, 471);
    if (answer.answered())
        io.out << isoDate(answer.date) << '\n';
    else
        io.err << answer.error << '\n';
    if (cautions.calc2 && answer.calc2Caution)
        writeNote(io, 472);
    return answer.answered() ? ExitOk : ExitRefused;
}

int runCount(Args& args, CommandIo io) {
    if (!applyConfigDirOption(args))
        return usageError(io, "count", "--config-dir needs a folder", CountHelp);
    const CommonOptions options(args);
    const auto from = args.value("--from");
    const auto to = args.value("--to");
    const auto actual = args.value("--actual");
    if (std::string problem = args.error(); !problem.empty())
        return usageError(io, "count", problem, CountHelp);
    if (options.batch && (from || to))
        return usageError(io, "count", "--batch takes its dates from standard input only",
                          CountHelp);
    if (!options.batch && (!from || !to))
        return usageError(io, "count", "--from and --to are required", CountHelp);

    Setup setup;
    if (auto problem = prepare(options, setup, io.err))
        return refuse(io, *problem);
    const int actualIndex = actual ? unitFromWord(*actual) : ActualDays;
    if (actualIndex < 0)
        return refuse(io, std::string(UnknownUnitText) + ": --actual " + *actual);

    if (options.batch) {
        CountBatch batch(setup.criteria, setup.holidays, actualIndex);
        return batch.answer(io.in, io.out) == BatchStatus::AllAnswered ? ExitOk : ExitRefused;
    }

    TDate first, second;
    if (auto problem = dateOption("--from", *from, first))
        return refuse(io, *problem);
    if (auto problem = dateOption("--to", *to, second))
        return refuse(io, *problem);
    io.out << countableDays(first, second, setup.criteria, setup.holidays) << '\n'
           << ActualText(first, second, actualIndex).view() << '\n';
    return ExitOk;
}

} // namespace quorvel::cli
