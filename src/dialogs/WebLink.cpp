#include "dialogs/WebLink.h"

namespace quorvel {

WebLink::Hover WebLink::move(bool onLink) {
    if (onLink && !m_hovering) {
        m_hovering = true;
        return Hover::Entered;
    }
    if (!onLink && m_hovering) {
        m_hovering = false;
        if (!m_visited)
            m_pressed = false;
        return Hover::Left;
    }
    return Hover::Unchanged;
}

bool WebLink::press(bool onLink) {
    if (!onLink)
        return false;
    m_pressed = true;
    return true;
}

bool WebLink::release(bool onLink) {
    const bool follow = onLink && m_pressed;
    if (follow)
        m_visited = true;
    m_pressed = false;
    return follow;
}

QColor WebLink::colour() const {
    if (m_pressed || m_visited)
        return {153, 0, 153};
    if (m_hovering)
        return {255, 0, 0};
    return {0, 0, 255};
}

} // namespace quorvel
