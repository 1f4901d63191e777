#include "cli/ReportCommand.h"

#include "cli/HelpFormatter.h"
#include "cli/Messages.h"
#include "print/ReportInput.h"

#include <ostream>
#include <sstream>
#include <string>
#include <utility>

namespace quorvel::cli {

namespace {

constexpr const char* ReportUsage =
    "  quorvel report --pdf FILE calc|count ...\n"
    "      Writes the one-page report the window prints after the same calculation or\n"
    "      count (its options as above, without --batch) to FILE as a PDF. Nothing is\n"
    "      written when the query is refused. Needs no display. With --explain a \"Days\n"
    "      left out\" block follows the report's lines, on further pages where it does not\n"
    "      fit; with --roll one line says where the result was rolled to.\n";

} // namespace

ReportCommand::ReportCommand(CLI::App& parent, ReportWriter writeReport)
    : Command(
          parent.add_subcommand("report", "the printed report of a calculation or count, as PDF")),
      m_writeReport(std::move(writeReport)), m_calc(app()), m_count(app()) {
    setUsage(app(), ReportUsage);
    app().add_option("--pdf", m_pdf, "the PDF file to write")->type_name("FILE");
}

int ReportCommand::run(CommandIo io) {
    if (!m_pdf || m_pdf->empty())
        return usageError(io, "--pdf FILE is required");
    const bool calc = m_calc.app().parsed();
    if (!calc && !m_count.app().parsed())
        return usageError(io, "calc or count is required after --pdf FILE");
    if ((calc ? m_calc.common() : m_count.common()).batch)
        return usageError(io, "a report shows one query; --batch is not for reports");

    // The query answers as on its own, except that its answer goes into the report.
    std::ostringstream answer;
    ReportInput report;
    const CommandIo queryIo{io.in, answer, io.err};
    const int status = calc ? m_calc.answer(queryIo, &report) : m_count.answer(queryIo, &report);
    if (status != ExitOk)
        return status;

    if (!m_writeReport)
        return refuse(io, "cannot write the report: this program draws no pages");
    return m_writeReport(*m_pdf, report, io);
}

} // namespace quorvel::cli
