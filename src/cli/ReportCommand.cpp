#include "cli/ReportCommand.h"

#include "cli/HelpFormatter.h"
#include "cli/Messages.h"
#include "platform/qt/ScreenMetrics.h"
#include "print/PdfReport.h"
#include "print/ReportInput.h"

#include <QGuiApplication>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace quorvel::cli {

namespace {

constexpr const char* ReportUsage =
    "  quorvel report --pdf FILE calc|count ...\n"
    "      Writes the one-page report the window prints after the same calculation or\n"
    "      count (its options as above, without --batch) to FILE as a PDF. Nothing is\n"
    "      written when the query is refused. Needs no display. With --explain a \"Days\n"
    "      left out\" block follows the report's lines, on further pages where it does not\n"
    "      fit; with --roll one line says where the result was rolled to.\n";

// Qt's own warnings are not the program's messages.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Fonts and the painter need a GUI application; the offscreen platform needs no display.
class OffscreenGui {
public:
    OffscreenGui() {
        if (QGuiApplication::instance())
            return;
        m_previous = qInstallMessageHandler(quiet);
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
        installFontSubstitutes();
    }
    ~OffscreenGui() {
        if (!m_app)
            return;
        m_app.reset();
        qInstallMessageHandler(m_previous);
    }
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

private:
    char m_name[8] = "quorvel";
    char m_option[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_name, m_option, m_platform, nullptr};
    int m_argc = 3;
    QtMessageHandler m_previous = nullptr;
    std::unique_ptr<QGuiApplication> m_app;
};

} // namespace

ReportCommand::ReportCommand(CLI::App& parent)
    : Command(
          parent.add_subcommand("report", "the printed report of a calculation or count, as PDF")),
      m_calc(app()), m_count(app()) {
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

    const OffscreenGui gui;
    if (const auto failure = writePdfReport(QString::fromStdString(*m_pdf), report))
        return refuse(io, printFailureText(*failure));
    return ExitOk;
}

} // namespace quorvel::cli
