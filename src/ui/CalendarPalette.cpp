#include "ui/CalendarPalette.h"

#include "platform/qt/ScreenMetrics.h"

#include <QApplication>
#include <QPalette>

namespace quorvel {

CalendarPalette CalendarPalette::make(QColor buttonFace, QColor buttonShadow, int dayFontHeight) {
    CalendarPalette palette;
    palette.face = QBrush(buttonFace);
    palette.selected = QBrush(QColor(255, 255, 128));
    palette.selectedHoliday = QBrush(QColor(0, 255, 0));
    palette.holiday = QBrush(QColor(0, 0, 255));
    const QColor lightGrey(192, 192, 192);
    palette.today = QBrush(buttonFace.rgb() == lightGrey.rgb() ? lightGrey : buttonShadow);
    palette.dotted = QPen(Qt::black, 1, Qt::DotLine);
    palette.dotted.setCosmetic(true);
    palette.dayFont = fontWithCellHeight(QStringLiteral("Times New Roman"), dayFontHeight);
    // Set as the face comes, a row of two-digit days reads as one long number: the digits of a
    // number stood as far apart as the numbers. Narrower figures, drawn closer, leave each
    // number whole and the space between numbers at least twice the space inside one.
    palette.dayFont.setStretch(DayFontStretch);
    palette.dayFont.setLetterSpacing(QFont::AbsoluteSpacing,
                                     -static_cast<double>(dayFontHeight) / 15.0);
    return palette;
}

CalendarPalette CalendarPalette::fromApplication() {
    const QPalette system = QApplication::palette();
    return make(system.color(QPalette::Button), system.color(QPalette::Dark), scaledRounded(15));
}

} // namespace quorvel
