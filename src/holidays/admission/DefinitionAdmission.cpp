#include "holidays/admission/DefinitionAdmission.h"

#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/storage/RowList.h"

#include <set>
#include <tuple>

namespace quorvel {
namespace {

using RowKey = std::tuple<std::string, int, int, int>; // TYPE, YEAR, MONTH, DAY

RowKey rowKey(const HolidayRow& row) {
    return {row.type, row.year, row.month, row.day};
}

bool recurring(const HolidayRow& row) {
    return row.fromYear != 0;
}

// The marked dates of `stored` and then `added`, read in that order as a load would.
HolidayCalendar markedBy(const std::vector<HolidayRow>& stored,
                         const std::vector<HolidayRow>& added) {
    std::vector<HolidayRow> rows = stored;
    rows.insert(rows.end(), added.begin(), added.end());
    RowList source(rows);
    HolidayCalendar calendar;
    calendar.LoadHolidays(source);
    return calendar;
}

} // namespace

StoreStatus admitDefinitions(HolidayRows& table, const std::vector<HolidayRow>& candidates,
                             Admission& admission) {
    admission = {};
    if (StoreStatus error = table.forEachRow([&admission](const HolidayRow& row) {
            admission.stored.push_back(row);
            return true;
        }))
        return error;
    std::set<RowKey> keys;
    for (const HolidayRow& stored : admission.stored)
        keys.insert(rowKey(stored));

    // A recurring definition whose base date the table or an earlier one stores is left out.
    std::vector<HolidayRow> rules;
    for (const HolidayRow& candidate : candidates) {
        if (!recurring(candidate))
            continue;
        if (keys.insert(rowKey(candidate)).second)
            rules.push_back(candidate);
        else
            admission.alreadyDefined.push_back(candidate);
    }
    // A rule keeps its base date only when nothing read before it marks that date.
    HolidayCalendar marked = markedBy(admission.stored, rules);
    for (const HolidayRow& rule : rules) {
        const std::optional<Day> holder =
            marked.days().find(TDate(rule.day, rule.month, rule.year));
        // A base date moved off a weekend is marked by no one, the rule included.
        if (!holder || (holder->baseYear == rule.year && holder->baseMonth == rule.month &&
                        holder->baseDay == rule.day))
            admission.toAdd.push_back(rule);
        else
            admission.alreadyDefined.push_back(rule);
    }

    // Then the single dates, against the table and the rules taken.
    if (admission.toAdd.size() != rules.size())
        marked = markedBy(admission.stored, admission.toAdd);
    for (const HolidayRow& candidate : candidates) {
        if (recurring(candidate))
            continue;
        if (marked.IsHoliday(candidate.year, candidate.month, candidate.day) ||
            !keys.insert(rowKey(candidate)).second)
            admission.alreadyDefined.push_back(candidate);
        else
            admission.toAdd.push_back(candidate);
    }
    return std::nullopt;
}

} // namespace quorvel
