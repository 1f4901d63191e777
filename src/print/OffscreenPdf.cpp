#include "print/OffscreenPdf.h"

#include "platform/qt/ScreenMetrics.h"
#include "print/PdfReport.h"

#include <QGuiApplication>
#include <memory>

namespace quorvel {
namespace {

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

std::optional<PrintFailure> writeOffscreenPdfReport(const std::string& fileName,
                                                    const ReportInput& input) {
    const OffscreenGui gui;
    return writePdfReport(QString::fromStdString(fileName), input);
}

} // namespace quorvel
