#include "cli/CalcCommand.h"

#include "cli/AnswerReport.h"
#include "cli/BatchLines.h"
#include "cli/CalcBatch.h"
#include "cli/CommonOptions.h"
#include "cli/CsvBatch.h"
#include "cli/EngineSetup.h"
#include "cli/Explanation.h"
#include "cli/HelpFormatter.h"
#include "cli/JsonAnswers.h"
#include "cli/Messages.h"
#include "cli/RollExplanation.h"
#include "cli/SettingsCommand.h"
#include "cli/Sources.h"
#include "cli/WorkdayOptions.h"
#include "date/CountExplanation.h"
#include "date/IsoDate.h"
#include "res/MessageIds.h"
#include "res/StringTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::cli {

namespace {

constexpr const char* CalcHelpHead =
    "  quorvel calc --start YYYY-MM-DD (--plus N | --minus N) --unit days|weeks|months|years\n"
    "               [criteria] [--roll CONVENTION [--roll-days XXXXXXX | --roll-weekend CODE]\n"
    "               [--roll-hol 0|1]] [--month-end keep|clamp] [--holiday YYYY-MM-DD]...\n"
    "               [--db-dir DIR] [--config-dir DIR] [--batch [--csv]] [--explain] [--json]\n"
    "      Prints the date N days, weeks, months or years from the start (N at most six\n"
    "      digits), reckoned as the window's Calculate does.\n"
    "      --roll following|preceding|modified-following|modified-preceding: after the\n"
    "      calculation, in any unit, a result that is no working day (its weekday does not\n"
    "      count, or it is a holiday and holidays do not count) moves to the first working day\n"
    "      after it (following) or before it (preceding); the modified conventions take the\n"
    "      other way when the first would leave the month, as numpy's busday_offset rolls.\n"
    "      The roll takes the place of the stored skip rule; --skip with --roll is refused.\n";
constexpr const char* CalcHelpTail =
    "      --batch: reads lines \"START +N UNIT\" or \"START -N UNIT\" from standard input\n"
    "      instead and writes the result date for each.\n";
const std::string CalcHelp = std::string(CalcHelpHead) + RollDaysHelp + MonthEndHelp + CalcHelpTail;

void writeNote(CommandIo io, int id) {
    complain(io.err) << "note: " << textById(id) << '\n';
}

// What one answered calculation is explained by: the count of a calculation by days and the
// roll, each when there is one.
struct CalcExplanation {
    std::optional<CountExplanation> count;
    std::optional<RollStep> roll;
};

// The answered calculation as one JSON document; the cautions due are its notes.
void writeCalcJson(std::ostream& out, TDate start, PlusMinus direction, int unit,
                   std::string_view amount, const CalcAnswer& answer, const std::vector<int>& notes,
                   const CountCriteria& criteria, const CountCriteria& rollCriteria,
                   const HolidayCalendar& calendar, const CalcExplanation& explanation,
                   bool explain) {
    JsonDocument json(out);
    json.beginObject();
    json.field("start", isoDate(start));
    json.field("direction", direction == PlusMinus::Plus ? "plus" : "minus");
    json.field("amount", std::stoll(std::string(amount)));
    json.field("unit", unitWord(unit));
    writeCriteria(json, criteria);
    if (explanation.roll) {
        json.field("before_roll", isoDate(explanation.roll->before));
        json.key("roll");
        writeRollJson(json, *explanation.roll, rollCriteria, calendar);
    }
    json.field("answer", isoDate(answer.date));
    json.key("notes");
    json.beginArray();
    for (const int id : notes)
        json.string(textById(id));
    json.endArray();
    if (explain && explanation.count) {
        json.key("explanation");
        writeExplanation(json, *explanation.count, calendar);
    }
    json.endObject();
}

// The explanation as --explain prints it, line by line.
std::vector<std::string> explanationLines(const CalcExplanation& explanation,
                                          const CountCriteria& rollCriteria,
                                          const HolidayCalendar& calendar) {
    std::ostringstream text;
    if (explanation.count)
        writeExplanation(text, *explanation.count, calendar);
    if (explanation.roll)
        writeRollExplanation(text, *explanation.roll, rollCriteria, calendar);
    std::vector<std::string> lines;
    std::istringstream in(text.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One row of a CSV batch: START, AMOUNT (+N, -N or N) and UNIT (any case). The error, when
// there is one, is a constant text or the answer's own.
std::optional<std::string_view> answerCalcRow(std::span<const std::string_view> query,
                                              const CountCriteria& criteria,
                                              const DayEngineCounters& counters,
                                              const HolidaySet& holidays,
                                              const CalcOptions& calcOptions, CalcAnswer& answer) {
    const TDate start = readDate(query[0]);
    if (!start.isValid())
        return textById(IdsInvalidDate);
    std::string_view amount = query[1];
    PlusMinus direction = PlusMinus::Plus;
    if (!amount.empty() && (amount[0] == '+' || amount[0] == '-')) {
        direction = amount[0] == '-' ? PlusMinus::Minus : PlusMinus::Plus;
        amount.remove_prefix(1);
    }
    std::string unitText(query[2]);
    std::transform(unitText.begin(), unitText.end(), unitText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const int unit = unitFromWord(unitText);
    if (unit < 0)
        return UnknownUnitText;
    answer = answerCalc(start, direction, unit, amount, criteria, counters, holidays, calcOptions);
    if (!answer.answered())
        return answer.error;
    return std::nullopt;
}

int answerCalcCsv(CommandIo io, const CsvLayout& layout, const CountCriteria& criteria,
                  const HolidaySet& holidays, CautionNotes cautions,
                  const CalcOptions& calcOptions) {
    bool calc1Noted = false;
    // Built once for every row, as a plain batch builds them.
    const DayEngineCounters counters(criteria, holidays, DayCounter::Lookup::Copied);
    CalcAnswer answer; // the row's, whose error text the row's answer may name
    std::array<char, 10> date;
    const CsvOutcome outcome = answerCsv(
        io.in, io.out, layout,
        [&](std::span<const std::string_view> query, long row,
            std::vector<std::string_view>& columns) -> std::optional<std::string_view> {
            answer = CalcAnswer();
            const std::optional<std::string_view> error =
                answerCalcRow(query, criteria, counters, holidays, calcOptions, answer);
            if (cautions.calc1 && answer.calc1Caution && !calc1Noted) {
                calc1Noted = true;
                writeNote(io, IdsCalc1Caution);
            }
            if (cautions.calc2 && answer.calc2Caution)
                complain(io.err) << "note: row " << row << ": " << textById(IdsCalc2Caution)
                                 << '\n';
            if (!error)
                columns.emplace_back(
                    date.data(),
                    static_cast<std::size_t>(writeIsoDate(date.data(), answer.date) - date.data()));
            return error;
        });
    if (!outcome.refusal.empty())
        return refuse(io, outcome.refusal);
    return outcome.status == BatchStatus::AllAnswered ? ExitOk : ExitRefused;
}

} // namespace

CalcCommand::CalcCommand(CLI::App& parent)
    : Command(
          parent.add_subcommand("calc", "the date N days, weeks, months or years from a start")) {
    CLI::App& calc = app();
    setUsage(calc, CalcHelp);
    calc.footer(SharedHelp);
    calc.add_option("--start", m_start, "the date to start from")->type_name("YYYY-MM-DD");
    calc.add_option("--plus", m_plus, "the amount to add, at most six digits")->type_name("N");
    calc.add_option("--minus", m_minus, "the amount to subtract")->type_name("N");
    calc.add_option("--unit", m_unit, "days, weeks, months or years")->type_name("UNIT");
    calc.add_option("--roll", m_roll,
                    "following, preceding, modified-following or modified-preceding: where a "
                    "result that is no working day moves")
        ->type_name("CONVENTION");
    calc.add_option("--roll-days", m_rollWords.days,
                    "the days a roll lands on, seven flags, 1 works (default: the criteria's)")
        ->type_name("XXXXXXX");
    calc.add_option("--roll-weekend", m_rollWords.weekend, "or their days off, as --weekend")
        ->type_name("CODE");
    calc.add_option("--roll-hol", m_rollWords.hol, "1: a roll may land on a marked holiday")
        ->type_name("0|1");
    calc.add_option("--month-end", m_monthEnd,
                    "keep: from a month's last day to the result month's last; clamp (default)")
        ->type_name("keep|clamp");
    m_common.addTo(calc);
    calc.add_option("--start-column", m_startColumn, "with --csv: the start dates' column")
        ->type_name("NAME");
    calc.add_option("--amount-column", m_amountColumn, "with --csv: the amounts' column")
        ->type_name("NAME");
    calc.add_option("--unit-column", m_unitColumn, "with --csv: the units' column")
        ->type_name("NAME");
}

int CalcCommand::answer(CommandIo io, ReportInput* report) {
    if (auto problem = csvOptionsProblem(m_common, m_startColumn || m_amountColumn || m_unitColumn))
        return usageError(io, *problem);
    std::optional<RollConvention> roll;
    if (m_roll) {
        roll = rollFromWord(*m_roll);
        if (!roll)
            return usageError(io, "--roll needs following, preceding, modified-following or "
                                  "modified-preceding");
        if (m_common.skip)
            return usageError(io, "--skip and --roll are two rules for the same move of the "
                                  "result; give one of them");
    }
    if (auto problem = m_common.criteriaUsageProblem())
        return usageError(io, *problem);
    const RollDaysRead rollDays = readRollDays(m_rollWords, m_roll.has_value());
    if (!rollDays.problem.usage.empty())
        return usageError(io, rollDays.problem.usage);
    CalcOptions calcOptions;
    if (m_monthEnd) {
        const std::optional<MonthEnd> monthEnd = monthEndFromWord(*m_monthEnd);
        if (!monthEnd)
            return usageError(io, "--month-end needs keep or clamp");
        calcOptions.monthEnd = *monthEnd;
    }
    if (roll)
        calcOptions.roll = RollRequest{*roll, rollDays.days, rollDays.hol};
    if (m_common.batch && m_common.explain)
        return usageError(io, "--explain answers one query, not a --batch");
    if (m_common.batch && (m_start || m_plus || m_minus || m_unit))
        return usageError(io, "--batch takes its queries from standard input only");
    if (!m_common.batch) {
        if (!m_start)
            return usageError(io, "--start is required");
        if (m_plus && m_minus)
            return usageError(io, "give --plus or --minus, not both");
        if (!m_plus && !m_minus)
            return usageError(io, "--plus N or --minus N is required");
        if (!m_unit)
            return usageError(io, "--unit is required");
    }

    if (!rollDays.problem.refusal.empty())
        return refuse(io, rollDays.problem.refusal);
    EngineSetup setup;
    if (auto problem = setup.prepare(m_common, io.err))
        return refuse(io, *problem);
    CountCriteria criteria = setup.criteria();
    if (roll) {
        // The roll replaces the stored skip rule: both would move the same result.
        criteria.setSkipCode(0);
        criteria.refresh();
    }

    const CautionNotes cautions = storedCautionNotes();
    if (m_common.batch && m_common.csv) {
        const CsvLayout layout{{m_startColumn.value_or("start"), m_amountColumn.value_or("amount"),
                                m_unitColumn.value_or("unit")},
                               {"answer"},
                               m_common.delimiter ? csvDelimiter(*m_common.delimiter)
                                                  : std::nullopt};
        return answerCalcCsv(io, layout, criteria, setup.holidays(), cautions, calcOptions);
    }
    if (m_common.batch) {
        CalcBatch batch(criteria, setup.holidays(), cautions,
                        m_common.json ? BatchFormat::JsonLines : BatchFormat::Plain, calcOptions);
        return batch.answer(io.in, io.out, io.err) == BatchStatus::AllAnswered ? ExitOk
                                                                               : ExitRefused;
    }

    TDate startDate;
    if (auto problem = dateOption("--start", *m_start, startDate))
        return refuse(io, *problem);
    const int unitIndex = unitFromWord(*m_unit);
    if (unitIndex < 0)
        return refuse(io, std::string(UnknownUnitText) + ": --unit " + *m_unit);
    if (m_common.explain && unitIndex != CalcUnitDays && !roll)
        return usageError(io, "--explain explains a calculation by days, or a --roll in any unit");

    const PlusMinus direction = m_plus ? PlusMinus::Plus : PlusMinus::Minus;
    const std::string& amount = m_plus ? *m_plus : *m_minus;
    const CalcAnswer answer = answerCalc(startDate, direction, unitIndex, amount, criteria,
                                         setup.holidays(), calcOptions);
    const CountCriteria rollCriteria =
        calcOptions.roll ? calcOptions.roll->workingDays(criteria) : criteria;
    const bool calc1 = cautions.calc1 && answer.calc1Caution;
    const bool calc2 = cautions.calc2 && answer.calc2Caution;
    if (!answer.answered()) {
        if (calc1)
            writeNote(io, IdsCalc1Caution);
        complain(io.err) << answer.error << '\n';
        if (calc2)
            writeNote(io, IdsCalc2Caution);
        return ExitRefused;
    }
    CalcExplanation explanation;
    if (roll)
        explanation.roll = RollStep{*roll, answer.beforeRoll, answer.date, answer.rolledForward};
    if (m_common.explain && unitIndex == CalcUnitDays && amountValue(amount) != 0)
        explanation.count = explainDayCalc(startDate, static_cast<std::int32_t>(std::stol(amount)),
                                           direction, criteria, setup.holidays());
    if (report) {
        *report = calculationReport(startDate, direction, unitIndex, amount,
                                    roll ? answer.beforeRoll : answer.date, criteria);
        if (explanation.roll) {
            report->roll =
                ReportInput::Roll{explanation.roll->way(), answer.date, explanation.roll->moved()};
            report->lastAction.roll = explanation.roll->convention;
        }
        if (m_common.explain)
            report->explanation = explanationLines(explanation, rollCriteria, setup.calendar());
    }
    if (m_common.json) {
        std::vector<int> notes;
        if (calc1)
            notes.push_back(IdsCalc1Caution);
        if (calc2)
            notes.push_back(IdsCalc2Caution);
        writeCalcJson(io.out, startDate, direction, unitIndex, amount, answer, notes, criteria,
                      rollCriteria, setup.calendar(), explanation, m_common.explain);
        return ExitOk;
    }
    if (calc1)
        writeNote(io, IdsCalc1Caution);
    io.out << isoDate(answer.date) << '\n';
    if (m_common.explain)
        for (const std::string& line :
             explanationLines(explanation, rollCriteria, setup.calendar()))
            io.out << line << '\n';
    if (calc2)
        writeNote(io, IdsCalc2Caution);
    return ExitOk;
}

} // namespace quorvel::cli
