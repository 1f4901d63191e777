#pragma once

#include "settings/ZoomSettings.h"

namespace quorvel {

// The size the templates are drawn at, and the steps of Ctrl++ and Ctrl+-.
namespace zoom {

// The templates name an 8-point font: following the desktop makes that font as large as the
// desktop's own, never smaller than the templates' size.
inline constexpr double TemplatePoints = 8.0;
inline constexpr double LargestFollowed = 4.0;

// 1.0 for Percent100 … 2.0 for Percent200; FollowDesktop by `desktopPoints`.
double factorOf(Zoom zoom, double desktopPoints);
// The first fixed level above `factor`, or Percent200 at the top.
Zoom larger(double factor);
// The first fixed level below `factor`, or Percent100 at the bottom.
Zoom smaller(double factor);

} // namespace zoom
} // namespace quorvel
