#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace quorvel {

// The frame's size and position rules, without a window.
namespace frame {

// Where the frame goes for a stored left/top: a position beyond the screen's width or height
// (negative ones too, read as unsigned) centres the window instead.
QPoint restoredPosition(int x, int y, QSize window, QSize screen);

// The menu-bar titles: "&File" → "&Fi", "&Edit" → "&Ed", "&Options" → "&Op", "&Help" → "&Hp" in
// the short form and back in the full form; other texts stay.
QString menuTitle(const QString& text, bool shortForm);

// The resource tier of the status-bar letters by screen DPI: up to 96, 97–120, 121–144, above.
int indicatorTier(int dpi);

} // namespace frame
} // namespace quorvel
