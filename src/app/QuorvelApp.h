#pragma once

#include "locale/UserConventions.h"
#include "platform/InstanceLimit.h"
#include "platform/InstanceSemaphore.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtMessageBox.h"
#include "res/Product.h"

#include <QApplication>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorvel {

class MySplashWindow;
class QuorvelFrame;

// `quorvel [--db-dir DIR] [--config-dir DIR]`: where the window takes its holiday table and
// its settings from.
struct WindowOptions {
    std::string dbDir;             // empty: $QUORVEL_DB_DIR, else the user's data folder
    std::string configDir;         // empty: the usual place
    ConventionChoices conventions; // --week-start, --week-numbers, --date-order
};

// The application: the instance limit, the splash, the database, the frame with the main
// dialog, the first holiday load, the event loop and a clean shutdown.
class QuorvelApp {
public:
    static constexpr const char* Name = ProductName;

    QuorvelApp(int& argc, char** argv, const WindowOptions& options);
    ~QuorvelApp();
    QuorvelApp(const QuorvelApp&) = delete;
    QuorvelApp& operator=(const QuorvelApp&) = delete;

    // Start-up and the event loop; the process's exit status.
    int run();
    // Holds the splash until its minimum time has passed since start, then closes it.
    void closeSplash();

    QuorvelFrame* frame() const { return m_frame.get(); }

private:
    // The damaged-store box, when the store is damaged, before anything reads the settings.
    void offerFreshSettingsOverSplash();
    // Start-up up to the event loop; an exit status when it is refused.
    std::optional<int> start();

    std::int64_t m_startTick; // before the toolkit starts: the splash hold counts from here
    QApplication m_app;
    std::string m_dbDir; // the holiday table's folder, before the slots that belong to it
    InstanceSemaphore m_semaphore;
    InstanceLimit m_limit;
    bool m_dbReady = true;
    ConventionChoices m_conventions;
    QtMessageBox m_windowBoxes;
    // Declining: an unattended window never opens a further dialog nor changes a thing.
    ConsoleMessageBox m_consoleBoxes{ConsoleMessageBox::Answering::Decline};
    std::unique_ptr<MySplashWindow> m_splash;
    std::unique_ptr<QuorvelFrame> m_frame;
};

// The window's entry: runs QuorvelApp for `options`.
int runWindow(int argc, char** argv, const WindowOptions& options);

} // namespace quorvel
