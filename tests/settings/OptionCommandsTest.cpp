#include "settings/OptionCommands.h"

#include "StoreFixture.h"
#include "settings/MainDialogSettings.h"

namespace quorvel::testing {
namespace {

using OptionCommandsTest = StoreFixture;

// The flag a command toggles, as a fresh read of the store (the next run) sees it.
bool storedFlag(const MainDialogSettings& s, int command) {
    switch (command) {
    case CmdRetainWindowSelections:
        return s.options.retWinSels;
    case CmdCurrentDateLeft:
        return s.windowSels.curDateLeft;
    case CmdCurrentDateRight:
        return s.windowSels.curDateRight;
    case CmdPromptBeforeClosing:
        return s.options.promptClose;
    case CmdSplashMinimum:
        return s.options.splashMin;
    default:
        return s.options.retSystrayMin;
    }
}

TEST_F(OptionCommandsTest, EachStoredOptionTogglesAndSurvivesARestart) {
    const int commands[] = {CmdRetainWindowSelections, CmdCurrentDateLeft,
                            CmdCurrentDateRight,       CmdPromptBeforeClosing,
                            CmdSplashMinimum,          CmdReturnToSystrayOnMinimise};
    for (const int command : commands) {
        SCOPED_TRACE(command);
        MainDialogSettings before;
        {
            Settings run1(storeFile());
            before = readMainDialogSettings(run1);
            MainDialogSettings live = before;
            const auto toggle = toggleStoredOption(run1, command, live.options, live.windowSels);
            ASSERT_TRUE(toggle && toggle->flipped);
            EXPECT_NE(storedFlag(live, command), storedFlag(before, command));
        }
        Settings run2(storeFile());
        const MainDialogSettings after = readMainDialogSettings(run2);
        EXPECT_NE(storedFlag(after, command), storedFlag(before, command));
        // Nothing else changed.
        for (const int other : commands) {
            if (other != command) {
                EXPECT_EQ(storedFlag(after, other), storedFlag(before, other)) << other;
            }
        }
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(OptionCommandsTest, CommandsThatActBeforeStoringAreLeftToTheirOwners) {
    MainDialogSettings live;
    for (const int command :
         {CmdAlwaysOnTop, CmdPlaceInSystray, CmdRunAtStartup, CmdDesktopShortcut, CmdCount})
        EXPECT_FALSE(toggleStoredOption(settings, command, live.options, live.windowSels))
            << command;
    EXPECT_FALSE(live.options.sysTray);
    EXPECT_FALSE(live.options.onTop);
    EXPECT_FALSE(std::filesystem::exists(storeFile())); // nothing written
}

} // namespace
} // namespace quorvel::testing
