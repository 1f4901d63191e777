/*
 * Turns the inputs off and starts a repeating timer on entering, and undoes both on leaving. Each
 * tick hands the status sink the current blink phase and then flips it; without a sink the busy
 * state still works.
 */
#include "ui/BusyGate.h"

#include "ui/StatusSink.h"

namespace quorvel {

BusyGate::BusyGate(QObject& context, SetInputsEnabled setInputsEnabled, IdleText idleText)
    : m_setInputsEnabled(std::move(setInputsEnabled)), m_idleText(std::move(idleText)) {
    m_timer.setInterval(TimerMs);
    QObject::connect(&m_timer, &QTimer::timeout, &context, [this] { blinkTick(); });
}

void BusyGate::enter(StatusMode mode) {
    m_setInputsEnabled(false);
    m_busy = true;
    m_mode = mode;
    m_blinkShow = true; // the busy text shows first
    m_timer.start();
}

void BusyGate::leave() {
    m_timer.stop();
    m_busy = false; // before the inputs return: their enabling asks
    m_setInputsEnabled(true);
    showIdleText();
}

void BusyGate::stopBlinking() {
    // Only the blinking ends: the gate stays busy and the inputs stay off until leave().
    m_timer.stop();
    showIdleText();
}

void BusyGate::blinkTick() {
    if (m_status)
        m_status->BlinkStatusText(m_blinkShow, m_mode, m_firstLoad);
    m_blinkShow = !m_blinkShow;
}

void BusyGate::showIdleText() {
    if (m_status)
        m_status->SetStatusText(m_idleText());
}

} // namespace quorvel
