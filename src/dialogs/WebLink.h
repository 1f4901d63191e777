#pragma once

#include <QColor>

namespace quorvel {

// The About box's link as the mouse sees it: hovering and pressed belong to one dialog, visited
// to the program (it stays set for the rest of the run, also in later About boxes).
class WebLink {
public:
    enum class Hover { Unchanged, Entered, Left };

    explicit WebLink(bool& visited) : m_visited(visited) {}

    // Entered: show the hand and repaint; Left: restore the cursor and repaint. Leaving also
    // drops a press, unless the link has been visited.
    Hover move(bool onLink);
    // True when the link must be repainted.
    bool press(bool onLink);
    // True when the address must be opened now: released on the link after a press on it. The
    // press ends in every case; repaint afterwards.
    bool release(bool onLink);

    // Purple once pressed or visited, else red while hovering, else blue.
    QColor colour() const;
    bool hovering() const { return m_hovering; }
    bool pressed() const { return m_pressed; }
    bool visited() const { return m_visited; }

private:
    bool& m_visited;
    bool m_hovering = false;
    bool m_pressed = false;
};

} // namespace quorvel
