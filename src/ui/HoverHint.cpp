/*
 * Runs one hover popup from a repeating half-second timer. StartHint notes the cell and starts the
 * timer, tick shows the popup and later withdraws it, and KillHint ends both. The tick count goes
 * back to zero in KillHint alone, so once a popup has been shown, a new request needs a KillHint
 * before it.
 */
#include "ui/HoverHint.h"

#include "ui/MyHint.h"

#include <QWidget>
#include <algorithm>

namespace quorvel {

HoverHint::HoverHint(QWidget& surface, Describe describe)
    : m_surface(surface), m_describe(std::move(describe)) {
    m_timer.setInterval(TimerMs);
    QObject::connect(&m_timer, &QTimer::timeout, &m_surface, [this] { tick(); });
}

HoverHint::~HoverHint() = default;

void HoverHint::StartHint(Side side, int day, const Item::Bounds& bounds) {
    m_request.side = side;
    m_request.day = day;
    m_request.left = std::min(bounds.left, bounds.right);
    m_request.right = std::max(bounds.left, bounds.right);
    m_request.top = std::min(bounds.top, bounds.bottom);
    m_timer.start();
}

void HoverHint::KillHint() {
    m_timer.stop();
    m_request.ticks = 0;
    m_hint.reset();
}

void HoverHint::tick() {
    if (m_request.ticks == 0) {
        // The popup goes beside the cell's outer edge: right of a left-side cell, left of a
        // right-side one.
        const QPoint edge(m_request.side == Side::Left ? m_request.right : m_request.left,
                          m_request.top);
        m_request.anchor = m_surface.mapToGlobal(edge);
        std::optional<QString> text;
        if (const auto description = m_describe(m_request.side, m_request.day))
            text = QString::fromStdString(*description);
        m_hint = std::make_unique<MyHint>();
        m_hint->ShowAt(m_request.anchor, text, m_request.side);
    }
    // The popup comes at 0.5 s, when ticks goes to 1; at 10.5 s ticks becomes 21, above LastTick,
    // and it goes.
    if (++m_request.ticks > LastTick)
        KillHint();
}

} // namespace quorvel
