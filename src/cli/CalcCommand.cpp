#include "cli/AnswerReport.h"
#include "cli/BatchLines.h"
#include "cli/CalcBatch.h"
#include "cli/Commands.h"
#include "cli/CommonOptions.h"
#include "cli/CsvBatch.h"
#include "cli/EngineSetup.h"
#include "cli/Explanation.h"
#include "cli/JsonAnswers.h"
#include "cli/RollExplanation.h"
#include "cli/SettingsCommand.h"
#include "cli/Sources.h"
#include "cli/WorkdayOptions.h"
#include "date/CountExplanation.h"
#include "date/IsoDate.h"
#include "res/MessageIds.h"
#include "res/StringTable.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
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

} // namespace

const char* const CalcUsage = CalcHelp.c_str();

namespace {

void writeNote(CommandIo io, int id) {
    io.err << "note: " << textById(id) << '\n';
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

// One row of a CSV batch: START, AMOUNT (+N, -N or N) and UNIT (any case).
std::optional<std::string> answerCalcRow(const std::vector<std::string_view>& query,
                                         const CountCriteria& criteria, const HolidaySet& holidays,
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
    answer = answerCalc(start, direction, unit, amount, criteria, holidays, calcOptions);
    if (!answer.answered())
        return answer.error;
    return std::nullopt;
}

int answerCalcCsv(CommandIo io, const CsvLayout& layout, const CountCriteria& criteria,
                  const HolidaySet& holidays, CautionNotes cautions,
                  const CalcOptions& calcOptions) {
    bool calc1Noted = false;
    const CsvOutcome outcome =
        answerCsv(io.in, io.out, layout,
                  [&](const std::vector<std::string_view>& query, long row,
                      std::vector<std::string>& columns) -> std::optional<std::string> {
                      CalcAnswer answer;
                      auto error = answerCalcRow(query, criteria, holidays, calcOptions, answer);
                      if (cautions.calc1 && answer.calc1Caution && !calc1Noted) {
                          calc1Noted = true;
                          writeNote(io, IdsCalc1Caution);
                      }
                      if (cautions.calc2 && answer.calc2Caution)
                          io.err << "note: row " << row << ": " << textById(IdsCalc2Caution)
                                 << '\n';
                      if (!error)
                          columns = {isoDate(answer.date)};
                      return error;
                  });
    if (!outcome.refusal.empty())
        return refuse(io, outcome.refusal);
    return outcome.status == BatchStatus::AllAnswered ? ExitOk : ExitRefused;
}

} // namespace

int runCalc(Args& args, CommandIo io, ReportInput* report) {
    if (!applyConfigDirOption(args))
        return usageError(io, "calc", "--config-dir needs a folder", CalcUsage);
    const CommonOptions options(args);
    const auto start = args.value("--start");
    const auto plus = args.value("--plus");
    const auto minus = args.value("--minus");
    const auto unit = args.value("--unit");
    const auto rollText = args.value("--roll");
    const RollDaysWords rollWords{args.value("--roll-days"), args.value("--roll-weekend"),
                                  args.value("--roll-hol")};
    const auto monthEndText = args.value("--month-end");
    const auto startColumn = args.value("--start-column");
    const auto amountColumn = args.value("--amount-column");
    const auto unitColumn = args.value("--unit-column");
    if (std::string problem = args.error(); !problem.empty())
        return usageError(io, "calc", problem, CalcUsage);
    if (auto problem = csvOptionsProblem(options, startColumn || amountColumn || unitColumn))
        return usageError(io, "calc", *problem, CalcUsage);
    std::optional<RollConvention> roll;
    if (rollText) {
        roll = rollFromWord(*rollText);
        if (!roll)
            return usageError(io, "calc",
                              "--roll needs following, preceding, modified-following or "
                              "modified-preceding",
                              CalcUsage);
        if (options.skip)
            return usageError(io, "calc",
                              "--skip and --roll are two rules for the same move of the result; "
                              "give one of them",
                              CalcUsage);
    }
    if (auto problem = options.criteriaUsageProblem())
        return usageError(io, "calc", *problem, CalcUsage);
    const RollDaysRead rollDays = readRollDays(rollWords, rollText.has_value());
    if (!rollDays.problem.usage.empty())
        return usageError(io, "calc", rollDays.problem.usage, CalcUsage);
    CalcOptions calcOptions;
    if (monthEndText) {
        const std::optional<MonthEnd> monthEnd = monthEndFromWord(*monthEndText);
        if (!monthEnd)
            return usageError(io, "calc", "--month-end needs keep or clamp", CalcUsage);
        calcOptions.monthEnd = *monthEnd;
    }
    if (roll)
        calcOptions.roll = RollRequest{*roll, rollDays.days, rollDays.hol};
    if (options.batch && options.explain)
        return usageError(io, "calc", "--explain answers one query, not a --batch", CalcUsage);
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

    if (!rollDays.problem.refusal.empty())
        return refuse(io, rollDays.problem.refusal);
    EngineSetup setup;
    if (auto problem = setup.prepare(options, io.err))
        return refuse(io, *problem);
    CountCriteria criteria = setup.criteria();
    if (roll) {
        // The roll replaces the stored skip rule: both would move the same result.
        criteria.setSkipCode(0);
        criteria.refresh();
    }

    const CautionNotes cautions = storedCautionNotes();
    if (options.batch && options.csv) {
        const CsvLayout layout{{startColumn.value_or("start"), amountColumn.value_or("amount"),
                                unitColumn.value_or("unit")},
                               {"answer"},
                               options.delimiter ? csvDelimiter(*options.delimiter) : std::nullopt};
        return answerCalcCsv(io, layout, criteria, setup.holidays(), cautions, calcOptions);
    }
    if (options.batch) {
        CalcBatch batch(criteria, setup.holidays(), cautions,
                        options.json ? BatchFormat::JsonLines : BatchFormat::Plain, calcOptions);
        return batch.answer(io.in, io.out, io.err) == BatchStatus::AllAnswered ? ExitOk
                                                                               : ExitRefused;
    }

    TDate startDate;
    if (auto problem = dateOption("--start", *start, startDate))
        return refuse(io, *problem);
    const int unitIndex = unitFromWord(*unit);
    if (unitIndex < 0)
        return refuse(io, std::string(UnknownUnitText) + ": --unit " + *unit);
    if (options.explain && unitIndex != CalcUnitDays && !roll)
        return usageError(io, "calc",
                          "--explain explains a calculation by days, or a --roll in any unit",
                          CalcUsage);

    const PlusMinus direction = plus ? PlusMinus::Plus : PlusMinus::Minus;
    const std::string& amount = plus ? *plus : *minus;
    const CalcAnswer answer = answerCalc(startDate, direction, unitIndex, amount, criteria,
                                         setup.holidays(), calcOptions);
    const CountCriteria rollCriteria =
        calcOptions.roll ? calcOptions.roll->workingDays(criteria) : criteria;
    const bool calc1 = cautions.calc1 && answer.calc1Caution;
    const bool calc2 = cautions.calc2 && answer.calc2Caution;
    if (!answer.answered()) {
        if (calc1)
            writeNote(io, IdsCalc1Caution);
        io.err << answer.error << '\n';
        if (calc2)
            writeNote(io, IdsCalc2Caution);
        return ExitRefused;
    }
    CalcExplanation explanation;
    if (roll)
        explanation.roll = RollStep{*roll, answer.beforeRoll, answer.date, answer.rolledForward};
    if (options.explain && unitIndex == CalcUnitDays && amountValue(amount) != 0)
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
        if (options.explain)
            report->explanation = explanationLines(explanation, rollCriteria, setup.calendar());
    }
    if (options.json) {
        std::vector<int> notes;
        if (calc1)
            notes.push_back(IdsCalc1Caution);
        if (calc2)
            notes.push_back(IdsCalc2Caution);
        writeCalcJson(io.out, startDate, direction, unitIndex, amount, answer, notes, criteria,
                      rollCriteria, setup.calendar(), explanation, options.explain);
        return ExitOk;
    }
    if (calc1)
        writeNote(io, IdsCalc1Caution);
    io.out << isoDate(answer.date) << '\n';
    if (options.explain)
        for (const std::string& line :
             explanationLines(explanation, rollCriteria, setup.calendar()))
            io.out << line << '\n';
    if (calc2)
        writeNote(io, IdsCalc2Caution);
    return ExitOk;
}

} // namespace quorvel::cli
