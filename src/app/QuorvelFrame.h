#pragma once

#include "platform/ShellShortcuts.h"
#include "res/Product.h"
#include "settings/FrameSettings.h"
#include "settings/Settings.h"
#include "settings/ZoomSettings.h"
#include "ui/CalendarSide.h"
#include "ui/StatusSink.h"

#include <QMainWindow>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <memory>

namespace quorvel {

class MainMenu;
class QuorvelDlg;
class StatusBar;

// The main window: the main dialog as its client, the menu bar, the status bar with the date
// and the count-criteria indicators. It keeps the settings accessor, its own placement and the
// size limits that never show more than the dialog nor hide the left calendar.
class QuorvelFrame : public QMainWindow, public StatusSink {
    Q_OBJECT
public:
    static constexpr const char* Title = ProductName;

    explicit QuorvelFrame(std::unique_ptr<QuorvelDlg> dialog);
    ~QuorvelFrame() override;

    Settings& settings() { return m_userSettings; }
    QuorvelDlg& dialog() { return *m_dialog; }
    StatusBar& bar() { return *m_bar; }
    MainMenu& menu() { return *m_menu; }

    // Default size, stored placement, always-on-top and the indicators; call once the dialog
    // is set up.
    void setUp();
    QSize defaultSize() const;
    QSize smallestSize() const;
    bool fullMenuTitles() const { return m_fullMenuTitles; }
    // The placement as last seen in the normal state.
    const LocationSettings& placement() const { return m_normal; }
    bool isOnTop() const { return m_onTop; }
    Zoom zoom() const { return m_zoom; }
    // Draws the window and every dialog opened later at `zoom`, and stores it.
    void applyZoom(Zoom zoom);
    void SaveWindowPlacement();
    ShellShortcuts& shortcuts() { return m_shortcuts; }

    // StatusSink
    void SetStatusText(const std::string& text) override;
    void BlinkStatusText(bool show, int mode, bool startingUp) override;
    void ShowCountCriteria(const CountCriteria& criteria,
                           std::optional<RollConvention> roll) override;

    // The session manager asks whether the program may end.
    void endSessionRequested();

    // While start-up runs a close is only noted: the window stays until start-up is done and
    // the application asks again, so no process is ever left without a window.
    enum class Phase { StartingUp, Running };
    void setPhase(Phase phase) { m_phase = phase; }
    bool closeWaiting() const { return m_closeWaiting; }

    // A menu or accelerator command: the frame's own, else the dialog's.
    void command(int id);
    // Sets every menu item's enabled and checked state by its rule.
    void updateCommandStates();
    bool sysTray() const { return m_sysTray; }
    bool retSystrayMin() const { return m_retSystrayMin; }
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    // Whether this desktop offers a tray at all; without one nothing is ever hidden.
    static bool trayAvailable();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createMenus();
    void applySizeLimits();
    void ShortenMenuTitles(bool shortForm);
    void applyOnTop();
    void createAccelerators();
    void createTray();
    void showTrayIcon(bool shown);
    void ReturnToSystray();
    void RestoreFromTray();
    void showContextMenu(Side side, QPoint globalPos);
    void otherOptions();
    void rememberNormalPlacement();
    // The dialog and the bar laid out again at the current zoom, the frame sized to them.
    void relayout();
    void zoomStep(int id);

    Settings m_userSettings;
    ShellShortcuts m_shortcuts;
    std::unique_ptr<QuorvelDlg> m_dialog;
    StatusBar* m_bar = nullptr;
    QVBoxLayout* m_column = nullptr;
    std::unique_ptr<MainMenu> m_menu;
    QWidget* m_client = nullptr;
    LocationSettings m_normal;
    bool m_onTop = false;
    Zoom m_zoom = Zoom::Percent100;
    bool m_sysTray = false;
    bool m_retSystrayMin = false;
    QSystemTrayIcon* m_trayIcon = nullptr;
    bool m_fullMenuTitles = true;
    bool m_endSessionPending = false;
    Phase m_phase = Phase::Running;
    bool m_closeWaiting = false;
};

} // namespace quorvel
