#pragma once

namespace quorvel {

// Which way a calculation goes, the 'Plus/Minus' choice; the value is the sign of a step.
// None is the choice not yet made: validation refuses it, and the engines take it as Plus.
enum class PlusMinus : int { Minus = -1, None = 0, Plus = 1 };

// The sign of a step: -1 for Minus, else 1.
constexpr int stepSign(PlusMinus direction) {
    return direction == PlusMinus::Minus ? -1 : 1;
}

} // namespace quorvel
