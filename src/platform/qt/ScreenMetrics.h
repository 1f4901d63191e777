#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace quorvel {

// The screen's horizontal logical pixels per inch, measured once at start-up (96 before), and
// that figure over 96 times the zoom. Fonts, pictures and indicator sizes scale by it.
int screenDpi();
float dpiScale();
void setScreenDpi(int dpi);
// Reads the primary screen; keeps 96 when there is none.
void measureScreenDpi();

// The user's zoom over the templates' own size, 1 at 100 %. Every template, font and picture
// made after a change takes it; what is already on screen is laid out again by its owner.
double zoomFactor();
void setZoomFactor(double factor);
// The screen DPI as the zoom makes it look: what picks a picture's size tier.
int zoomedDpi();

// n × DpiScale as a pixel count: the integer part, plus 1 only when the fraction exceeds 0.5
// (15 × 1.5 = 22.5 gives 22; 15 × 1.25 = 18.75 gives 19).
int scaledRounded(int n);
// n × DpiScale truncated toward zero, for picture sizes.
int scaledTruncated(int n);

// A font of `family` whose character cell (ascent + descent) is `cellHeight` pixels, the way
// a positive font height means in the program's own font definitions.
QFont fontWithCellHeight(const QString& family, int cellHeight);

// The program names Windows fonts; these are their metric twins on a free desktop.
void installFontSubstitutes();

// Left = (screen width − width) / 2, top likewise, truncating; size and stacking unchanged.
void centreOnScreen(QWidget& window);

} // namespace quorvel
