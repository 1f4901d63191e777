#include "ui/CalendarView.h"

#include "ui/CalendarViewAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <optional>

namespace quorvel {
namespace {

std::optional<CalendarKey> keyStepOf(const QKeyEvent& event) {
    // With a modifier the key belongs to a shortcut, not to the view.
    if (event.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left:
        return CalendarKey::PreviousDay;
    case Qt::Key_Right:
        return CalendarKey::NextDay;
    case Qt::Key_Up:
        return CalendarKey::PreviousWeek;
    case Qt::Key_Down:
        return CalendarKey::NextWeek;
    case Qt::Key_PageUp:
        return CalendarKey::PreviousMonth;
    case Qt::Key_PageDown:
        return CalendarKey::NextMonth;
    case Qt::Key_Home:
        return CalendarKey::FirstDay;
    case Qt::Key_End:
        return CalendarKey::LastDay;
    default:
        return std::nullopt;
    }
}

} // namespace

CalendarView::CalendarView(const QString& name, QWidget* parent) : QWidget(parent) {
    installCalendarViewAccessible();
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus); // a click reaches the dialog, which gives the focus itself
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CalendarView::placeOver(const QRect& cells) {
    setGeometry(
        cells.adjusted(-FocusFrameWidth, -FocusFrameWidth, FocusFrameWidth, FocusFrameWidth));
}

void CalendarView::setSpoken(const QString& value, const QString& description) {
    if (value != m_value) {
        const QString before = m_value;
        m_value = value;
        QAccessibleValueChangeEvent changed(this, value);
        QAccessible::updateAccessibility(&changed);
        QAccessibleTextUpdateEvent text(this, 0, before, value);
        QAccessible::updateAccessibility(&text);
    }
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void CalendarView::setContextMenu(QMenu* menu) {
    m_contextMenu = menu;
    // Its parent is the one assistive tools are told of; it stays a popup of its own.
    if (menu)
        menu->setParent(this, menu->windowFlags());
}

QMenu* CalendarView::contextMenu() const {
    return m_contextMenu;
}

void CalendarView::keyPressEvent(QKeyEvent* event) {
    const std::optional<CalendarKey> step = keyStepOf(*event);
    if (!step) {
        QWidget::keyPressEvent(event); // Enter and the rest go on to the dialog
        return;
    }
    event->accept();
    emit keyStep(*step);
}

void CalendarView::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return; // the dialog beneath paints the month
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), FocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int inset = FocusFrameWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

void CalendarView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void CalendarView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace quorvel
