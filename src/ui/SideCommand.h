#pragma once

#include "res/CommandIds.h"
#include "res/MessageIds.h"
#include "res/Side.h"

#include <optional>

namespace quorvel {

// What an edit command of a calendar side does.
enum class EditAction { Mark, Unmark, Copy, CopySpecial, Paste, GoTo };

struct SideCommand {
    EditAction action;
    Side side;
};

// The side command of a menu id, or none. The ids come in (left, right) pairs, one pair a row.
constexpr std::optional<SideCommand> sideCommand(int id) {
    if (!isSideCommand(id))
        return std::nullopt;
    const Side side = isRightSideCommand(id) ? Side::Right : Side::Left;
    switch (side == Side::Right ? id - 1 : id) {
    case CmdMarkLeft:
        return SideCommand{EditAction::Mark, side};
    case CmdUnmarkLeft:
        return SideCommand{EditAction::Unmark, side};
    case CmdCopyLeft:
        return SideCommand{EditAction::Copy, side};
    case CmdCopySpecialLeft:
        return SideCommand{EditAction::CopySpecial, side};
    case CmdPasteLeft:
        return SideCommand{EditAction::Paste, side};
    default:
        return SideCommand{EditAction::GoTo, side};
    }
}

// The caption of the caution a command on the right view asks while that view is out of sight.
constexpr int cautionCaption(EditAction action) {
    switch (action) {
    case EditAction::Mark:
        return IdsCautionMark;
    case EditAction::Unmark:
        return IdsCautionUnmark;
    case EditAction::Copy:
    case EditAction::CopySpecial:
        return IdsCautionCopy;
    case EditAction::Paste:
        return IdsCautionPaste;
    case EditAction::GoTo:
        return IdsCautionGoTo;
    }
    return IdsCautionGoTo;
}

} // namespace quorvel
