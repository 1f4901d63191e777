#include "cli/Commands.h"
#include "platform/qt/ScreenMetrics.h"
#include "print/PdfReport.h"
#include "print/ReportInput.h"

#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::cli {

const char* const ReportUsage =
    "  quorvel report --pdf FILE calc|count ...\n"
    "      Writes the one-page report the window prints after the same calculation or\n"
    "      count (its options as above, without --batch) to FILE as a PDF. Nothing is\n"
    "      written when the query is refused. Needs no display. With --explain a \"Days\n"
    "      left out\" block follows the report's lines, on further pages where it does not\n"
    "      fit; with --roll one line says where the result was rolled to.\n";

namespace {

int usageError(CommandIo io, const std::string& problem) {
    io.err << "quorvel report: " << problem << "\n\nUsage:\n" << ReportUsage;
    return ExitUsage;
}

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

int runReport(Args& args, CommandIo io) {
    // The report's own options come before the query's command; the rest is the query's.
    std::vector<std::string> words = args.takeAll();
    std::size_t command = 0;
    while (command < words.size() && words[command].rfind("--", 0) == 0)
        command += words[command] == "--pdf" ? 2 : 1;
    Args own(std::vector<std::string>(
        words.begin(),
        words.begin() + static_cast<std::ptrdiff_t>(std::min(command, words.size()))));
    const auto pdf = own.value("--pdf");
    if (std::string problem = own.error(); !problem.empty())
        return usageError(io, problem);
    if (!pdf || pdf->empty())
        return usageError(io, "--pdf FILE is required");
    if (command >= words.size() || (words[command] != "calc" && words[command] != "count"))
        return usageError(io, "calc or count is required after --pdf FILE");
    const bool calc = words[command] == "calc";
    std::vector<std::string> queryWords(words.begin() + static_cast<std::ptrdiff_t>(command) + 1,
                                        words.end());
    if (std::find(queryWords.begin(), queryWords.end(), "--batch") != queryWords.end())
        return usageError(io, "a report shows one query; --batch is not for reports");

    // The query answers as on its own, except that its answer goes into the report.
    Args query(std::move(queryWords));
    std::ostringstream answer;
    ReportInput report;
    const CommandIo queryIo{io.in, answer, io.err};
    const int status = calc ? runCalc(query, queryIo, &report) : runCount(query, queryIo, &report);
    if (status != ExitOk)
        return status;

    const OffscreenGui gui;
    if (const auto failure = writePdfReport(QString::fromStdString(*pdf), report)) {
        io.err << printFailureText(*failure) << '\n';
        return ExitRefused;
    }
    return ExitOk;
}

} // namespace quorvel::cli
