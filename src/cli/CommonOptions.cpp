#include "cli/CommonOptions.h"

#include "cli/BatchLines.h"
#include "cli/Command.h"
#include "cli/CsvBatch.h"
#include "cli/OptionChecks.h"
#include "cli/WorkdayOptions.h"
#include "date/IsoDate.h"
#include "res/MessageIds.h"
#include "text/DateReader.h"

#include <ostream>

namespace quorvel::cli {

const char* const SharedHelp =
    "    criteria for calc and count, each overriding the count criteria stored in the\n"
    "    settings (--config-dir DIR, else $QUORVEL_CONFIG_DIR, else ~/.config/Quorvel):\n"
    "      --days XXXXXXX   the weekdays that count: seven flags, Monday first, 1 works\n"
    "                       (numpy's weekmask: 1111100 is Monday to Friday)\n"
    "      --weekend CODE   or the days off, as WORKDAY.INTL and NETWORKDAYS.INTL take them:\n"
    "                       1 Sat+Sun, 2 Sun+Mon, 3 Mon+Tue, 4 Tue+Wed, 5 Wed+Thu, 6 Thu+Fri,\n"
    "                       7 Fri+Sat; 11 Sun, 12 Mon, ... 17 Sat only; or seven flags, Monday\n"
    "                       first, 1 off (0000011 = Saturday and Sunday off); not with --days\n"
    "      --hol 0|1        1: marked holidays count like other days\n"
    "      --early 0|1      1: the earlier date of a range counts\n"
    "      --late 0|1       1: the later date of a range counts\n"
    "      --skip 0|1|2     after an addition by days: 0 no skip, 1 past Saturday, Sunday and\n"
    "                       holidays, 2 past Sunday and holidays\n"
    "    --holiday marks one more date for this run (repeatable), added to the holidays of the\n"
    "    table in --db-dir (default: $QUORVEL_DB_DIR, else ~/.local/share/Quorvel).\n"
    "    Dates run from 1752-09-14 to 3999-12-31. Cautions go to standard error as \"note: ...\".\n"
    "    --explain: after the answer, why it is what it is: how many days of the span were\n"
    "    left out for each reason (weekday not counted, start or end date not counted, a\n"
    "    holiday by its description, skipped past a weekend or holiday) and the first 50 of\n"
    "    them (calc: a calculation by days, and the days a --roll passed over in any unit;\n"
    "    not with --batch).\n"
    "    --json: the answer as one JSON document (ISO dates, the criteria, the counts, the\n"
    "    explanation when asked); with --batch one JSON object a line (JSON Lines), {} for a\n"
    "    blank line and {\"error\": ...} for a bad one. A refusal still goes to standard error.\n"
    "    Batches: one output line per input line, in order, each written as soon as its line\n"
    "    has come (a program may write one query and wait for its answer); a blank line\n"
    "    answers with a blank line; the last line needs no line break; a bad line answers\n"
    "    \"error: <message>\" and the batch goes on; a line longer than 512 bytes is answered\n"
    "    so at once and read past; the exit status is 1 when any line failed.\n"
    "    --batch --csv: the input is CSV (RFC 4180) with a header row naming its columns\n"
    "    (calc: start, amount, unit, the amount +N, -N or N; count: from, to; other names with\n"
    "    --start-column NAME, --amount-column, --unit-column, --from-column, --to-column).\n"
    "    Each output row is the input row with the answer columns after it (calc: answer;\n"
    "    count: countable, actual) and an error column, empty unless the row failed; a row\n"
    "    longer than 4096 bytes is answered with an error. Not with --json. The delimiter is\n"
    "    the one the header row uses (',', ';' or tab) or --delimiter's (',', ';' or tab), and\n"
    "    the output keeps it; a UTF-8 byte order mark before the header is read past and\n"
    "    written back.\n";

namespace {

// A flag given as "0" or "1" (or up to "2" for skip); nullopt for anything else.
std::optional<int> smallNumber(const std::string& value, int highest) {
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '0' + highest)
        return value[0] - '0';
    return std::nullopt;
}

} // namespace

void CommonOptions::addTo(CLI::App& app) {
    app.add_option("--days", days,
                   "the weekdays that count: seven flags, Monday first, 1 works (1111100)")
        ->type_name("XXXXXXX");
    app.add_option("--weekend", weekend,
                   "or the days off: a WORKDAY.INTL code (1-7, 11-17) or seven flags, 1 off")
        ->type_name("CODE");
    app.add_option("--hol", hol, "1: marked holidays count like other days")->type_name("0|1");
    app.add_option("--early", early, "1: the earlier date of a range counts")->type_name("0|1");
    app.add_option("--late", late, "1: the later date of a range counts")->type_name("0|1");
    app.add_option(
           "--skip", skip,
           "after an addition by days: 1 past weekends and holidays, 2 past Sundays and holidays")
        ->type_name("0|1|2");
    app.add_option("--holiday", holidays, "marks one more date for this run (repeatable)")
        ->type_name("YYYY-MM-DD")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    addDbDirOption(app, dbDir);
    addConfigDirOption(app);
    app.add_flag("--batch", batch, "one query a line from standard input");
    app.add_flag("--csv", csv, "with --batch: CSV with a header row in, the rows with answers out");
    app.add_option("--delimiter", delimiter, "with --csv: ',', ';' or tab (default: the header's)")
        ->type_name("CHAR");
    app.add_flag("--json", json, "the answer as JSON (JSON Lines with --batch)");
    app.add_flag("--explain", explain, "why the answer is what it is, after it");
}

std::optional<std::string> CommonOptions::criteriaUsageProblem() const {
    std::optional<std::string> daysText = days;
    WeekendProblem problem = weekendAsDays(daysText, weekend, "--days", "--weekend");
    if (!problem.usage.empty())
        return problem.usage;
    return std::nullopt;
}

std::optional<std::string> CommonOptions::applyCriteria(CountCriteria& c) const {
    std::optional<std::string> daysText = days;
    if (WeekendProblem problem = weekendAsDays(daysText, weekend, "--days", "--weekend");
        problem.any())
        return problem.refusal.empty() ? problem.usage : problem.refusal;
    if (daysText) {
        if (daysText->size() != 7 || daysText->find_first_not_of("01") != std::string::npos)
            return "--days needs seven flags 0 or 1, Monday first (for example 1111100)";
        c.setDaysText(*daysText);
    }
    struct Flag {
        const std::optional<std::string>& value;
        std::int32_t& field;
        const char* problem;
    };
    const Flag flags[] = {{hol, c.hol, "--hol needs 0 or 1"},
                          {early, c.early, "--early needs 0 or 1"},
                          {late, c.late, "--late needs 0 or 1"}};
    for (const Flag& flag : flags) {
        if (!flag.value)
            continue;
        const auto v = smallNumber(*flag.value, 1);
        if (!v)
            return flag.problem;
        flag.field = *v;
    }
    if (skip) {
        const auto v = smallNumber(*skip, 2);
        if (!v)
            return "--skip needs 0, 1 or 2";
        c.setSkipCode(*v);
    }
    c.refresh();
    return std::nullopt;
}

std::optional<std::string> csvOptionsProblem(const CommonOptions& options, bool columnsGiven) {
    if (options.csv && !options.batch)
        return "--csv is the form of a --batch";
    if (options.csv && options.json)
        return "give --csv or --json, not both";
    if (columnsGiven && !options.csv)
        return "the column options name the columns of a --batch --csv";
    if (options.delimiter && !options.csv)
        return "--delimiter is the delimiter of a --batch --csv";
    if (options.delimiter && !csvDelimiter(*options.delimiter))
        return "--delimiter takes ',', ';' or tab";
    return std::nullopt;
}

std::optional<std::string> dateOption(const char* option, const std::string& value, TDate& date) {
    const DateReading reading = readDateText(value);
    date = reading.date.date;
    if (reading.read())
        return std::nullopt;
    std::string message = std::string(textById(IdsInvalidDate)) + ": ";
    if (option)
        message += std::string(option) + " ";
    message += value;
    // A date that has a known form but is no day in range needs no lesson in forms.
    if (reading.refusal == DateRefusal::Unrecognizable)
        message += " (wanted " + wantedDateForms(value, DateTextConventions::current().order) + ")";
    return message;
}

TDate readDate(std::string_view text) {
    return readDateText(text).date.date;
}

} // namespace quorvel::cli
