/*
 * Checks the lookup from a command id to an edit action and a side, and from that action to its
 * caution caption. Each table row passes through both calls, the second fed with the action the
 * first returned, and ids outside the pairs must give an empty optional.
 */
#include "ui/SideCommand.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(SideCommand, EachIdNamesItsActionSideAndCaution) {
    struct Row {
        int id;
        EditAction action;
        Side side;
        int caution;
    };
    const Row rows[] = {
        {CmdMarkLeft, EditAction::Mark, Side::Left, IdsCautionMark},
        {CmdMarkRight, EditAction::Mark, Side::Right, IdsCautionMark},
        {CmdUnmarkRight, EditAction::Unmark, Side::Right, IdsCautionUnmark},
        {CmdCopyLeft, EditAction::Copy, Side::Left, IdsCautionCopy},
        {CmdCopySpecialRight, EditAction::CopySpecial, Side::Right, IdsCautionCopy},
        {CmdPasteLeft, EditAction::Paste, Side::Left, IdsCautionPaste},
        {CmdPasteRight, EditAction::Paste, Side::Right, IdsCautionPaste},
        {CmdGoToLeft, EditAction::GoTo, Side::Left, IdsCautionGoTo},
        {CmdGoToRight, EditAction::GoTo, Side::Right, IdsCautionGoTo},
    };
    for (const Row& row : rows) {
        // Puts the id into failure messages, since the checks below would otherwise not tell which
        // row failed.
        SCOPED_TRACE(row.id);
        const std::optional<SideCommand> command = sideCommand(row.id);
        // Fatal because the next lines dereference the optional; a failure here also leaves the
        // later rows unchecked.
        ASSERT_TRUE(command);
        EXPECT_EQ(command->action, row.action);
        EXPECT_EQ(command->side, row.side);
        EXPECT_EQ(cautionCaption(command->action), row.caution);
    }
    // The submenus between the pairs and the window's other commands are none.
    for (int id : {CmdMarkSubmenu, CmdUnmarkSubmenu, CmdGoToSubmenu, CmdCount, CmdCurrentDateLeft})
        EXPECT_FALSE(sideCommand(id)) << id;
}

} // namespace
} // namespace quorvel
