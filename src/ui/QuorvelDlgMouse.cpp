// Painting both views and the mouse over them.
#include "holidays/expansion/HolidayCalendar.h"
#include "platform/MessageBox.h"
#include "res/StringTable.h"
#include "ui/CalendarView.h"
#include "ui/QuorvelDlg.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace quorvel {

void QuorvelDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const auto& side : m_sides)
        side->draw(painter, m_palette);
}

Side QuorvelDlg::sideAt(QPoint point, bool& inside) const {
    // QRect::contains takes right and bottom as the last pixels inside, as the cells do.
    inside = true;
    for (const auto& side : m_sides)
        if (side->rect().contains(point))
            return side->side();
    inside = false;
    return Side::Left;
}

void QuorvelDlg::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    bool inside = false;
    const Side which = sideAt(point, inside);
    if (inside) {
        panel(which).view().TrackHover(point, which);
    } else if (m_hover.timerRunning()) {
        m_hover.KillHint();
        resetHover();
    }
    QWidget::mouseMoveEvent(event);
}

void QuorvelDlg::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    bool inside = false;
    const Side which = sideAt(point, inside);
    if (event->button() == Qt::RightButton) {
        if (m_busy.isBusy())
            return;
        if (m_hover.hint())
            m_hover.KillHint();
        if (inside)
            emit contextMenuRequested(which, event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton || !inside)
        return;
    calendarView(which)->setFocus(Qt::MouseFocusReason); // the keys go on from the click
    if (m_busy.isBusy()) {
        QApplication::beep(); // a calculation or a load is running
        return;
    }
    const int day = panel(which).view().HitSelect(point);
    if (day > 0)
        panel(which).clickDay(day);
    else if (day < 0)
        messageBoxById(IdsEarliestGregorian, IdsErrorCaption, MbIconExclamation);
}

void QuorvelDlg::resetHover() {
    for (const auto& side : m_sides)
        side->view().ResetHover();
}

} // namespace quorvel
