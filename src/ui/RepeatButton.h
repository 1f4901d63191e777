#pragma once

#include <QPushButton>
#include <QTimer>

namespace quorvel {

// A push button that keeps sending its command while held: after 250, 500 and 750 ms, then
// every 50 ms, plus the ordinary click on release over the button. Losing the focus (a message
// box opening) stops it.
class RepeatButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int FirstDelayMs = 250;
    static constexpr int FastDelayMs = 50;

    explicit RepeatButton(const QString& text, QWidget* parent = nullptr);

    bool repeating() const { return m_repeating; }
    int ticks() const { return m_ticks; }
    int interval() const { return m_timer.interval(); }
    // One timer tick; the timer calls it, tests may too.
    void timerTick();

signals:
    // Sent on every repeat; the release sends the ordinary clicked().
    void repeated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void stop();

    QTimer m_timer;
    bool m_repeating = false;
    int m_ticks = 0; // 0, 1, 2, 3 and then 4 for good
};

} // namespace quorvel
