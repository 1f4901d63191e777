#include "ui/QuorvelTemplate.h"

namespace quorvel {
namespace {

using K = ControlKind;

// clang-format off
constexpr ControlSpec Controls[] = {
    {IdLeftTitle, K::StaticCentre, "", 10, 7, 70, 8},
    {IdRightTitle, K::StaticCentre, "", 144, 7, 70, 8},
    {160, K::StaticCentre, "S", 10, 20, 10, 10}, {161, K::StaticCentre, "M", 20, 20, 10, 10},
    {162, K::StaticCentre, "T", 30, 20, 10, 10}, {163, K::StaticCentre, "W", 40, 20, 10, 10},
    {164, K::StaticCentre, "T", 50, 20, 10, 10}, {165, K::StaticCentre, "F", 60, 20, 10, 10},
    {166, K::StaticCentre, "S", 70, 20, 10, 10},
    {170, K::StaticCentre, "S", 144, 20, 10, 10}, {171, K::StaticCentre, "M", 154, 20, 10, 10},
    {172, K::StaticCentre, "T", 164, 20, 10, 10}, {173, K::StaticCentre, "W", 174, 20, 10, 10},
    {174, K::StaticCentre, "T", 184, 20, 10, 10}, {175, K::StaticCentre, "F", 194, 20, 10, 10},
    {176, K::StaticCentre, "S", 204, 20, 10, 10},
    {0, K::GreyFrame, "", 10, 30, 70, 2}, {0, K::GreyFrame, "", 10, 94, 70, 2},
    {0, K::GreyFrame, "", 144, 30, 70, 2}, {0, K::GreyFrame, "", 144, 94, 70, 2},
    {IdLeftView, K::BlackFrame, "", 10, 33, 70, 60},
    {IdRightView, K::BlackFrame, "", 144, 33, 70, 60},
    {IdCompactFrame, K::BlackFrame, "", 0, 0, 85, 119},
    {IdCalcFrame, K::GroupBox, "", 84, 10, 56, 102},
    {IdStartWithGroup, K::GroupBox, "Start With", 88, 17, 47, 23},
    {IdStartLeft, K::RadioButton, "<--", 90, 27, 19, 9, true},
    {IdStartRight, K::RadioButton, "-->", 113, 27, 19, 9},
    {IdPlusMinusGroup, K::GroupBox, "Plus/Minus", 88, 40, 47, 22},
    {IdPlus, K::RadioButton, " + ", 90, 50, 19, 9, true},
    {IdMinus, K::RadioButton, " - ", 113, 50, 19, 9},
    {IdUnit, K::ComboList, "", 92, 64, 40, 50},
    {IdAmount, K::EditRight, "", 95, 78, 33, 12},
    {IdCalculate, K::PushButton, "Calculate", 92, 95, 40, 12},
    {IdLeftPrev, K::PushButton, "<<", 10, 100, 13, 12},
    {IdLeftToday, K::PushButton, "Today", 28, 100, 34, 12},
    {IdLeftNext, K::PushButton, ">>", 67, 100, 13, 12},
    {IdRightPrev, K::PushButton, "<<", 144, 100, 13, 12},
    {IdRightToday, K::PushButton, "Today", 162, 100, 34, 12},
    {IdRightNext, K::PushButton, ">>", 201, 100, 13, 12},
    {IdLeftMonth, K::ComboList, "", 10, 118, 33, 130},
    {IdLeftDay, K::ComboList, "", 47, 118, 25, 150},
    {IdLeftYear, K::EditRight, "", 74, 118, 21, 12},
    {IdLeftSpin, K::VerticalScroll, "", 94, 118, 9, 12},
    {IdRightMonth, K::ComboList, "", 121, 118, 33, 130},
    {IdRightDay, K::ComboList, "", 158, 118, 25, 150},
    {IdRightYear, K::EditRight, "", 185, 118, 21, 12},
    {IdRightSpin, K::VerticalScroll, "", 205, 118, 9, 12},
    {0, K::Static, "Day of Year", 10, 135, 41, 8},
    {0, K::StaticRight, "Day of Year", 170, 135, 43, 8},
    {IdLeftDayOfYear, K::EditCentre, "", 10, 144, 30, 12},
    {IdRightDayOfYear, K::EditCentre, "", 184, 144, 30, 12},
    {0, K::GroupBox, "Countable Days Between", 65, 135, 94, 21},
    {IdCountable, K::StaticCentre, "", 87, 144, 50, 8},
    {0, K::Static, "Week#", 12, 160, 34, 8},
    {0, K::Static, "Week#", 186, 160, 26, 8},
    {IdLeftWeek, K::StaticCentre, "", 10, 170, 30, 12},
    {IdRightWeek, K::StaticCentre, "", 184, 170, 30, 12},
    {0, K::GroupBox, "Actual", 44, 158, 136, 25},
    {IdActualUnit, K::ComboList, "", 74, 157, 70, 50},
    {IdActual, K::StaticCentre, "", 48, 171, 129, 8},
};
// clang-format on

} // namespace

const DialogTemplate& quorvelTemplate() {
    static const DialogTemplate layout{226, 189, std::span<const ControlSpec>(Controls)};
    return layout;
}

} // namespace quorvel
