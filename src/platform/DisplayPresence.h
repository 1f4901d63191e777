#pragma once

namespace quorvel {

// Whether the window can be shown: the Qt platform the environment asks for (QT_QPA_PLATFORM,
// a list tried in order) has what it needs, DISPLAY for xcb and WAYLAND_DISPLAY for wayland;
// with none asked for, either of the two. Platforms that need no display (offscreen, minimal,
// vnc) always can.
bool displayAvailable();

} // namespace quorvel
