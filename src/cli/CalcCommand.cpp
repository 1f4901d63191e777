#include "cli/AnswerReport.h"
#include "cli/BatchLines.h"
#include "cli/CalcBatch.h"
#include "cli/Commands.h"
#include "cli/CommonOptions.h"
#include "cli/EngineSetup.h"
#include "cli/Explanation.h"
#include "cli/JsonAnswers.h"
#include "cli/SettingsCommand.h"
#include "cli/Sources.h"
#include "date/CountExplanation.h"
#include "date/IsoDate.h"
#include "res/MessageIds.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::cli {

const char* const CalcUsage =
    "  quorvel calc --start YYYY-MM-DD (--plus N | --minus N) --unit days|weeks|months|years\n"
    "               [criteria] [--holiday YYYY-MM-DD]... [--db-dir DIR] [--config-dir DIR] "
    "[--batch]\n"
    "               [--explain] [--json]\n"
    "      Prints the date N days, weeks, months or years from the start (N at most six\n"
    "      digits), reckoned as the window's Calculate does.\n"
    "      --batch: reads lines \"START +N UNIT\" or \"START -N UNIT\" from standard input\n"
    "      instead and writes the result date for each.\n";

namespace {

void writeNote(CommandIo io, int id) {
    io.err << "note: " << textById(id) << '\n';
}

// The answered calculation as one JSON document; the cautions due are its notes.
void writeCalcJson(std::ostream& out, TDate start, PlusMinus direction, int unit,
                   std::string_view amount, const CalcAnswer& answer, const std::vector<int>& notes,
                   const EngineSetup& setup, const std::optional<CountExplanation>& explanation) {
    JsonDocument json(out);
    json.beginObject();
    json.field("start", isoDate(start));
    json.field("direction", direction == PlusMinus::Plus ? "plus" : "minus");
    json.field("amount", std::stoll(std::string(amount)));
    json.field("unit", unitWord(unit));
    writeCriteria(json, setup.criteria());
    json.field("answer", isoDate(answer.date));
    json.key("notes");
    json.beginArray();
    for (const int id : notes)
        json.string(textById(id));
    json.endArray();
    if (explanation) {
        json.key("explanation");
        writeExplanation(json, *explanation, setup.calendar());
    }
    json.endObject();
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
    if (std::string problem = args.error(); !problem.empty())
        return usageError(io, "calc", problem, CalcUsage);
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

    EngineSetup setup;
    if (auto problem = setup.prepare(options, io.err))
        return refuse(io, *problem);

    const CautionNotes cautions = storedCautionNotes();
    if (options.batch) {
        CalcBatch batch(setup.criteria(), setup.holidays(), cautions,
                        options.json ? BatchFormat::JsonLines : BatchFormat::Plain);
        return batch.answer(io.in, io.out, io.err) == BatchStatus::AllAnswered ? ExitOk
                                                                               : ExitRefused;
    }

    TDate startDate;
    if (auto problem = dateOption("--start", *start, startDate))
        return refuse(io, *problem);
    const int unitIndex = unitFromWord(*unit);
    if (unitIndex < 0)
        return refuse(io, std::string(UnknownUnitText) + ": --unit " + *unit);
    if (options.explain && unitIndex != CalcUnitDays)
        return usageError(io, "calc", "--explain explains a calculation by days", CalcUsage);

    const PlusMinus direction = plus ? PlusMinus::Plus : PlusMinus::Minus;
    const std::string& amount = plus ? *plus : *minus;
    const CalcAnswer answer =
        answerCalc(startDate, direction, unitIndex, amount, setup.criteria(), setup.holidays());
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
    if (report)
        *report = calculationReport(startDate, direction, unitIndex, amount, answer.date,
                                    setup.criteria());
    const std::optional<CountExplanation> explanation =
        options.explain
            ? explainDayCalc(startDate, static_cast<std::int32_t>(std::stol(amount)),
                             direction == PlusMinus::Plus ? Direction::Plus : Direction::Minus,
                             setup.criteria(), setup.holidays())
            : std::nullopt;
    if (options.json) {
        std::vector<int> notes;
        if (calc1)
            notes.push_back(IdsCalc1Caution);
        if (calc2)
            notes.push_back(IdsCalc2Caution);
        writeCalcJson(io.out, startDate, direction, unitIndex, amount, answer, notes, setup,
                      explanation);
        return ExitOk;
    }
    if (calc1)
        writeNote(io, IdsCalc1Caution);
    io.out << isoDate(answer.date) << '\n';
    if (explanation)
        writeExplanation(io.out, *explanation, setup.calendar());
    if (calc2)
        writeNote(io, IdsCalc2Caution);
    return ExitOk;
}

} // namespace quorvel::cli
