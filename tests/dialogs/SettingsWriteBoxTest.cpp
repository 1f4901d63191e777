#include "dialogs/SettingsWriteBox.h"

#include "ScriptedMessageBox.h"

#include <array>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The box of a failed write: the store's reason on its own line before the group's message,
// captioned "Registry Error" with only an OK button; nothing for writes that did not fail.
TEST(SettingsWriteBox, FailedWritesShowTheirGroupsMessageInOrder) {
    testing::ScriptedMessageBox boxes;
    const std::array writes = {
        SettingsWrite{SettingGroup::Actual, SettingsStatus::Ok, {}},
        SettingsWrite{SettingGroup::Calc, SettingsStatus::WriteFailed, "/c/settings.db: disk full"},
        SettingsWrite{SettingGroup::WindowSels, SettingsStatus::NotSaving, {}},
        SettingsWrite{SettingGroup::HolDefs, SettingsStatus::AccessDenied, {}},
    };
    reportSettingsWrites(writes);
    using Shown = testing::ScriptedMessageBox::Shown;
    EXPECT_EQ(
        boxes.shown(),
        (std::vector<Shown>{
            {"/c/settings.db: disk full\nCouldn't create registry key - Calc", "Registry Error", 0},
            {"Couldn't create registry key - HolDefColWidth", "Registry Error", 0}}));
}

} // namespace
} // namespace quorvel
