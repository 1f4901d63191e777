#include "cli/RollExplanation.h"

#include "date/IsoDate.h"

#include <iomanip>
#include <ostream>

namespace quorvel::cli {
namespace {

std::string reasonText(const RolledOverDay& day) {
    return day.holiday ? "holiday: " + day.description : std::string("weekday not counted");
}

} // namespace

std::vector<RolledOverDay> rolledOverDays(const RollStep& step, const CountCriteria& criteria,
                                          const HolidayCalendar& calendar) {
    std::vector<RolledOverDay> days;
    const std::int32_t by = step.forward ? 1 : -1;
    for (TDate d = step.before; d != step.after; d = d + by) {
        // A day off whose weekday counts can only be a holiday that does not.
        RolledOverDay day{d, criteria.includes(d.weekday()), {}};
        if (day.holiday)
            day.description =
                calendar.HolidayDescription(d.year(), d.month(), d.day()).value_or("");
        days.push_back(std::move(day));
    }
    return days;
}

void writeRollExplanation(std::ostream& out, const RollStep& step, const CountCriteria& criteria,
                          const HolidayCalendar& calendar) {
    if (!step.moved()) {
        out << "Not rolled (" << rollWord(step.convention) << "): " << isoDate(step.after)
            << " is a working day\n";
        return;
    }
    const std::vector<RolledOverDay> days = rolledOverDays(step, criteria, calendar);
    out << "Rolled to the " << step.way() << " working day (" << rollWord(step.convention)
        << "): " << isoDate(step.before) << " to " << isoDate(step.after) << ", over "
        << days.size() << (days.size() == 1 ? " day:\n" : " days:\n");
    for (const RolledOverDay& day : days)
        out << "  " << isoDate(day.date) << ' ' << std::left << std::setw(9)
            << weekdayName(day.date.weekday()) << std::right << "  " << reasonText(day) << '\n';
}

void writeRollJson(JsonDocument& json, const RollStep& step, const CountCriteria& criteria,
                   const HolidayCalendar& calendar) {
    json.beginObject();
    json.field("convention", rollWord(step.convention));
    json.field("before", isoDate(step.before));
    json.field("after", isoDate(step.after));
    json.field("way", step.moved() ? step.way() : "none");
    json.key("rolled_over");
    json.beginArray();
    for (const RolledOverDay& day : rolledOverDays(step, criteria, calendar)) {
        json.beginObject();
        json.field("date", isoDate(day.date));
        json.field("weekday", weekdayName(day.date.weekday()));
        json.field("reason", day.holiday ? "holiday" : "weekday not counted");
        if (day.holiday)
            json.field("description", day.description);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

} // namespace quorvel::cli
