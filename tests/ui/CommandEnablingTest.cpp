#include "ui/CommandEnabling.h"

#include "res/CommandIds.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// One row: the state, then whether each command is enabled.
struct Row {
    const char* name;
    EnablingState state;
    std::vector<std::pair<int, bool>> enabled;
};

EnablingState selected(bool left, bool right, bool leftHoliday = false, bool rightHoliday = false) {
    EnablingState s;
    s.leftSelected = left;
    s.rightSelected = right;
    s.leftIsHoliday = leftHoliday;
    s.rightIsHoliday = rightHoliday;
    return s;
}

TEST(CommandEnablingTest, EveryRuleOverTheStatesThatMatter) {
    EnablingState clipboard = selected(false, false);
    clipboard.clipboardHasDate = true;
    EnablingState busy = selected(true, true);
    busy.busy = true;
    EnablingState tray = selected(true, true);
    tray.sysTray = true;
    // clang-format off
    const Row rows[] = {
        {"nothing selected", selected(false, false),
         {{CmdMarkSubmenu, false}, {CmdMarkLeft, false}, {CmdMarkRight, false},
          {CmdUnmarkSubmenu, false}, {CmdCopySubmenu, false}, {CmdCopyLeft, false},
          {CmdCopySpecialSubmenu, false}, {CmdPasteSubmenu, false}, {CmdPasteLeft, false},
          {CmdGoToSubmenu, true}, {CmdGoToLeft, true}, {CmdGoToRight, true},
          {CmdReturnToSystray, false}, {CmdCount, true}, {CmdImportHolidays, true},
          {CmdExportHolidays, true}, {CmdAddHolidaySet, true}, {CmdViewHolidayDefinitions, true},
          {CmdHelp, true}, {CmdExit, true}}},
        {"left plain day", selected(true, false),
         {{CmdMarkSubmenu, true}, {CmdMarkLeft, true}, {CmdMarkRight, false},
          {CmdUnmarkSubmenu, false}, {CmdUnmarkLeft, false}, {CmdCopySubmenu, true},
          {CmdCopyLeft, true}, {CmdCopyRight, false}, {CmdCopySpecialLeft, true},
          {CmdCopySpecialRight, false}}},
        {"right holiday", selected(false, true, false, true),
         {{CmdMarkSubmenu, false}, {CmdMarkRight, false}, {CmdUnmarkSubmenu, true},
          {CmdUnmarkLeft, false}, {CmdUnmarkRight, true}, {CmdCopyRight, true},
          {CmdCopySpecialRight, true}, {CmdCopyLeft, false}}},
        {"both, left holiday", selected(true, true, true, false),
         {{CmdMarkSubmenu, true}, {CmdMarkLeft, false}, {CmdMarkRight, true},
          {CmdUnmarkSubmenu, true}, {CmdUnmarkLeft, true}, {CmdUnmarkRight, false}}},
        {"a date on the clipboard", clipboard,
         {{CmdPasteSubmenu, true}, {CmdPasteLeft, true}, {CmdPasteRight, true}}},
        {"busy", busy,
         {{CmdCount, false}, {CmdImportHolidays, false}, {CmdExportHolidays, false},
          {CmdAddHolidaySet, false}, {CmdMarkLeft, true}}},
        {"in the tray", tray, {{CmdReturnToSystray, true}}},
    };
    // clang-format on
    for (const Row& row : rows)
        for (const auto& [id, enabled] : row.enabled)
            EXPECT_EQ(commandState(id, row.state).enabled, enabled) << row.name << ", " << id;
}

TEST(CommandEnablingTest, TheToggleIsCheckedWhileOn) {
    EnablingState state;
    EXPECT_FALSE(commandState(CmdToggleStartWith, state).checked);
    state.startWithToggles = true;
    EXPECT_TRUE(commandState(CmdToggleStartWith, state).checked);
    EXPECT_TRUE(commandState(CmdToggleStartWith, state).enabled);
}

} // namespace
} // namespace quorvel
