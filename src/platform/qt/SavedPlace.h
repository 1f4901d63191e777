#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <span>

class QWidget;

namespace quorvel {

// A window put back at a place saved on another screen, or before a change of scaling, can land
// where its title bar cannot be reached; a modal one then locks the program.

// Whether a window whose outer rectangle is `frame` can be grabbed: its title bar (the top
// `titleBarHeight` rows) lies on one screen over its full height and at least as wide.
bool titleBarReachable(QRect frame, int titleBarHeight, std::span<const QRect> screens);

// `saved` when a window of `frameSize` there is reachable, else centred on `fallback`.
QPoint placeOnScreen(QPoint saved, QSize frameSize, int titleBarHeight,
                     std::span<const QRect> screens, QRect fallback);

// The height of a window's title bar: the window manager's once framed, else the style's.
int titleBarHeight(const QWidget& window);

// Moves `window` to its saved top-left corner, or centres it on its screen when that place is
// not reachable on the screens there are now.
void moveToSavedPlace(QWidget& window, QPoint saved);

} // namespace quorvel
