#include "ui/CommandEnabling.h"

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
         {{606, false}, {607, false}, {608, false}, {609, false}, {612, false}, {613, false},
          {615, false}, {618, false}, {619, false}, {621, true}, {622, true}, {623, true},
          {628, false}, {631, true}, {643, true}, {644, true}, {645, true}, {601, true},
          {634, true}, {24310, true}}},
        {"left plain day", selected(true, false),
         {{606, true}, {607, true}, {608, false}, {609, false}, {610, false}, {612, true},
          {613, true}, {614, false}, {616, true}, {617, false}}},
        {"right holiday", selected(false, true, false, true),
         {{606, false}, {608, false}, {609, true}, {610, false}, {611, true}, {614, true},
          {617, true}, {613, false}}},
        {"both, left holiday", selected(true, true, true, false),
         {{606, true}, {607, false}, {608, true}, {609, true}, {610, true}, {611, false}}},
        {"a date on the clipboard", clipboard, {{618, true}, {619, true}, {620, true}}},
        {"busy", busy, {{631, false}, {643, false}, {644, false}, {645, false}, {607, true}}},
        {"in the tray", tray, {{628, true}}},
    };
    // clang-format on
    for (const Row& row : rows)
        for (const auto& [id, enabled] : row.enabled)
            EXPECT_EQ(commandState(id, row.state).enabled, enabled) << row.name << ", " << id;
}

TEST(CommandEnablingTest, TheToggleIsCheckedWhileOn) {
    EnablingState state;
    EXPECT_FALSE(commandState(626, state).checked);
    state.startWithToggles = true;
    EXPECT_TRUE(commandState(626, state).checked);
    EXPECT_TRUE(commandState(626, state).enabled);
}

} // namespace
} // namespace quorvel
