#include "cli/Explanation.h"

#include "date/IsoDate.h"

#include <iomanip>
#include <map>
#include <ostream>

namespace quorvel::cli {
namespace {

std::string descriptionOn(TDate date, const HolidayCalendar& calendar) {
    return calendar.HolidayDescription(date.year(), date.month(), date.day()).value_or("");
}

// Each reason's total, the holidays by description; only those that left a day out.
struct ReasonTotal {
    std::string text;
    std::int64_t days;
};

std::vector<ReasonTotal> reasonTotals(const CountExplanation& e, const HolidayCalendar& calendar) {
    std::vector<ReasonTotal> totals;
    const auto add = [&totals](std::string text, std::int64_t days) {
        if (days > 0)
            totals.push_back({std::move(text), days});
    };
    add(reasonText(LeftOutReason::WeekdayNotCounted), e.weekdayNotCounted);
    add(reasonText(LeftOutReason::StartNotCounted), e.startNotCounted);
    add(reasonText(LeftOutReason::EndNotCounted), e.endNotCounted);
    for (const HolidayGroup& group : holidayGroups(e, calendar))
        add("holiday: " + group.description, group.days);
    add("skipped past a weekend or holiday", e.skipped);
    return totals;
}

bool namesHoliday(LeftOutReason reason) {
    return reason == LeftOutReason::Holiday || reason == LeftOutReason::SkippedHoliday;
}

std::string listedReason(const LeftOutDay& day, const HolidayCalendar& calendar) {
    if (namesHoliday(day.reason))
        return std::string(reasonText(day.reason)) + ": " + descriptionOn(day.date, calendar);
    return reasonText(day.reason);
}

} // namespace

const char* reasonText(LeftOutReason reason) {
    switch (reason) {
    case LeftOutReason::WeekdayNotCounted:
        return "weekday not counted";
    case LeftOutReason::StartNotCounted:
        return "start date not counted";
    case LeftOutReason::EndNotCounted:
        return "end date not counted";
    case LeftOutReason::Holiday:
        return "holiday";
    case LeftOutReason::SkippedWeekend:
        return "skipped past a weekend";
    case LeftOutReason::SkippedHoliday:
        return "skipped past a holiday";
    }
    return "";
}

std::vector<HolidayGroup> holidayGroups(const CountExplanation& e,
                                        const HolidayCalendar& calendar) {
    std::vector<HolidayGroup> groups;
    std::map<std::string, std::size_t> indexOf;
    for (const TDate date : e.holidays) {
        std::string description = descriptionOn(date, calendar);
        const auto [at, added] = indexOf.try_emplace(description, groups.size());
        if (added)
            groups.push_back({std::move(description), 0});
        ++groups[at->second].days;
    }
    return groups;
}

void writeExplanation(std::ostream& out, const CountExplanation& e,
                      const HolidayCalendar& calendar) {
    out << "Span " << isoDate(e.first) << " to " << isoDate(e.last) << ": " << e.spanDays()
        << (e.spanDays() == 1 ? " day, " : " days, ") << e.counted << " counted, " << e.leftOut()
        << " left out\n";
    const std::vector<ReasonTotal> totals = reasonTotals(e, calendar);
    const int width = static_cast<int>(std::to_string(e.spanDays()).size());
    for (const ReasonTotal& total : totals)
        out << "  " << std::setw(width) << total.days << "  " << total.text << '\n';
    if (e.firstLeftOut.empty())
        return;
    out << (static_cast<std::int64_t>(e.firstLeftOut.size()) < e.leftOut()
                ? "The first " + std::to_string(e.firstLeftOut.size()) + " days left out:\n"
                : std::string("Days left out:\n"));
    for (const LeftOutDay& day : e.firstLeftOut)
        out << "  " << isoDate(day.date) << ' ' << std::left << std::setw(9)
            << weekdayName(day.date.weekday()) << std::right << "  " << listedReason(day, calendar)
            << '\n';
}

void writeExplanation(JsonDocument& json, const CountExplanation& e,
                      const HolidayCalendar& calendar) {
    json.beginObject();
    json.key("span");
    json.beginObject();
    json.field("first", isoDate(e.first));
    json.field("last", isoDate(e.last));
    json.field("days", e.spanDays());
    json.endObject();
    json.field("counted", e.counted);
    json.key("left_out");
    json.beginObject();
    json.field("total", e.leftOut());
    json.field("weekday_not_counted", e.weekdayNotCounted);
    json.field("start_date_not_counted", e.startNotCounted);
    json.field("end_date_not_counted", e.endNotCounted);
    json.key("holidays");
    json.beginArray();
    for (const HolidayGroup& group : holidayGroups(e, calendar)) {
        json.beginObject();
        json.field("description", group.description);
        json.field("days", group.days);
        json.endObject();
    }
    json.endArray();
    json.field("skipped_past_weekend_or_holiday", e.skipped);
    json.endObject();
    json.key("first_left_out");
    json.beginArray();
    for (const LeftOutDay& day : e.firstLeftOut) {
        json.beginObject();
        json.field("date", isoDate(day.date));
        json.field("weekday", weekdayName(day.date.weekday()));
        json.field("reason", reasonText(day.reason));
        if (namesHoliday(day.reason))
            json.field("description", descriptionOn(day.date, calendar));
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

} // namespace quorvel::cli
