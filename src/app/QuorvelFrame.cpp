#include "app/QuorvelFrame.h"

#include "app/FramePlacement.h"
#include "app/MainMenu.h"
#include "app/StatusBar.h"
#include "platform/qt/ScreenMetrics.h"
#include "res/Pictures.h"
#include "settings/OptionsSettings.h"
#include "ui/QuorvelDlg.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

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
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_client = new QWidget(central);
    m_client->setObjectName(QStringLiteral("Client"));
    m_client->setMinimumSize(m_dialog->compactRect().size());
    m_client->setMaximumSize(m_dialog->templateSize());
    m_dialog->setParent(m_client);
    m_dialog->move(0, 0);
    m_bar = new StatusBar(screenDpi(), central);
    m_bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    column->addWidget(m_client, 1);
    column->addWidget(m_bar);
    setCentralWidget(central);
    createMenus();

    m_dialog->setStatusSink(this);
    m_dialog->setRegistry(&m_reg);
    SetStatusText(m_dialog->TodayText());
    move(20, 20);
}

QuorvelFrame::~QuorvelFrame() {
    m_dialog.reset(); // before the accessor it borrows
}

void QuorvelFrame::createMenus() {
    m_menu = std::make_unique<MainMenu>(*menuBar());
    connect(m_menu->action(CmdExit), &QAction::triggered, this, &QWidget::close);
    QAction* toggle = m_menu->action(CmdToggleStartWith);
    connect(toggle, &QAction::triggered, this, [this, toggle] {
        m_dialog->toggleStartWithAfterCalculation();
        toggle->setChecked(m_dialog->startWithToggles());
    });
    // A menu opening withdraws the hover hint.
    for (const auto& [position, menu] : m_menu->topMenus())
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (m_dialog->hintTimerRunning() || m_dialog->hint())
                m_dialog->KillHint();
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

void QuorvelFrame::setUp() {
    const QSize full = defaultSize();
    applySizeLimits();
    m_normal = readLocation(m_reg, screenDpi(), full.width(), full.height());
    m_onTop = readOptions(m_reg).onTop;
    const QSize size(m_normal.w > 0 ? m_normal.w : full.width(),
                     m_normal.h > 0 ? m_normal.h : full.height());
    resize(size.boundedTo(full).expandedTo(smallestSize()));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->size() : QSize(1 << 16, 1 << 16);
    move(frame::restoredPosition(m_normal.x, m_normal.y, frameGeometry().size(), area));
    rememberNormalPlacement();
    applyOnTop();
    ShowCountCriteria(m_dialog->countCriteria());
}

void QuorvelFrame::applyOnTop() {
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, m_onTop);
    if (visible)
        show(); // changing a window flag hides the window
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
    saveFramePlacement(m_reg, m_normal, screenDpi());
}

void QuorvelFrame::SetStatusText(const std::string& text) {
    m_bar->setDateText(QString::fromStdString(text));
}

void QuorvelFrame::BlinkStatusText(bool show, int mode, bool startingUp) {
    m_bar->setDateText(show ? QString::fromLatin1(busyStatusText(mode, startingUp))
                            : QStringLiteral(" "));
}

void QuorvelFrame::ShowCountCriteria(const CountCriteria& criteria) {
    m_bar->showCriteria(criteria);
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
    if (!m_dialog->closeRequest(m_endSessionPending)) {
        event->ignore();
        return;
    }
    SaveWindowPlacement();
    event->accept();
}

void QuorvelFrame::endSessionRequested() {
    m_endSessionPending = true;
    SaveWindowPlacement();
}

} // namespace quorvel
