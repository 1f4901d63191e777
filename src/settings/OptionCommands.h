#pragma once

#include "settings/OptionsSettings.h"
#include "settings/WindowSelsSettings.h"

namespace quorvel {

// The menu commands that toggle the Other Options; the dialog posts them to their owners.
namespace optioncmd {
inline constexpr int AlwaysOnTop = 625;     // the frame: flips, acts, then writes onTop
inline constexpr int PlaceInSystray = 627;  // flips, adds or removes the tray icon, writes
inline constexpr int StartupShortcut = 629; // the frame: creates or deletes the shortcut
inline constexpr int DesktopShortcut = 630; // the frame: likewise on the desktop
inline constexpr int RetainWindowSelections = 637;
inline constexpr int CurrentDateLeft = 638;
inline constexpr int CurrentDateRight = 639;
inline constexpr int PromptBeforeClosing = 640;
inline constexpr int SplashMinimum = 641;
inline constexpr int ReturnToSystrayOnMinimize = 642;
} // namespace optioncmd

// Commands 637 to 642 but 627, which only flip a stored flag: the flag flips once its key
// exists and the new value is written (message 450 when the key cannot be made). Returns
// whether a flag flipped; false also for any other command.
bool toggleStoredOption(RegCtl& reg, int command, OptionsSettings& options,
                        WindowSelsSettings& sels);

} // namespace quorvel
