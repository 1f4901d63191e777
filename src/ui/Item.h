#pragma once

#include <QPoint>
#include <QRect>

class QPainter;

namespace quorvel {

struct CalendarPalette;

// One day cell of a month view. `bounds` is in the main dialog's client pixels, right and
// bottom exclusive.
class Item {
public:
    virtual ~Item() = default;

    struct Bounds {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    Bounds bounds;
    bool selected = false;
    bool today = false;
    bool unavailable = false; // before 14 September 1752
    bool holiday = false;
    int day = 0; // 1..31; 0 for a blank cell

    virtual bool Contains(QPoint point) const = 0;
    virtual void Draw(QPainter& painter, const CalendarPalette& palette) const = 0;
};

// The rectangular cell every view uses.
class Rect : public Item {
public:
    Rect(QRect area, int day, bool today, bool unavailable, bool selected);

    bool Contains(QPoint point) const override;
    void Draw(QPainter& painter, const CalendarPalette& palette) const override;
};

} // namespace quorvel
