#include "ui/CommandEnabling.h"

namespace quorvel {

CommandState commandState(int id, const EnablingState& s) {
    const bool markLeft = s.leftSelected && !s.leftIsHoliday;
    const bool markRight = s.rightSelected && !s.rightIsHoliday;
    const bool unmarkLeft = s.leftSelected && s.leftIsHoliday;
    const bool unmarkRight = s.rightSelected && s.rightIsHoliday;
    switch (id) {
    case 606:
        return {markLeft || markRight};
    case 607:
        return {markLeft};
    case 608:
        return {markRight};
    case 609:
        return {unmarkLeft || unmarkRight};
    case 610:
        return {unmarkLeft};
    case 611:
        return {unmarkRight};
    case 612:
    case 615:
        return {s.leftSelected || s.rightSelected};
    case 613:
    case 616:
        return {s.leftSelected};
    case 614:
    case 617:
        return {s.rightSelected};
    case 618:
    case 619:
    case 620:
        return {s.clipboardHasDate};
    case 626:
        return {true, s.startWithToggles};
    case 628:
        return {s.sysTray};
    case 631:
    case 643: // Import Holidays..., Export Holidays..., Add Holiday Set...
    case 644:
    case 645:
        return {!s.busy};
    default:
        return {};
    }
}

} // namespace quorvel
