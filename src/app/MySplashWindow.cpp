#include "app/MySplashWindow.h"

#include "platform/qt/ScreenMetrics.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorvel {

MyPictureWindow::MyPictureWindow(QWidget* parent, QImage picture)
    : QWidget(parent), m_picture(std::move(picture)) {
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.isNull());
}

void MyPictureWindow::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

MySplashWindow::MySplashWindow(QImage picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAccessibleName(QStringLiteral("Quorvel is starting"));
    const QSize size = picture.deviceIndependentSize().toSize();
    setFixedSize(size);
    auto* view = new MyPictureWindow(this, std::move(picture));
    view->setGeometry(0, 0, size.width(), size.height());
    setCursor(Qt::ArrowCursor);
}

MySplashWindow::~MySplashWindow() {
    if (m_capture)
        releaseMouse();
}

void MySplashWindow::showNow() {
    centreOnScreen(*this);
    show();
    raise();
    repaint();
    grabMouse(Qt::ArrowCursor);
    m_capture = true;
}

void MySplashWindow::mousePressEvent(QMouseEvent* event) {
    event->accept(); // clicks go nowhere while the program starts
}

void MySplashWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace quorvel
