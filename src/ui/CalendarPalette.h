#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

namespace quorvel {

// The brushes, pens and font every cell of both views draws with. Made once by the main
// dialog; a later change of the desktop's colours is not followed.
struct CalendarPalette {
    QBrush face;            // the button-face colour
    QBrush selected;        // light yellow
    QBrush selectedHoliday; // green
    QBrush holiday;         // blue
    QBrush today;           // light grey on a light grey face, else the button shadow
    QPen dotted;            // black, 1 pixel, dotted
    QFont dayFont;          // "Times New Roman", 15 × DpiScale pixels high, narrowed

    // The day font's width in percent of the face's own.
    static constexpr int DayFontStretch = 85;

    // From the application's palette and the current DpiScale.
    static CalendarPalette fromApplication();
    // The same rules for given desktop colours.
    static CalendarPalette make(QColor buttonFace, QColor buttonShadow, int dayFontHeight);
};

} // namespace quorvel
