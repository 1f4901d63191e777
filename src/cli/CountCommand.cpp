#include "cli/AnswerReport.h"
#include "cli/BatchLines.h"
#include "cli/Commands.h"
#include "cli/CommonOptions.h"
#include "cli/CountBatch.h"
#include "cli/CsvBatch.h"
#include "cli/EngineSetup.h"
#include "cli/Explanation.h"
#include "cli/JsonAnswers.h"
#include "cli/SettingsCommand.h"
#include "cli/WorkdayOptions.h"
#include "date/ActualText.h"
#include "date/CountExplanation.h"
#include "date/CountableDays.h"
#include "date/IsoDate.h"
#include "res/MessageIds.h"
#include "res/StringTable.h"

#include <ostream>
#include <sstream>
#include <string>

namespace quorvel::cli {
namespace {

constexpr const char* CountHelp =
    "  quorvel count --from YYYY-MM-DD --to YYYY-MM-DD [--actual days|weeks|months|years]\n"
    "               [criteria] [--inclusive] [--holiday YYYY-MM-DD]... [--db-dir DIR]\n"
    "               [--config-dir DIR] [--batch [--csv]] [--explain] [--json]\n"
    "      Prints the countable days between the dates, then the Actual difference\n"
    "      (default --actual days).\n"
    "      --inclusive: both dates count, as NETWORKDAYS counts (the same as --early 1\n"
    "      --late 1; not with --early or --late).\n"
    "      --batch: reads lines \"FROM TO\" (blanks or a comma between) from standard input\n"
    "      instead and writes \"COUNT<TAB>ACTUAL\" for each.\n";
// The full help shows the shared part once, after both commands.
const std::string CountAndSharedHelp = std::string(CountHelp) + SharedHelp;

} // namespace

const char* const CountUsage = CountAndSharedHelp.c_str();

int runCount(Args& args, CommandIo io, ReportInput* report) {
    if (!applyConfigDirOption(args))
        return usageError(io, "count", "--config-dir needs a folder", CountHelp);
    CommonOptions options(args);
    const bool inclusive = args.flag("--inclusive");
    const auto from = args.value("--from");
    const auto to = args.value("--to");
    const auto actual = args.value("--actual");
    const auto fromColumn = args.value("--from-column");
    const auto toColumn = args.value("--to-column");
    if (std::string problem = args.error(); !problem.empty())
        return usageError(io, "count", problem, CountHelp);
    if (auto problem = csvOptionsProblem(options, fromColumn || toColumn))
        return usageError(io, "count", *problem, CountHelp);
    if (auto problem = options.criteriaUsageProblem())
        return usageError(io, "count", *problem, CountHelp);
    if (auto problem =
            inclusiveProblem(inclusive, options.early.has_value(), options.late.has_value()))
        return usageError(io, "count", *problem, CountHelp);
    if (inclusive)
        options.early = options.late = "1";
    if (options.batch && (from || to))
        return usageError(io, "count", "--batch takes its dates from standard input only",
                          CountHelp);
    if (!options.batch && (!from || !to))
        return usageError(io, "count", "--from and --to are required", CountHelp);
    if (options.batch && options.explain)
        return usageError(io, "count", "--explain answers one query, not a --batch", CountHelp);

    EngineSetup setup;
    if (auto problem = setup.prepare(options, io.err))
        return refuse(io, *problem);
    const int actualIndex = actual ? unitFromWord(*actual) : ActualDays;
    if (actualIndex < 0)
        return refuse(io, std::string(UnknownUnitText) + ": --actual " + *actual);

    if (options.batch && options.csv) {
        const CountableDays countable(setup.criteria(), setup.holidays());
        const CsvOutcome outcome =
            answerCsv(io.in, io.out,
                      {{fromColumn.value_or("from"), toColumn.value_or("to")},
                       {"countable", "actual"},
                       options.delimiter ? csvDelimiter(*options.delimiter) : std::nullopt},
                      [&](const std::vector<std::string_view>& query, long,
                          std::vector<std::string>& columns) -> std::optional<std::string> {
                          const TDate first = readDate(query[0]);
                          const TDate second = readDate(query[1]);
                          if (!first.isValid() || !second.isValid())
                              return std::string(textById(IdsInvalidDate));
                          columns = {std::to_string(countable.between(first, second)),
                                     ActualText(first, second, actualIndex).str()};
                          return std::nullopt;
                      });
        if (!outcome.refusal.empty())
            return refuse(io, outcome.refusal);
        return outcome.status == BatchStatus::AllAnswered ? ExitOk : ExitRefused;
    }
    if (options.batch) {
        CountBatch batch(setup.criteria(), setup.holidays(), actualIndex,
                         options.json ? BatchFormat::JsonLines : BatchFormat::Plain);
        return batch.answer(io.in, io.out) == BatchStatus::AllAnswered ? ExitOk : ExitRefused;
    }

    TDate first, second;
    if (auto problem = dateOption("--from", *from, first))
        return refuse(io, *problem);
    if (auto problem = dateOption("--to", *to, second))
        return refuse(io, *problem);
    const std::int64_t countable = countableDays(first, second, setup.criteria(), setup.holidays());
    const ActualText actualText(first, second, actualIndex);
    const std::optional<CountExplanation> explanation =
        options.explain
            ? std::optional(explainCount(first, second, setup.criteria(), setup.holidays()))
            : std::nullopt;
    if (options.json) {
        JsonDocument json(io.out);
        json.beginObject();
        json.field("from", isoDate(first));
        json.field("to", isoDate(second));
        writeCriteria(json, setup.criteria());
        json.field("countable", countable);
        json.key("actual");
        json.beginObject();
        json.field("unit", unitWord(actualIndex));
        json.field("text", actualText.view());
        json.endObject();
        if (explanation) {
            json.key("explanation");
            writeExplanation(json, *explanation, setup.calendar());
        }
        json.endObject();
    } else {
        io.out << countable << '\n' << actualText.view() << '\n';
        if (explanation)
            writeExplanation(io.out, *explanation, setup.calendar());
    }
    if (report) {
        *report = selectedDatesReport(first, second, countable, actualText.str(), actualIndex,
                                      setup.criteria());
        if (explanation) {
            std::ostringstream text;
            writeExplanation(text, *explanation, setup.calendar());
            std::istringstream lines(text.str());
            for (std::string line; std::getline(lines, line);)
                report->explanation.push_back(line);
        }
    }
    return ExitOk;
}

} // namespace quorvel::cli
