#include "cli/CountCommand.h"

#include "cli/AnswerReport.h"
#include "cli/BatchLines.h"
#include "cli/CommonOptions.h"
#include "cli/CountBatch.h"
#include "cli/CsvBatch.h"
#include "cli/EngineSetup.h"
#include "cli/Explanation.h"
#include "cli/HelpFormatter.h"
#include "cli/JsonAnswers.h"
#include "cli/Messages.h"
#include "cli/SettingsCommand.h"
#include "cli/WorkdayOptions.h"
#include "date/ActualText.h"
#include "date/CountExplanation.h"
#include "date/CountableDays.h"
#include "date/DecimalDigits.h"
#include "date/IsoDate.h"
#include "res/MessageIds.h"
#include "res/StringTable.h"

#include <array>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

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

// readDate, with a row's usual ISO date read straight away.
TDate readCsvDate(std::string_view text) {
    if (text.size() == 10) {
        if (const CivilDate date = readIsoDate(text.data()); date.date.isValid())
            return date.date;
    }
    return readDate(text);
}

} // namespace

CountCommand::CountCommand(CLI::App& parent)
    : Command(parent.add_subcommand("count", "the countable days between two dates")) {
    CLI::App& count = app();
    setUsage(count, CountHelp);
    count.footer(SharedHelp);
    count.add_option("--from", m_from, "one end of the range")->type_name("YYYY-MM-DD");
    count.add_option("--to", m_to, "the other end")->type_name("YYYY-MM-DD");
    count
        .add_option("--actual", m_actual,
                    "the Actual difference in days (the default), weeks, months or years")
        ->type_name("UNIT");
    count.add_flag("--inclusive", m_inclusive,
                   "both dates count, as NETWORKDAYS counts (--early 1 --late 1)");
    m_common.addTo(count);
    count.add_option("--from-column", m_fromColumn, "with --csv: the first dates' column")
        ->type_name("NAME");
    count.add_option("--to-column", m_toColumn, "with --csv: the second dates' column")
        ->type_name("NAME");
}

int CountCommand::answer(CommandIo io, ReportInput* report) {
    if (auto problem = csvOptionsProblem(m_common, m_fromColumn || m_toColumn))
        return usageError(io, *problem);
    if (auto problem = m_common.criteriaUsageProblem())
        return usageError(io, *problem);
    if (auto problem =
            inclusiveProblem(m_inclusive, m_common.early.has_value(), m_common.late.has_value()))
        return usageError(io, *problem);
    if (m_inclusive)
        m_common.early = m_common.late = "1";
    if (m_common.batch && (m_from || m_to))
        return usageError(io, "--batch takes its dates from standard input only");
    if (!m_common.batch && (!m_from || !m_to))
        return usageError(io, "--from and --to are required");
    if (m_common.batch && m_common.explain)
        return usageError(io, "--explain answers one query, not a --batch");

    EngineSetup setup;
    if (auto problem = setup.prepare(m_common, io.err))
        return refuse(io, *problem);
    const int actualIndex = m_actual ? unitFromWord(*m_actual) : ActualDays;
    if (actualIndex < 0)
        return refuse(io, std::string(UnknownUnitText) + ": --actual " + *m_actual);

    if (m_common.batch && m_common.csv) {
        const CountableDays countable(setup.criteria(), setup.holidays(),
                                      CountableDays::MarkedDays::Copied);
        // The answer columns' texts, made anew for each run of rows.
        struct RowTexts {
            std::array<char, 16> count;
            std::array<char, ActualText::Room> actual;
        };
        std::vector<RowTexts> texts(CsvRunRows);
        std::array<TDate, CsvRunRows> firsts, seconds;
        std::array<std::int64_t, CsvRunRows> counts{};
        const CsvOutcome outcome = answerCsv(
            io.in, io.out,
            {{m_fromColumn.value_or("from"), m_toColumn.value_or("to")},
             {"countable", "actual"},
             m_common.delimiter ? csvDelimiter(*m_common.delimiter) : std::nullopt},
            [&](std::span<const std::string_view> queries, long,
                std::span<std::string_view> answers,
                std::span<std::optional<std::string_view>> errors) {
                const std::size_t rows = errors.size();
                // Each step over the whole run, so that the rows' look-ups overlap.
                for (std::size_t i = 0; i < rows; ++i) {
                    firsts[i] = readCsvDate(queries[2 * i]);
                    seconds[i] = readCsvDate(queries[2 * i + 1]);
                }
                for (std::size_t i = 0; i < rows; ++i)
                    if (firsts[i].isValid() && seconds[i].isValid())
                        counts[i] = countable.between(firsts[i], seconds[i]);
                for (std::size_t i = 0; i < rows; ++i) {
                    if (!firsts[i].isValid() || !seconds[i].isValid()) {
                        errors[i] = textById(IdsInvalidDate);
                        continue;
                    }
                    RowTexts& text = texts[i];
                    // Never negative, and at most the supported span.
                    const char* countEnd =
                        writeDecimal(text.count.data(), static_cast<std::uint32_t>(counts[i]));
                    const char* actualEnd =
                        ActualText::write(text.actual.data(), firsts[i], seconds[i], actualIndex);
                    answers[2 * i] = std::string_view(
                        text.count.data(), static_cast<std::size_t>(countEnd - text.count.data()));
                    answers[2 * i + 1] =
                        std::string_view(text.actual.data(),
                                         static_cast<std::size_t>(actualEnd - text.actual.data()));
                }
            });
        if (!outcome.refusal.empty())
            return refuse(io, outcome.refusal);
        return outcome.status == BatchStatus::AllAnswered ? ExitOk : ExitRefused;
    }
    if (m_common.batch) {
        CountBatch batch(setup.criteria(), setup.holidays(), actualIndex,
                         m_common.json ? BatchFormat::JsonLines : BatchFormat::Plain);
        return batch.answer(io.in, io.out) == BatchStatus::AllAnswered ? ExitOk : ExitRefused;
    }

    TDate first, second;
    if (auto problem = dateOption("--from", *m_from, first))
        return refuse(io, *problem);
    if (auto problem = dateOption("--to", *m_to, second))
        return refuse(io, *problem);
    const std::int64_t countable = countableDays(first, second, setup.criteria(), setup.holidays());
    const ActualText actualText(first, second, actualIndex);
    const std::optional<CountExplanation> explanation =
        m_common.explain
            ? std::optional(explainCount(first, second, setup.criteria(), setup.holidays()))
            : std::nullopt;
    if (m_common.json) {
        JsonDocument json(io.out);
        json.beginObject();
        json.field("from", isoDate(first));
        json.field("to", isoDate(second));
        writeCriteria(json, setup.criteria());
        json.field("countable", countable);
        writeActual(json, actualText.view());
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
