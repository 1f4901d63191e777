/*
 * Words a side's shown month and selected day as one English phrase for a screen reader, with the
 * holiday and the ISO date added where they apply.
 */
#include "ui/CalendarViewText.h"

#include <cstdio>

namespace quorvel {
namespace {

// Needs a valid date, since months count from 1 and MonthNames from 0: March, month 3, reads entry
// 2.
std::string monthAndYear(TDate date) {
    return std::string(MonthNames[static_cast<std::size_t>(date.month() - 1)]) + ' ' +
           std::to_string(date.year());
}

} // namespace

std::string spokenSelectedDay(TDate selected, const std::optional<std::string>& holiday) {
    if (!selected.isValid())
        return "no date selected";
    std::string text = std::string(weekdayName(selected.weekday())) + ' ' +
                       std::to_string(selected.day()) + ' ' + monthAndYear(selected);
    // No value adds nothing, while an empty description still says that the day is a holiday.
    if (holiday)
        text += holiday->empty() ? ", holiday" : ", holiday: " + *holiday;
    return text;
}

std::string spokenViewDescription(const CalendarSide& side,
                                  const std::optional<std::string>& holiday) {
    const TDate selected = side.selectedDate();
    const std::string shown = monthAndYear(side.month());
    if (!selected.isValid())
        return shown + ", no date selected";
    char iso[32];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", selected.year(), selected.month(),
                  selected.day());
    return shown + ", selected " + spokenSelectedDay(selected, holiday) + ", " + iso;
}

} // namespace quorvel
