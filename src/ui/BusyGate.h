#pragma once

#include <QTimer>
#include <functional>
#include <string>

class QObject;

namespace quorvel {

class StatusSink;

// The one busy state of the main dialog, for calculations and holiday loads alike: while it is
// on, the navigation and calculation inputs are off and the status bar blinks the busy text of
// the current mode; when it ends, the inputs come back and the bar shows the idle text again.
class BusyGate {
public:
    static constexpr int TimerMs = 500;
    enum StatusMode : int {
        StatusNone = 0,
        StatusWorking = 1,
        StatusLoading = 2,
        StatusInitializing = 3
    };

    using SetInputsEnabled = std::function<void(bool enabled)>;
    using IdleText = std::function<std::string()>;

    // `context` owns the blink timer's connection.
    BusyGate(QObject& context, SetInputsEnabled setInputsEnabled, IdleText idleText);

    void setStatusSink(StatusSink* sink) { m_status = sink; }

    void enter(StatusMode mode);
    // The busy text of a running operation changes (the start-up load closing the splash).
    void setMode(StatusMode mode) { m_mode = mode; }
    void leave();
    // The blinking stops early, so that the bar does not blink behind a failure's message.
    void stopBlinking();
    // Loads after the first are "Reloading".
    void endFirstLoad() { m_firstLoad = false; }
    void blinkTick();

    bool isBusy() const { return m_busy; }
    bool firstLoad() const { return m_firstLoad; }

private:
    void showIdleText();

    SetInputsEnabled m_setInputsEnabled;
    IdleText m_idleText;
    StatusSink* m_status = nullptr;
    QTimer m_timer;
    bool m_busy = false;
    bool m_blinkShow = true;
    bool m_firstLoad = true;
    int m_mode = StatusNone;
};

} // namespace quorvel
