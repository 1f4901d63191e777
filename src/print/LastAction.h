#pragma once

#include "date/WorkingDayRoll.h"

#include <optional>
#include <string>

namespace quorvel {

// What Print reproduces: the kind of the last successful action and, for a calculation, the
// state of its inputs at that moment.
struct LastAction {
    enum class Kind { None, SelectedDates, Calculation };

    Kind kind = Kind::None;
    int startLeft = 0; // '<--' checked (0 or 1)
    int startRight = 0;
    int plus = 0;
    int minus = 0;
    std::string unitText; // at most 6 characters
    int unitIndex = 0;
    std::string amountText; // at most 6 characters
    // Where the calculation rolled a result that was no working day, if it did.
    std::optional<RollConvention> roll{};
};

// The report needs an action and a date selected in each view.
inline bool isPrintable(const LastAction& action, bool leftSelected, bool rightSelected) {
    return action.kind != LastAction::Kind::None && leftSelected && rightSelected;
}

} // namespace quorvel
