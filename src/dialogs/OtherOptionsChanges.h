#pragma once

#include "settings/OptionCommands.h"

#include <array>
#include <cstddef>
#include <vector>

namespace quorvel {

// The options of the Other Options dialog, in the order applying visits them.
enum class OtherOption : std::size_t {
    AlwaysOnTop,
    RunAtStartup,
    DesktopShortcut,
    PlaceInSystray,
    ReturnToSystray,
    RetainWindowSelections,
    CurrentDateLeft,
    CurrentDateRight,
    PromptBeforeClosing,
    SplashMinimum,
    WeekStartsMonday,
    IsoWeekNumbers,
};
inline constexpr std::size_t OtherOptionCount = 12;

enum class OptionOwner { Frame, MainDialog };

struct OtherOptionRow {
    int boxId;
    int command; // posted to the owner when the box no longer matches the option
    OptionOwner owner;
};

// By OtherOption.
// clang-format off
inline constexpr std::array<OtherOptionRow, OtherOptionCount> OtherOptionRows{{
    {257, CmdAlwaysOnTop, OptionOwner::Frame},
    {255, CmdRunAtStartup, OptionOwner::Frame},
    {254, CmdDesktopShortcut, OptionOwner::Frame},
    {256, CmdPlaceInSystray, OptionOwner::MainDialog},
    {259, CmdReturnToSystrayOnMinimise, OptionOwner::MainDialog},
    {251, CmdRetainWindowSelections, OptionOwner::MainDialog},
    {253, CmdCurrentDateLeft, OptionOwner::MainDialog},
    {252, CmdCurrentDateRight, OptionOwner::MainDialog},
    {250, CmdPromptBeforeClosing, OptionOwner::MainDialog},
    {249, CmdSplashMinimum, OptionOwner::MainDialog},
    {247, CmdWeekStartsMonday, OptionOwner::MainDialog},
    {248, CmdIsoWeekNumbers, OptionOwner::MainDialog},
}};
// clang-format on

inline const OtherOptionRow& rowOf(OtherOption option) {
    return OtherOptionRows[static_cast<std::size_t>(option)];
}

// The owners' flags as the dialog opens: onTop from the frame, the rest from the main dialog.
struct OtherOptionFlags {
    bool onTop = false;
    bool sysTray = false;
    bool retSystrayMin = false;
    bool retWinSels = false;
    bool curDateLeft = true;
    bool curDateRight = true;
    bool promptClose = true;
    bool splashMin = false; // ignored: the dialog never shows it ticked and records it as off
    bool weekStartsMonday = false;
    bool isoWeekNumbers = false;
};

// Whether the frame's shortcuts exist; asked afresh whenever it matters.
struct ShortcutStates {
    bool startup = false;
    bool desktop = false;
};

// The ticks by OtherOption.
using OtherOptionTicks = std::array<bool, OtherOptionCount>;

// What OK and Apply post. Each command toggles its option, so only the boxes that no longer
// match are posted; the recorded flags then follow, and a second Apply posts nothing.
class OtherOptionsChanges {
public:
    explicit OtherOptionsChanges(const OtherOptionFlags& owners);

    OtherOptionTicks initialTicks(ShortcutStates shortcuts) const;
    // "Return to Systray" needs "Place in Systray" ticked, the two current-date boxes need
    // "Retain Window Selections"; the splash box is never enabled.
    static bool isEnabled(OtherOption option, const OtherOptionTicks& ticks);
    // The commands for `ticks`, disabled boxes included, in visiting order.
    std::vector<int> apply(const OtherOptionTicks& ticks, ShortcutStates shortcuts);

private:
    OtherOptionTicks m_recorded{}; // the two shortcut places are unused
};

} // namespace quorvel
