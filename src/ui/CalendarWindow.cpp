#include "ui/CalendarWindow.h"

namespace quorvel {

CalendarWindow::CalendarWindow(HintOwner* owner, const Layout& layout, const Month& month)
    : m_owner(owner) {
    // Pixels left over at the right and bottom belong to no cell.
    const int cellWidth = layout.width / 7;
    const int cellHeight = layout.height / 6;
    m_cells.reserve(42);
    int n = 0;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            int day = 0;
            if (r == 0 ? c >= month.firstColumn : n < month.daysInMonth)
                day = ++n;
            const QPoint topLeft(layout.origin.x() + c * cellWidth,
                                 layout.origin.y() + r * cellHeight);
            m_cells.push_back(std::make_unique<Rect>(
                topLeft, cellWidth, cellHeight, day, day == month.todayMarkerDay,
                day < month.firstSelectableDay, day == month.selectedDay));
        }
    }
}

void CalendarWindow::DrawAll(QPainter& painter, const CalendarPalette& palette) const {
    for (const auto& cell : m_cells)
        cell->Draw(painter, palette);
}

const Item* CalendarWindow::cellAt(QPoint point) const {
    for (const auto& cell : m_cells)
        if (cell->Contains(point))
            return cell.get();
    return nullptr;
}

int CalendarWindow::HitSelect(QPoint point) {
    int result = 0;
    Item* previous = nullptr;
    bool selectedNew = false;
    for (const auto& cell : m_cells) {
        if (cell->Contains(point)) {
            if (cell->day > 0)
                result = -1;
            if (cell->day > 0 && !cell->unavailable) {
                cell->selected = true;
                result = cell->day;
                selectedNew = true;
            }
        } else if (cell->selected) {
            previous = cell.get();
        }
    }
    if (selectedNew && previous)
        previous->selected = false;
    return result;
}

void CalendarWindow::DeselectAll() {
    for (const auto& cell : m_cells)
        cell->selected = false;
}

void CalendarWindow::ToggleHoliday(int day) {
    for (const auto& cell : m_cells)
        if (cell->day == day)
            cell->holiday = !cell->holiday;
}

void CalendarWindow::ClearHolidays() {
    for (const auto& cell : m_cells)
        cell->holiday = false;
}

void CalendarWindow::TrackHover(QPoint point, Side side) {
    const Item* cell = cellAt(point);
    if (!cell)
        return;
    if (cell->holiday) {
        if (m_hoverShown && m_hoverDay == cell->day)
            return;
        if (m_hoverShown) {
            m_owner->KillHint();
            m_hoverShown = false;
        }
        m_owner->StartHint(side, cell->day, cell->bounds);
        m_hoverShown = true;
        m_hoverDay = cell->day;
        return;
    }
    if (m_hoverShown) {
        m_owner->KillHint();
        m_hoverShown = false;
    }
    m_hoverDay = 0;
}

} // namespace quorvel
