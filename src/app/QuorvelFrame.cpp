#include "app/QuorvelFrame.h"

#include "app/FramePlacement.h"
#include "app/MainMenu.h"
#include "app/StatusBar.h"
#include "dialogs/OthOptsDlg.h"
#include "dialogs/SettingsWriteBox.h"
#include "locale/UserConventions.h"
#include "platform/qt/SavedPlace.h"
#include "platform/qt/ScreenMetrics.h"
#include "res/Pictures.h"
#include "settings/OptionsSettings.h"
#include "ui/CalendarView.h"
#include "ui/QuorvelDlg.h"
#include "ui/ZoomSteps.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <array>

namespace quorvel {

QuorvelFrame::QuorvelFrame(std::unique_ptr<QuorvelDlg> dialog) : m_dialog(std::move(dialog)) {
    setWindowTitle(QString::fromLatin1(Title));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(applicationIcon(size)));
    setWindowIcon(icon);

    // The client keeps the dialog at its template size; a narrower window cuts it off. The
    // status bar sits under it at the frame's bottom edge.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    m_column = column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_client = new QWidget(central);
    m_client->setObjectName(QStringLiteral("Client"));
    m_client->setMinimumSize(m_dialog->compactRect().size());
    m_client->setMaximumSize(m_dialog->templateSize());
    m_dialog->setParent(m_client);
    m_dialog->move(0, 0);
    m_bar = new StatusBar(zoomedDpi(), central);
    m_bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    column->addWidget(m_client, 1);
    column->addWidget(m_bar);
    setCentralWidget(central);
    createMenus();

    m_dialog->setStatusSink(this);
    m_dialog->setSettingsStore(&m_userSettings);
    SetStatusText(m_dialog->TodayText());
    move(20, 20);
}

QuorvelFrame::~QuorvelFrame() {
    m_dialog.reset(); // before the accessor it borrows
}

void QuorvelFrame::createMenus() {
    m_menu = std::make_unique<MainMenu>(*menuBar(), this);
    for (QMenu* menu : m_menu->allMenus()) {
        for (QAction* action : menu->actions()) {
            const int id = action->data().toInt();
            if (id != 0 && !action->menu())
                connect(action, &QAction::triggered, this, [this, id] { command(id); });
        }
        // Every menu, as it opens, takes the rules afresh; a menu withdraws the hover hint.
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (m_dialog->hoverHint().timerRunning())
                m_dialog->hoverHint().KillHint();
            updateCommandStates();
        });
    }
    connect(m_dialog.get(), &QuorvelDlg::contextMenuRequested, this,
            &QuorvelFrame::showContextMenu);
    for (Side side : {Side::Left, Side::Right})
        m_dialog->calendarView(side)->setContextMenu(m_menu->contextMenu(side));
    createAccelerators();
}

void QuorvelFrame::createAccelerators() {
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::Key_F1), CmdHelp},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), CmdReturnToSystray},
        {QKeySequence(Qt::CTRL | Qt::Key_P), CmdPrintNow}, // the File item says Ctrl+P but asks
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), CmdZoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), CmdZoomIn}, // + without the shift
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), CmdZoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), CmdZoom100},
    };
    for (const auto& [key, id] : keys) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, id = id] { command(id); });
    }
}

void QuorvelFrame::updateCommandStates() {
    EnablingState state = m_dialog->enablingState();
    state.sysTray = m_sysTray;
    state.zoom = m_zoom;
    for (QMenu* menu : m_menu->allMenus()) {
        for (QAction* action : menu->actions()) {
            const int id = action->data().toInt();
            if (id == 0)
                continue;
            const CommandState rule = commandState(id, state);
            action->setEnabled(rule.enabled);
            if (action->isCheckable())
                action->setChecked(rule.checked);
        }
    }
}

void QuorvelFrame::showContextMenu(Side side, QPoint globalPos) {
    updateCommandStates();
    m_menu->contextMenu(side)->popup(globalPos);
}

bool QuorvelFrame::trayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QuorvelFrame::createTray() {
    m_trayIcon = new QSystemTrayIcon(windowIcon(), this);
    m_trayIcon->setToolTip(QString::fromLatin1(Title));
    m_trayIcon->setContextMenu(m_menu->trayMenu());
    connect(m_trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    RestoreFromTray();
            });
}

void QuorvelFrame::showTrayIcon(bool shown) {
    if (shown && !m_trayIcon)
        createTray();
    if (m_trayIcon)
        m_trayIcon->setVisible(shown);
}

void QuorvelFrame::ReturnToSystray() {
    if (!m_sysTray || !trayAvailable())
        return; // a hidden window could not be brought back
    if (m_dialog->hoverHint().timerRunning()) {
        m_dialog->hoverHint().KillHint();
        m_dialog->resetHover();
    }
    hide();
}

void QuorvelFrame::RestoreFromTray() {
    showNormal();
    raise();
    activateWindow();
}

void QuorvelFrame::command(int id) {
    switch (id) {
    case CmdExit:
        close();
        return;
    case CmdAlwaysOnTop:
        m_onTop = !m_onTop;
        applyOnTop();
        {
            OptionsSettings options;
            options.onTop = m_onTop;
            reportSettingsWrite(writeOption(m_userSettings, OptionId::OnTop, options));
        }
        return;
    case CmdPlaceInSystray: {
        m_dialog->hoverHint().KillHint();
        m_sysTray = !m_sysTray;
        showTrayIcon(m_sysTray);
        OptionsSettings options;
        options.sysTray = m_sysTray;
        reportSettingsWrite(writeOption(m_userSettings, OptionId::SysTray, options));
        return;
    }
    case CmdReturnToSystrayOnMinimise: {
        OptionsSettings options;
        options.retSystrayMin = m_retSystrayMin;
        const OptionToggle toggle = toggleOption(m_userSettings, OptionId::RetSystrayMin, options);
        reportSettingsWrite(toggle.write);
        if (toggle.flipped)
            m_retSystrayMin = options.retSystrayMin;
        return;
    }
    case CmdReturnToSystray:
        ReturnToSystray();
        return;
    case CmdRestore:
        RestoreFromTray();
        return;
    case CmdOther:
        otherOptions();
        return;
    case CmdRunAtStartup:
        m_shortcuts.toggleStartupShortcut();
        return;
    case CmdDesktopShortcut:
        m_shortcuts.toggleDesktopShortcut();
        return;
    case CmdZoom100:
    case CmdZoom125:
    case CmdZoom150:
    case CmdZoom200:
    case CmdZoomFollowDesktop:
    case CmdZoomIn:
    case CmdZoomOut:
        zoomStep(id);
        return;
    default:
        m_dialog->command(id);
        return;
    }
}

void QuorvelFrame::otherOptions() {
    m_dialog->hoverHint().KillHint();
    const MainDialogSettings& settings = m_dialog->settings();
    OtherOptionsOwners owners;
    owners.flags.onTop = m_onTop;
    owners.flags.sysTray = m_sysTray;
    owners.flags.retSystrayMin = m_retSystrayMin;
    owners.flags.retWinSels = settings.options.retWinSels;
    owners.flags.curDateLeft = settings.windowSels.curDateLeft;
    owners.flags.curDateRight = settings.windowSels.curDateRight;
    owners.flags.promptClose = settings.options.promptClose;
    owners.flags.splashMin = settings.options.splashMin;
    owners.flags.weekStartsMonday = UserConventions::current().weekStart == WeekStart::Monday;
    owners.flags.isoWeekNumbers = UserConventions::current().weekNumbering == WeekNumbering::Iso;
    owners.shortcuts = [this] {
        return ShortcutStates{m_shortcuts.HasStartupShortcut(), m_shortcuts.HasDesktopShortcut()};
    };
    // Each change arrives as an ordinary command once the click that posted it is handled.
    owners.post = [this](int id) {
        QMetaObject::invokeMethod(
            this, [this, id] { command(id); }, Qt::QueuedConnection);
    };
    OthOptsDlg::run(this, owners, m_dialog->semaphore(), m_dialog->dialogHelp());
}

void QuorvelFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // With both tray options on, minimising hides the window in the tray instead.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        m_sysTray && m_retSystrayMin && trayAvailable())
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            command(CmdReturnToSystray);
        });
}

QSize QuorvelFrame::defaultSize() const {
    const QSize dialog = m_dialog->templateSize();
    return {dialog.width(),
            dialog.height() + menuBar()->sizeHint().height() + m_bar->sizeHint().height()};
}

QSize QuorvelFrame::smallestSize() const {
    const QSize compact = m_dialog->compactRect().size();
    return {compact.width(),
            compact.height() + menuBar()->sizeHint().height() + m_bar->sizeHint().height()};
}

void QuorvelFrame::applySizeLimits() {
    setMinimumSize(smallestSize());
    setMaximumSize(defaultSize());
}

void QuorvelFrame::zoomStep(int id) {
    const double now = zoomFactor();
    switch (id) {
    case CmdZoomIn:
        applyZoom(zoom::larger(now));
        return;
    case CmdZoomOut:
        applyZoom(zoom::smaller(now));
        return;
    default:
        applyZoom(static_cast<Zoom>(id - CmdZoom100));
        return;
    }
}

void QuorvelFrame::applyZoom(Zoom level) {
    m_dialog->hoverHint().KillHint();
    if (m_dialog->isBusy()) {
        QApplication::beep(); // a relayout would pull the controls from under the operation
        return;
    }
    m_zoom = level;
    reportSettingsWrite(writeZoom(m_userSettings, level));
    const double factor = zoom::factorOf(level, QApplication::font().pointSizeF());
    if (factor == zoomFactor())
        return;
    setZoomFactor(factor);
    relayout();
}

void QuorvelFrame::relayout() {
    m_dialog->rebuildTemplate();
    m_client->setMinimumSize(m_dialog->compactRect().size());
    m_client->setMaximumSize(m_dialog->templateSize());
    auto* bar = new StatusBar(zoomedDpi(), m_bar->parentWidget());
    bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    bar->setDateText(m_bar->dateText());
    delete m_column->replaceWidget(m_bar, bar);
    delete m_bar;
    m_bar = bar;
    ShowCountCriteria(m_dialog->countCriteria(), m_dialog->windowRoll());
    applySizeLimits();
    resize(defaultSize());
    moveToSavedPlace(*this, pos()); // grown, it may reach past the screen
}

bool QuorvelFrame::event(QEvent* event) {
    // Following the desktop, a change of its font is a change of zoom.
    if (event->type() == QEvent::ApplicationFontChange && m_zoom == Zoom::FollowDesktop) {
        const double factor = zoom::factorOf(m_zoom, QApplication::font().pointSizeF());
        if (factor != zoomFactor() && !m_dialog->isBusy()) {
            setZoomFactor(factor);
            relayout();
        }
    }
    return QMainWindow::event(event);
}

void QuorvelFrame::setUp() {
    m_zoom = readZoom(m_userSettings);
    const double factor = zoom::factorOf(m_zoom, QApplication::font().pointSizeF());
    if (factor != zoomFactor()) {
        setZoomFactor(factor);
        relayout();
    }
    const QSize full = defaultSize();
    applySizeLimits();
    m_normal = readLocation(m_userSettings, screenDpi(), full.width(), full.height());
    const OptionsSettings options = readOptions(m_userSettings);
    m_onTop = options.onTop;
    m_sysTray = options.sysTray;
    m_retSystrayMin = options.retSystrayMin;
    if (m_sysTray)
        showTrayIcon(true);
    const QSize size(m_normal.w > 0 ? m_normal.w : full.width(),
                     m_normal.h > 0 ? m_normal.h : full.height());
    resize(size.boundedTo(full).expandedTo(smallestSize()));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->size() : QSize(1 << 16, 1 << 16);
    // A place saved on a larger screen, or before a change of scaling, may leave the title bar
    // out of reach; the frame is centred then.
    moveToSavedPlace(*this,
                     frame::restoredPosition(m_normal.x, m_normal.y, frameGeometry().size(), area));
    rememberNormalPlacement();
    applyOnTop();
    ShowCountCriteria(m_dialog->countCriteria(), m_dialog->windowRoll());
}

void QuorvelFrame::applyOnTop() {
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, m_onTop);
    QWindow* native = windowHandle();
    if (!native) {
        setWindowFlags(flags); // nothing made yet that a change could re-create
        return;
    }
    // The widget's own setter would re-create the native window, leaving any open dialog
    // transient for the one destroyed; the native window takes the hint as it is.
    overrideWindowFlags(flags);
    native->setFlags(flags);
}

void QuorvelFrame::rememberNormalPlacement() {
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    m_normal.x = pos().x();
    m_normal.y = pos().y();
    m_normal.w = width();
    m_normal.h = height();
}

void QuorvelFrame::SaveWindowPlacement() {
    const FramePlacementWrites writes = saveFramePlacement(m_userSettings, m_normal, screenDpi());
    reportSettingsWrites(std::array{writes.location, writes.display});
}

void QuorvelFrame::SetStatusText(const std::string& text) {
    m_bar->setDateText(QString::fromStdString(text));
}

void QuorvelFrame::BlinkStatusText(bool show, int mode, bool startingUp) {
    m_bar->setDateText(show ? QString::fromLatin1(busyStatusText(mode, startingUp))
                            : QStringLiteral(" "));
}

void QuorvelFrame::ShowCountCriteria(const CountCriteria& criteria,
                                     std::optional<RollConvention> roll) {
    m_bar->showCriteria(criteria, roll);
}

void QuorvelFrame::ShortenMenuTitles(bool shortForm) {
    for (QAction* action : menuBar()->actions())
        action->setText(frame::menuTitle(action->text(), shortForm));
}

void QuorvelFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    rememberNormalPlacement();
    const int edge = m_dialog->viewRect(Side::Right).left();
    const int width = event->size().width(); // the frame's client is as wide as the frame
    if (width < edge && m_fullMenuTitles) {
        ShortenMenuTitles(true);
        m_fullMenuTitles = false;
    } else if (width >= edge && !m_fullMenuTitles) {
        ShortenMenuTitles(false);
        m_fullMenuTitles = true;
    }
}

void QuorvelFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    rememberNormalPlacement();
}

void QuorvelFrame::closeEvent(QCloseEvent* event) {
    if (m_phase == Phase::StartingUp) {
        m_closeWaiting = true;
        event->ignore();
        return;
    }
    if (!m_dialog->closeRequest(m_endSessionPending)) {
        event->ignore();
        return;
    }
    showTrayIcon(false);
    SaveWindowPlacement();
    event->accept();
}

void QuorvelFrame::endSessionRequested() {
    m_endSessionPending = true;
    SaveWindowPlacement();
}

} // namespace quorvel
