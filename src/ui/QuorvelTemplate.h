#pragma once

#include "platform/qt/DialogTemplate.h"

namespace quorvel {

// Control ids of the main dialog. The right side's ids are the left side's plus 10.
enum QuorvelControl : int {
    IdLeftTitle = 100,
    IdLeftView = 101, // placeholder of the left calendar view
    IdLeftPrev = 102,
    IdLeftToday = 103,
    IdLeftNext = 104,
    IdLeftMonth = 105,
    IdLeftDay = 106,
    IdLeftYear = 107,
    IdLeftSpin = 108,
    IdLeftDayOfYear = 109,
    IdRightTitle = 110,
    IdRightView = 111,
    IdRightPrev = 112,
    IdRightToday = 113,
    IdRightNext = 114,
    IdRightMonth = 115,
    IdRightDay = 116,
    IdRightYear = 117,
    IdRightSpin = 118,
    IdRightDayOfYear = 119,
    IdStartWithGroup = 120,
    IdStartLeft = 121,
    IdStartRight = 122,
    IdPlusMinusGroup = 123,
    IdPlus = 124,
    IdMinus = 125,
    IdAmount = 126,
    IdCalculate = 127,
    IdCountable = 128,
    IdActualUnit = 129,
    IdLeftWeek = 130,
    IdRightWeek = 131,
    IdActual = 132,
    IdUnit = 133,
    IdCalcFrame = 154,
    IdLeftHeading = 160, // the weekday letters above the left view's columns, 160..166
    IdRightHeading = 170,
    IdCompactFrame = 155, // measures the window's smallest size
};

// Ids the right side uses for a left-side id.
constexpr int rightOf(int leftId) {
    return leftId + 10;
}

// The QUORVEL template: 226 × 189 dialog units, "MS Sans Serif" 8.
const DialogTemplate& quorvelTemplate();

} // namespace quorvel
