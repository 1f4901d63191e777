#pragma once

namespace quorvel {

// The two calendar views of the main window, and everything that acts on one of them: its
// controls, its edit commands, its hint, its Go To caption.
enum class Side : int { Left = 1, Right = 2 };

constexpr Side otherSide(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

} // namespace quorvel
