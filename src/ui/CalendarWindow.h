#pragma once

#include "res/Side.h"
#include "ui/Item.h"

#include <QPoint>
#include <QRect>
#include <memory>
#include <vector>

class QPainter;

namespace quorvel {

struct CalendarPalette;

// What a view asks of its owner when the pointer rests on a holiday.
class HintOwner {
public:
    virtual ~HintOwner() = default;
    virtual void StartHint(Side side, int day, const Item::Bounds& bounds) = 0;
    virtual void KillHint() = 0;
};

// One month as 6 × 7 cells: the model and the painter of a view. The owner draws it on its
// own surface and feeds it its clicks and moves; a change of month makes a new view.
class CalendarWindow {
public:
    struct Layout {
        QPoint origin;
        int width = 0;
        int height = 0;
    };
    struct Month {
        int firstColumn = 0; // column of the 1st, 0 being the week's first day
        int daysInMonth = 0;
        int todayMarkerDay = -1;     // today's day when the view shows today's month
        int firstSelectableDay = -1; // 14 in September 1752
        int selectedDay = -1;        // -1 for none
    };

    CalendarWindow(HintOwner* owner, const Layout& layout, const Month& month);

    void DrawAll(QPainter& painter, const CalendarPalette& palette) const;
    // The day selected by a click: −1 for an unselectable day, 0 for no change.
    int HitSelect(QPoint point);
    void DeselectAll();
    void ToggleHoliday(int day);
    void ClearHolidays();
    void TrackHover(QPoint point, Side side);
    void ResetHover() { m_hoverShown = false; }

    const std::vector<std::unique_ptr<Item>>& cells() const { return m_cells; }
    const Item* cellAt(QPoint point) const;
    bool hoverShown() const { return m_hoverShown; }
    int hoverDay() const { return m_hoverDay; }

private:
    HintOwner* m_owner;
    std::vector<std::unique_ptr<Item>> m_cells; // 42, row by row
    bool m_hoverShown = false;
    int m_hoverDay = 0;
};

} // namespace quorvel
