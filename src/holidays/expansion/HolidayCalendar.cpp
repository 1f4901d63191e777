#include "holidays/expansion/HolidayCalendar.h"

#include <string>

namespace quorvel {

namespace {

// Why a table's rows after the `loaded` first were not loaded.
StoreError leftOut(std::size_t loaded, const HolidayRow& first) {
    return storeFault(StoreError::Fault::TooManyDefinitions,
                      {"Only the first " + std::to_string(loaded) + " definitions were loaded",
                       "Left out: every definition from base date " + std::to_string(first.year) +
                           "-" + std::to_string(first.month) + "-" + std::to_string(first.day) +
                           " on"});
}

} // namespace

StoreStatus HolidayCalendar::LoadHolidays(HolidayRows& rows) {
    m_days.clear();
    m_conflicts.clear();
    m_conflictsFound = false;
    UpdateHolidayRange();

    HolidayLoader loader(m_pump);
    std::size_t read = 0;
    StoreStatus tooMany;
    StoreStatus error = rows.forEachRow([&](const HolidayRow& row) {
        if (!loader.add(row)) {
            tooMany = leftOut(read, row);
            return false;
        }
        ++read;
        return true;
    });
    if (!error)
        error = std::move(tooMany);
    loader.expand();

    loader.fill(m_days);
    m_conflicts = loader.conflicts();
    m_conflictsFound = !m_conflicts.empty();
    UpdateHolidayRange();
    return error;
}

bool HolidayCalendar::IsHoliday(int year, int month, int day) const {
    return IsHoliday(TDate(day, month, year));
}

bool HolidayCalendar::IsHoliday(TDate date) const {
    if (!m_firstHoliday.isValid())
        return false;
    if (date == m_firstHoliday || date == m_lastHoliday)
        return true;
    if (date < m_firstHoliday || date > m_lastHoliday)
        return false;
    return m_days.isMarked(date);
}

std::optional<std::string> HolidayCalendar::HolidayDescription(int year, int month, int day) const {
    const std::optional<Day> found = m_days.find(TDate(day, month, year));
    if (!found)
        return std::nullopt;
    return std::string(found->descriptionText());
}

bool HolidayCalendar::RecurringBaseDate(int& year, int& month, int& day) const {
    const std::optional<Day> found = m_days.find(TDate(day, month, year));
    if (!found || !found->recurring())
        return false;
    year = found->baseYear;
    month = found->baseMonth;
    day = found->baseDay;
    return true;
}

bool HolidayCalendar::AddMarkedDay(int year, int month, int day, std::string_view description) {
    Day marked;
    marked.year = year;
    marked.month = month;
    marked.day = day;
    marked.setDescription(description);
    const bool added = m_days.insert(marked);
    UpdateHolidayRange();
    return added;
}

std::size_t HolidayCalendar::AddMarkedDays(const std::vector<Day>& days) {
    const std::size_t added = m_days.insertAll(days);
    UpdateHolidayRange();
    return added;
}

bool HolidayCalendar::RemoveMarkedDay(int year, int month, int day) {
    const bool removed = m_days.remove(TDate(day, month, year));
    UpdateHolidayRange();
    return removed;
}

void HolidayCalendar::UpdateHolidayRange() {
    m_firstHoliday = m_days.empty() ? TDate() : m_days.dateAt(0);
    m_lastHoliday = m_days.empty() ? TDate() : m_days.dateAt(m_days.size() - 1);
}

} // namespace quorvel
