#pragma once

#include "settings/Settings.h"

#include <optional>

namespace quorvel {

// The window's zoom; Percent100 is the templates' own size.
enum class Zoom { Percent100, Percent125, Percent150, Percent200, FollowDesktop };

// 100, 125, 150 or 200; nothing for FollowDesktop.
std::optional<int> zoomPercent(Zoom zoom);

// Options: zoom, the percentage, or 0 to follow the desktop's font size. Unstored or any
// other number reads as Percent100.
Zoom readZoom(Settings& settings);
SettingsWrite writeZoom(Settings& settings, Zoom zoom);

} // namespace quorvel
