/*
 * Presents a calendar view to assistive tools as a table whose value is the view's spoken text and
 * whose one possible child is its context menu. Once the factory is installed, Qt asks it for an
 * interface; the answers are then read live from the view, so nothing is cached here.
 */
#include "ui/CalendarViewAccessible.h"

#include "ui/CalendarView.h"

#include <QMenu>

namespace quorvel {
namespace {

// Null for any class name but CalendarView's leaves the object to other factories.
QAccessibleInterface* calendarViewFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(CalendarView::staticMetaObject.className()))
        return nullptr;
    auto* view = qobject_cast<CalendarView*>(object);
    return view ? new CalendarViewAccessible(view) : nullptr;
}

} // namespace

CalendarViewAccessible::CalendarViewAccessible(CalendarView* view)
    : QAccessibleWidget(view, QAccessible::Table) {}

const CalendarView* CalendarViewAccessible::view() const {
    return static_cast<const CalendarView*>(widget());
}

QString CalendarViewAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return valueText();
    return QAccessibleWidget::text(t);
}

// Gives null for no menu or a hidden one; childCount, child and indexOfChild all go through here,
// so they agree.
QAccessibleInterface* CalendarViewAccessible::shownMenu() const {
    QMenu* menu = view()->contextMenu();
    return menu && menu->isVisible() ? QAccessible::queryAccessibleInterface(menu) : nullptr;
}

int CalendarViewAccessible::childCount() const {
    return shownMenu() ? 1 : 0;
}

QAccessibleInterface* CalendarViewAccessible::child(int index) const {
    return index == 0 ? shownMenu() : nullptr;
}

int CalendarViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessibleInterface* menu = shownMenu();
    return menu && child && child->object() == menu->object() ? 0 : -1;
}

void* CalendarViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast picks the AccessibleValueText base before the pointer turns into void*; a plain
    // `this` could carry the wrong address.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CalendarViewAccessible::valueText() const {
    return view()->spokenValue();
}

void installCalendarViewAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(calendarViewFactory);
        return true;
    }();
    (void)installed;
}

} // namespace quorvel
