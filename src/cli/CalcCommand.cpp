#include "cli/AnswerReport.h"
#include "cli/BatchLines.h"
#include "cli/CalcBatch.h"
#include "cli/Commands.h"
#include "cli/CommonOptions.h"
#include "cli/EngineSetup.h"
#include "cli/SettingsCommand.h"
#include "cli/Sources.h"
#include "date/IsoDate.h"

#include <ostream>
#include <string>

namespace quorvel::cli {

const char* const CalcUsage =
    "  quorvel calc --start YYYY-MM-DD (--plus N | --minus N) --unit days|weeks|months|years\n"
    "               [criteria] [--holiday YYYY-MM-DD]... [--db-dir DIR] [--config-dir DIR] "
    "[--batch]\n"
    "      Prints the date N days, weeks, months or years from the start (N at most six\n"
    "      digits), reckoned as the window's Calculate does.\n"
    "      --batch: reads lines \"START +N UNIT\" or \"START -N UNIT\" from standard input\n"
    "      instead and writes the result date for each.\n";

namespace {

void writeNote(CommandIo io, int id) {
    io.err << "note: " << textById(id) << '\n';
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
        CalcBatch batch(setup.criteria(), setup.holidays(), cautions);
        return batch.answer(io.in, io.out, io.err) == BatchStatus::AllAnswered ? ExitOk
                                                                               : ExitRefused;
    }

    TDate startDate;
    if (auto problem = dateOption("--start", *start, startDate))
        return refuse(io, *problem);
    const int unitIndex = unitFromWord(*unit);
    if (unitIndex < 0)
        return refuse(io, std::string(UnknownUnitText) + ": --unit " + *unit);

    const CalcAnswer answer =
        answerCalc(startDate, plus ? PlusMinus::Plus : PlusMinus::Minus, unitIndex,
                   plus ? *plus : *minus, setup.criteria(), setup.holidays());
    if (cautions.calc1 && answer.calc1Caution)
        writeNote(io, 471);
    if (answer.answered()) {
        io.out << isoDate(answer.date) << '\n';
        if (report)
            *report =
                calculationReport(startDate, plus ? PlusMinus::Plus : PlusMinus::Minus, unitIndex,
                                  plus ? *plus : *minus, answer.date, setup.criteria());
    } else
        io.err << answer.error << '\n';
    if (cautions.calc2 && answer.calc2Caution)
        writeNote(io, 472);
    return answer.answered() ? ExitOk : ExitRefused;
}

} // namespace quorvel::cli
