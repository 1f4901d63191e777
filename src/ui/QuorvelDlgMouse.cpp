// Painting both views, the mouse over them and the hover hint.
#include "holidays/expansion/HolidayCalendar.h"
#include "platform/MessageBox.h"
#include "res/StringTable.h"
#include "ui/CalendarView.h"
#include "ui/MyHint.h"
#include "ui/QuorvelDlg.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace quorvel {

void QuorvelDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const SideState& s : m_sides)
        if (s.view)
            s.view->DrawAll(painter, m_palette);
}

Side QuorvelDlg::sideAt(QPoint point, bool& inside) const {
    // QRect::contains takes right and bottom as the last pixels inside, as the cells do.
    inside = true;
    if (m_sides[0].rect.contains(point))
        return Side::Left;
    if (m_sides[1].rect.contains(point))
        return Side::Right;
    inside = false;
    return Side::Left;
}

void QuorvelDlg::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    bool inside = false;
    const Side which = sideAt(point, inside);
    if (inside) {
        state(which).view->TrackHover(point, static_cast<int>(which));
    } else if (m_hintTimer.isActive()) {
        KillHint();
        resetHover();
    }
    QWidget::mouseMoveEvent(event);
}

void QuorvelDlg::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    bool inside = false;
    const Side which = sideAt(point, inside);
    if (event->button() == Qt::RightButton) {
        if (m_busy)
            return;
        if (m_hint)
            KillHint();
        if (inside)
            emit contextMenuRequested(which, event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton || !inside)
        return;
    calendarView(which)->setFocus(Qt::MouseFocusReason); // the keys go on from the click
    if (m_busy) {
        QApplication::beep(); // a calculation or a load is running
        return;
    }
    const int day = state(which).view->HitSelect(point);
    if (day > 0)
        daySelectedByClick(which, day);
    else if (day < 0)
        messageBoxById(IdsEarliestGregorian, IdsErrorCaption, MbIconExclamation);
}

void QuorvelDlg::resetHover() {
    for (SideState& s : m_sides)
        s.view->ResetHover();
}

void QuorvelDlg::StartHint(int side, int day, const Item::Bounds& bounds) {
    m_hintRequest.side = side;
    m_hintRequest.day = day;
    m_hintRequest.left = std::min(bounds.left, bounds.right);
    m_hintRequest.right = std::max(bounds.left, bounds.right);
    m_hintRequest.top = std::min(bounds.top, bounds.bottom);
    m_hintTimer.start();
}

void QuorvelDlg::KillHint() {
    m_hintTimer.stop();
    m_hintRequest.ticks = 0;
    m_hint.reset();
}

void QuorvelDlg::hintTimerTick() {
    if (m_hintRequest.ticks == 0) {
        const QPoint edge(m_hintRequest.side == 1 ? m_hintRequest.right : m_hintRequest.left,
                          m_hintRequest.top);
        m_hintRequest.anchor = mapToGlobal(edge);
        const CalendarSide& shown = side(m_hintRequest.side == 1 ? Side::Left : Side::Right);
        const auto description =
            m_holidays.HolidayDescription(shown.year(), shown.monthNumber(), m_hintRequest.day);
        std::optional<QString> text;
        if (description)
            text = QString::fromStdString(*description);
        m_hint = std::make_unique<MyHint>();
        m_hint->ShowAt(m_hintRequest.anchor, text, m_hintRequest.side);
    }
    if (++m_hintRequest.ticks > HintLastTick)
        KillHint();
}

} // namespace quorvel
