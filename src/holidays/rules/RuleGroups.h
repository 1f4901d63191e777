#pragma once

#include "holidays/rules/HolidayDefinition.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace quorvel {

// The definitions of one load, grouped by what decides their dates: the members of a group
// mark the same date in each year they cover, so a year's date is computed once per group
// however many definitions share it. There are fewer than 2,000 such rules (every month-day
// with and without its shifts, every weekday of every week of a month, the three feasts), so
// the work of an expansion hardly grows with the number of definitions.
class RuleGroups {
public:
    struct Member {
        std::int32_t definition; // index in read order
        std::int16_t firstYear;  // within the expansion span
        std::int16_t lastYear;
    };
    struct Hit {
        TDate date;
        std::uint32_t group;
        std::int32_t year; // the year whose occurrence falls on `date`
    };

    RuleGroups() = default;
    // Definitions in read order. Those that mark nothing belong to no group.
    explicit RuleGroups(std::vector<HolidayDefinition> definitions);

    const std::vector<HolidayDefinition>& definitions() const { return m_definitions; }
    const HolidayDefinition& definition(std::int32_t index) const {
        return m_definitions[static_cast<std::size_t>(index)];
    }
    std::size_t groupCount() const { return m_groupFirstYear.size(); }

    // For each year some member covers, ascending: the group's date that year (possibly not a
    // date in range) before any substitute move, the earliest member in read order covering
    // the year, how many do, and the year. Linear in the group's members and years.
    using YearVisitor =
        std::function<void(TDate date, std::int32_t earliest, std::int32_t count, int year)>;
    void forEachYear(std::size_t group, const YearVisitor& visit) const;

    // Whether the group's weekend dates move to a substitute day, which depends on the other
    // holidays: the load finds it and records it here, so the conflicts find it again.
    bool substitutes(std::size_t group) const { return representative(group).substitutes(); }
    void setMoved(std::size_t group, int year, TDate date);
    // The date the group marks in `year`: its occurrence, or the substitute day recorded.
    TDate dateIn(std::size_t group, int year) const;

    // Every occurrence of every group that falls in `year` (the neighbouring years' shifted
    // occurrences included), in date order.
    std::vector<Hit> hitsIn(int year) const;
    // The members of `group` covering `year`, ascending by definition, appended to `out`.
    void membersCovering(std::uint32_t group, int year, std::vector<std::int32_t>& out) const;

private:
    const HolidayDefinition& representative(std::size_t group) const;

    std::vector<HolidayDefinition> m_definitions;
    std::vector<Member> m_members;       // group by group, each ascending by definition
    std::vector<std::uint32_t> m_starts; // group g holds m_members[m_starts[g], m_starts[g + 1])
    std::vector<std::int16_t> m_groupFirstYear; // the years some member of the group covers
    std::vector<std::int16_t> m_groupLastYear;
    // Substitute days by group (empty for most) and by year from the group's first year.
    std::vector<std::vector<TDate>> m_moved;
};

} // namespace quorvel
