#pragma once

#include "ui/CalendarWindow.h"

#include <QPoint>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace quorvel {

class MyHint;

// The hover hint of both views: a request starts the timer, the first tick shows the holiday's
// description beside its cell, the twenty-first withdraws it, and any withdrawal stops it all.
class HoverHint : public HintOwner {
public:
    static constexpr int TimerMs = 500;
    static constexpr int LastTick = 20;

    // The description of `day` in the month `side` shows; nothing when the day is not marked.
    using Describe = std::function<std::optional<std::string>(Side side, int day)>;

    // `surface` is what the cells' pixels are relative to.
    HoverHint(QWidget& surface, Describe describe);
    ~HoverHint() override;

    void StartHint(Side side, int day, const Item::Bounds& bounds) override;
    void KillHint() override;
    void tick();

    bool timerRunning() const { return m_timer.isActive(); }
    MyHint* hint() const { return m_hint.get(); }

private:
    struct Request {
        Side side = Side::Left;
        int day = 0;
        int left = 0, top = 0, right = 0; // the cell's edges, left <= right
        int ticks = 0;
        QPoint anchor; // screen pixels
    };

    QWidget& m_surface;
    Describe m_describe;
    Request m_request;
    QTimer m_timer;
    std::unique_ptr<MyHint> m_hint;
};

} // namespace quorvel
