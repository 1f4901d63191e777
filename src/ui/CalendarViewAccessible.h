#pragma once

#include "platform/qt/AccessibleValueText.h"

#include <QAccessibleWidget>

namespace quorvel {

class CalendarView;

// A calendar view as assistive tools see it: a table named for its side whose value, and whose
// text, is the selected day in words, and whose child is its context menu while that shows
// (a popup is nobody's child on the accessibility bus otherwise).
class CalendarViewAccessible : public QAccessibleWidget, public AccessibleValueText {
public:
    explicit CalendarViewAccessible(CalendarView* view);

    QString text(QAccessible::Text t) const override;
    using AccessibleValueText::text;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

protected:
    QString valueText() const override;

private:
    const CalendarView* view() const;
    QAccessibleInterface* shownMenu() const;
};

// Makes assistive tools use CalendarViewAccessible for every CalendarView; safe to call again.
void installCalendarViewAccessible();

} // namespace quorvel
