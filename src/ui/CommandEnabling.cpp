#include "ui/CommandEnabling.h"

#include "res/CommandIds.h"

namespace quorvel {

CommandState commandState(int id, const EnablingState& s) {
    const bool markLeft = s.leftSelected && !s.leftIsHoliday;
    const bool markRight = s.rightSelected && !s.rightIsHoliday;
    const bool unmarkLeft = s.leftSelected && s.leftIsHoliday;
    const bool unmarkRight = s.rightSelected && s.rightIsHoliday;
    switch (id) {
    case CmdMarkSubmenu:
        return {markLeft || markRight};
    case CmdMarkLeft:
        return {markLeft};
    case CmdMarkRight:
        return {markRight};
    case CmdUnmarkSubmenu:
        return {unmarkLeft || unmarkRight};
    case CmdUnmarkLeft:
        return {unmarkLeft};
    case CmdUnmarkRight:
        return {unmarkRight};
    case CmdCopySubmenu:
    case CmdCopySpecialSubmenu:
        return {s.leftSelected || s.rightSelected};
    case CmdCopyLeft:
    case CmdCopySpecialLeft:
        return {s.leftSelected};
    case CmdCopyRight:
    case CmdCopySpecialRight:
        return {s.rightSelected};
    case CmdPasteSubmenu:
    case CmdPasteLeft:
    case CmdPasteRight:
        return {s.clipboardHasDate};
    case CmdToggleStartWith:
        return {true, s.startWithToggles};
    case CmdReturnToSystray:
        return {s.sysTray};
    case CmdZoom100:
    case CmdZoom125:
    case CmdZoom150:
    case CmdZoom200:
    case CmdZoomFollowDesktop:
        // A relayout would pull the controls from under a running operation.
        return {!s.busy, static_cast<int>(s.zoom) == id - CmdZoom100};
    case CmdZoomIn:
    case CmdZoomOut:
    case CmdCount:
    case CmdImportHolidays:
    case CmdExportHolidays:
    case CmdAddHolidaySet:
        return {!s.busy};
    default:
        return {};
    }
}

} // namespace quorvel
