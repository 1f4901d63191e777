#include "app/QuorvelApp.h"

#include "app/DamagedSettingsPrompt.h"
#include "app/MySplashWindow.h"
#include "app/QuorvelFrame.h"
#include "holidays/storage/StoreError.h"
#include "locale/UserConventions.h"
#include "platform/Clock.h"
#include "platform/XdgPaths.h"
#include "platform/qt/AccessibleNames.h"
#include "platform/qt/ScreenMetrics.h"
#include "res/Pictures.h"
#include "res/Product.h"
#include "settings/Settings.h"
#include "ui/QuorvelDlg.h"

#include <QSessionManager>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace quorvel {
namespace {

constexpr const char* NoEngineText =
    "Borland Database Engine could not be initialized\nPlease install BDE v4.51 or higher & try "
    "again";

// QUORVEL_QUIT_AFTER_FIRST_PAINT=1: report the time from start to the frame's first paint
// and the resident memory then on standard error, and quit; for start-up benchmarks.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(std::int64_t startTick) : m_startTick(startTick) {}

    static bool wanted() {
        const char* value = std::getenv("QUORVEL_QUIT_AFTER_FIRST_PAINT");
        return value && *value && std::string_view(value) != "0";
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen &&
            watched->objectName() == QLatin1String("QuorvelDlg")) {
            m_seen = true;
            QTimer::singleShot(0, [this] { report(); });
        }
        return QObject::eventFilter(watched, event);
    }
    // Reported already: the event loop need not start.
    bool reported() const { return m_reported; }

private:
    void report() {
        m_reported = true;
        long residentKb = 0;
        if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, status))
                if (std::sscanf(line, "VmRSS: %ld", &residentKb) == 1)
                    break;
            std::fclose(status);
        }
        std::fprintf(stderr, "first paint after %lld ms, resident %ld kB\n",
                     static_cast<long long>(clock::tickCount() - m_startTick), residentKb);
        QCoreApplication::quit();
    }

    std::int64_t m_startTick;
    bool m_seen = false;
    bool m_reported = false;
};

// The window's table folder; the default one is made on the first start, private to the user.
std::string windowTableDir(const WindowOptions& options) {
    const std::filesystem::path dir = xdg::holidayTableDir(options.dbDir);
    std::error_code error;
    if (xdg::isDefaultHolidayTableDir(options.dbDir) && !std::filesystem::exists(dir, error) &&
        std::filesystem::create_directories(dir, error))
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, error);
    return dir.string();
}

bool consoleMessagesWanted() {
    const char* value = std::getenv("QUORVEL_MESSAGES");
    return value && std::string_view(value) == "console";
}

} // namespace

QuorvelApp::QuorvelApp(int& argc, char** argv, const WindowOptions& options)
    : m_startTick(clock::tickCount()), m_app(argc, argv), m_dbDir(windowTableDir(options)),
      m_semaphore(InstanceSemaphore::nameFor(m_dbDir)), m_limit(takeInstanceCount(m_semaphore)) {
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // Ties the window to its menu entry and icon on Wayland.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProductAppId));
    installFontSubstitutes();
    installAccessibleNames();
    setMessageBoxService(consoleMessagesWanted() ? static_cast<MessageBoxService*>(&m_consoleBoxes)
                                                 : &m_windowBoxes);
    if (!options.configDir.empty())
        xdg::setConfigDirOverride(options.configDir);
    m_conventions = options.conventions;

    m_splash = std::make_unique<MySplashWindow>(
        namedBitmapForScreen("Splash_BMP", m_app.devicePixelRatio()));
    m_splash->showNow();

    std::error_code error;
    m_dbReady = std::filesystem::is_directory(m_dbDir, error);
}

QuorvelApp::~QuorvelApp() {
    m_frame.reset(); // the dialog closes the holiday table
    m_splash.reset();
    setMessageBoxService(nullptr);
    // The semaphore gives back the count it holds as it goes.
}

void QuorvelApp::closeSplash() {
    if (!m_splash)
        return;
    // The hold is bounded, so its end is a representable tick. A close waiting means the
    // user wants to leave: the picture has no reason to stay.
    const std::int64_t until = m_startTick + clock::splashHoldMs();
    while (clock::tickCount() < until && !(m_frame && m_frame->closeWaiting())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    m_splash.reset();
}

std::optional<int> QuorvelApp::start() {
    if (m_limit == InstanceLimit::LimitReached) {
        closeSplash();
        showMaxInstancesExceeded();
        return StartRefusedExitStatus;
    }
    if (!m_dbReady) {
        closeSplash();
        showMessage(NoEngineText, StoreErrorCaption, MbIconStop);
        return StartRefusedExitStatus;
    }
    measureScreenDpi();
    std::string failure;
    std::unique_ptr<QuorvelDlg> dialog = QuorvelDlg::create(
        m_limit == InstanceLimit::Acquired ? &m_semaphore : nullptr, m_dbDir, failure);
    if (!dialog) {
        closeSplash();
        showMessage(failure, Name, MbIconStop);
        return StartRefusedExitStatus;
    }
    {
        // Before the calendars are built: their first column and Week# follow these.
        Settings reg;
        UserConventions::setCurrent(
            withChoices(environmentConventions(), storedChoices(reg), m_conventions));
    }
    QuorvelDlg* dlg = dialog.get();
    m_frame = std::make_unique<QuorvelFrame>(std::move(dialog));
    m_frame->setPhase(QuorvelFrame::Phase::StartingUp);
    m_windowBoxes.setOwner(m_frame.get());
    std::error_code ignored;
    m_frame->shortcuts().setWorkingDir(std::filesystem::absolute(m_dbDir, ignored));
    offerFreshSettingsOverSplash();
    dlg->setUp();
    m_frame->setUp();

    // Shown behind the splash, which stays the active window.
    m_frame->setAttribute(Qt::WA_ShowWithoutActivating);
    m_frame->show();
    m_frame->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (m_splash) {
        m_splash->raise();
        m_splash->activateWindow();
    }
    QObject::connect(&m_app, &QGuiApplication::commitDataRequest, m_frame.get(),
                     [frame = m_frame.get()](QSessionManager&) { frame->endSessionRequested(); });
    dlg->initialHolidayLoad([this] { closeSplash(); });
    m_frame->setPhase(QuorvelFrame::Phase::Running);
    m_frame->activateWindow();
    return std::nullopt;
}

void QuorvelApp::offerFreshSettingsOverSplash() {
    std::string reason;
    if (m_frame->settings().check(reason) != SettingsStatus::Damaged)
        return;
    // The splash stays on top of every window: the box would open behind it.
    const bool splashShown = m_splash && m_splash->isVisible();
    if (splashShown)
        m_splash->hide();
    offerFreshSettings(m_frame->settings());
    if (splashShown)
        m_splash->show();
}

int QuorvelApp::run() {
    FirstPaintProbe probe(m_startTick);
    if (FirstPaintProbe::wanted())
        m_app.installEventFilter(&probe);
    if (const std::optional<int> refused = start())
        return *refused;
    // Asked again now, with the usual rules: the event loop would never see that close.
    if (m_frame->closeWaiting() && m_frame->close())
        return 0;
    if (probe.reported())
        return 0; // painted during the holiday load
    return QApplication::exec();
}

int runWindow(int argc, char** argv, const WindowOptions& options) {
    QuorvelApp app(argc, argv, options);
    return app.run();
}

} // namespace quorvel
