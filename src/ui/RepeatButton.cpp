#include "ui/RepeatButton.h"

#include <QMouseEvent>

namespace quorvel {

RepeatButton::RepeatButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RepeatButton::timerTick);
}

void RepeatButton::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_repeating = true;
    m_ticks = 0;
    m_timer.start(FirstDelayMs);
}

void RepeatButton::timerTick() {
    emit repeated();
    if (m_ticks < 3 && ++m_ticks == 3) {
        m_timer.start(FastDelayMs);
        ++m_ticks;
    }
}

void RepeatButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        stop();
    QPushButton::mouseReleaseEvent(event);
}

void RepeatButton::focusOutEvent(QFocusEvent* event) {
    if (m_repeating)
        stop();
    QPushButton::focusOutEvent(event);
}

void RepeatButton::stop() {
    m_timer.stop();
    m_repeating = false;
}

} // namespace quorvel
