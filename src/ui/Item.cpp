#include "ui/Item.h"

#include "ui/CalendarPalette.h"

#include <QPainter>

namespace quorvel {

Rect::Rect(QRect area, int day_, bool today_, bool unavailable_, bool selected_) {
    bounds = {area.x(), area.y(), area.x() + area.width(), area.y() + area.height()};
    day = day_;
    today = today_;
    unavailable = unavailable_;
    selected = selected_;
}

bool Rect::Contains(QPoint point) const {
    return bounds.left <= point.x() && point.x() < bounds.right && bounds.top <= point.y() &&
           point.y() < bounds.bottom;
}

void Rect::Draw(QPainter& painter, const CalendarPalette& palette) const {
    const QBrush* fill = &palette.face;
    QColor text = Qt::black;
    bool outlined = false;
    if (selected && holiday) {
        fill = &palette.selectedHoliday;
        outlined = true;
    } else if (selected) {
        fill = &palette.selected;
        outlined = true;
    } else if (holiday) {
        fill = &palette.holiday;
        text = Qt::white;
    } else if (today) {
        fill = &palette.today;
        text = Qt::white;
    } else if (unavailable) {
        text = QColor(192, 192, 192);
    }

    painter.save();
    // Filled without an outline, a cell leaves its last column and row unpainted: the dialog
    // background between cells. An outlined cell draws its dotted edge on its outer pixels.
    const QRect area(bounds.left, bounds.top, bounds.right - bounds.left - 1,
                     bounds.bottom - bounds.top - 1);
    if (outlined) {
        painter.fillRect(area.adjusted(1, 1, 0, 0), *fill);
        painter.setPen(palette.dotted);
        painter.setBrush(Qt::NoBrush);
        // The gaps of the dots take the device's background colour, white, as the outline of
        // a selected day always has.
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::white);
        painter.drawRect(area);
        painter.setBackgroundMode(Qt::TransparentMode);
    } else {
        painter.fillRect(area, *fill);
    }
    if (day > 0) {
        painter.setPen(text);
        painter.setFont(palette.dayFont);
        painter.drawText(
            QRect(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top),
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, QString::number(day));
    }
    painter.restore();
}

} // namespace quorvel
