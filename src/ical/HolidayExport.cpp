#include "ical/HolidayExport.h"

#include "holidays/storage/ControlCharacters.h"
#include "holidays/storage/ValidUtf8.h"
#include "ical/IcalDate.h"
#include "platform/Clock.h"
#include "platform/SavedFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::ical {
namespace {

constexpr const char* ProductId = "-//Quorvel//Quorvel 2.5 holidays//EN";
constexpr const char* CalendarEnd = "END:VCALENDAR";

// "20241225-20001225@quorvel": the date and the base date of the definition that marks it (a
// single holiday is its own base), so the same holiday keeps its UID from export to export.
std::string uidOf(const Day& day) {
    const bool recurring = day.recurring();
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%04d%02d%02d@quorvel", day.year, day.month,
                  day.day, recurring ? day.baseYear : day.year,
                  recurring ? day.baseMonth : day.month, recurring ? day.baseDay : day.day);
    return text;
}

// libical's text of a component, freed when done.
class IcalText {
public:
    explicit IcalText(icalcomponent* component)
        : m_text(icalcomponent_as_ical_string_r(component)) {}
    ~IcalText() { icalmemory_free_buffer(m_text); }
    IcalText(const IcalText&) = delete;
    IcalText& operator=(const IcalText&) = delete;
    std::string_view view() const { return m_text ? m_text : ""; }

private:
    char* m_text;
};

icalcomponent* newEvent(const Day& day, const icaltimetype& stamp) {
    icalcomponent* event = icalcomponent_new_vevent();
    const std::string uid = uidOf(day);
    const std::string summary = withoutControlCharacters(validUtf8(day.descriptionText()));
    icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(icalDate(day.date())));
    icalcomponent_add_property(event, icalproperty_new_dtend(icalDate(day.date() + 1)));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
    // A holiday does not make anyone busy.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}

// The calendar's own lines, before its events and after them.
struct CalendarFrame {
    std::string head;
    std::string tail;
};

CalendarFrame calendarFrame() {
    icalcomponent* calendar = icalcomponent_new_vcalendar();
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar, icalproperty_new_prodid(ProductId));
    icalcomponent_add_property(calendar, icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(calendar, icalproperty_new_method(ICAL_METHOD_PUBLISH));
    icalproperty* name = icalproperty_new_x("Quorvel holidays");
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar, name);
    CalendarFrame frame;
    {
        const IcalText text(calendar);
        const std::string_view whole = text.view();
        const std::size_t end = whole.rfind(CalendarEnd);
        frame.head = std::string(whole.substr(0, end));
        frame.tail = std::string(whole.substr(end));
    }
    icalcomponent_free(calendar);
    return frame;
}

} // namespace

std::size_t writeIcs(const HolidayCalendar& calendar, YearRange years, std::int64_t stampSeconds,
                     std::ostream& out) {
    const icaltimetype stamp = icaltime_from_timet_with_zone(static_cast<time_t>(stampSeconds), 0,
                                                             icaltimezone_get_utc_timezone());
    const CalendarFrame frame = calendarFrame();
    out << frame.head;
    std::size_t events = 0;
    const DayArray& days = calendar.days();
    for (auto it = days.lowerBound(TDate(1, 1, years.first)); it != days.end(); ++it) {
        const Day day = *it;
        if (day.year > years.last)
            break;
        icalcomponent* event = newEvent(day, stamp);
        out << IcalText(event).view();
        icalcomponent_free(event);
        ++events;
    }
    out << frame.tail;
    return events;
}

std::string ExportResult::text() const {
    if (!ok)
        return "Nothing was exported: " + problem + "\n";
    return "Exported " + std::to_string(events) + (events == 1 ? " holiday" : " holidays") +
           " of " + std::to_string(years.first) + "-" + std::to_string(years.last) + " to '" +
           file + "'\n";
}

ExportResult exportHolidays(const HolidayCalendar& calendar, const std::string& path,
                            YearRange years) {
    ExportResult result;
    result.file = path;
    result.years = years;
    std::ostringstream text;
    result.events = writeIcs(calendar, years, clock::unixTime(), text);
    const std::string bytes = std::move(text).str();

    // Written beside the target and renamed over it: never a half-written calendar.
    if (const std::string problem = saveFileWhole(path, bytes, 0666); !problem.empty()) {
        result.problem = "'" + path + "' cannot be written: " + problem;
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace quorvel::ical
