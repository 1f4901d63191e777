#include "holidays/rules/HolidayDefinition.h"

#include "holidays/rules/Feasts.h"
#include "holidays/rules/RecurrenceRules.h"

#include <algorithm>

namespace quorvel {

HolidayDefinition::HolidayDefinition(const HolidayRow& row)
    : m_month(row.month), m_day(row.day), m_rule(recurTypeOf(parseRuleCode(row.recurType))),
      m_parm(parseRuleCode(row.recurParm)), m_options(decodeRuleOptions(m_rule, m_parm)) {
    const int from = row.fromYear != 0 ? row.fromYear : row.year;
    const int thru = row.fromYear != 0 ? row.thruYear : row.year;
    m_firstYear = std::max(from, ExpansionFirstYear);
    m_lastYear = std::min(thru, ExpansionLastYear);

    // Years 0..99 would be read as 19xx by the date type; no base date of ours has one.
    const TDate base = row.year >= 100 ? TDate(row.day, row.month, row.year) : TDate();
    if (m_rule == RecurType::SameWeekDay && base.isValid()) {
        m_week = weekOfMonth(row.day);
        m_weekday = sundayFirstIndex(base.weekday());
    }
    if (m_rule == RecurType::EasterOffset && base.isValid())
        m_easterOffset = static_cast<int>(base - easterSunday(row.year));

    if (m_rule != RecurType::Single) {
        m_template.baseYear = row.year;
        m_template.baseMonth = row.month;
        m_template.baseDay = row.day;
    }
    m_template.setDescription(row.description);
}

TDate HolidayDefinition::occurrence(int year) const {
    switch (m_rule) {
    case RecurType::SameDate: {
        // A RECURPARM that is no shift moves nothing.
        const TDate date(m_day, m_month, year);
        return date.isValid() ? observedDay(date, m_options.shift) : date;
    }
    case RecurType::SameWeekDay:
        if (m_weekday < 0)
            return {};
        return sameWeekAndDay(year, m_month, m_week, m_weekday, m_options.lastWeek);
    case RecurType::EasterOffset:
        return m_easterOffset ? easterSunday(year) + *m_easterOffset : TDate();
    case RecurType::WeekdayOnOrAfter:
    case RecurType::WeekdayOnOrBefore: {
        const TDate anchor(m_day, m_month, year);
        if (!anchor.isValid() || m_options.weekdayNumber == 0)
            return {};
        return m_rule == RecurType::WeekdayOnOrAfter
                   ? weekdayOnOrAfter(anchor, m_options.weekdayNumber)
                   : weekdayOnOrBefore(anchor, m_options.weekdayNumber);
    }
    case RecurType::GoodFriday:
    case RecurType::Easter:
    case RecurType::VictoriaDay: {
        const MonthDay feast = *feastDate(m_rule, year);
        return TDate(feast.day, feast.month, year);
    }
    case RecurType::Single:
        break;
    }
    return TDate(m_day, m_month, year);
}

std::optional<HolidayDefinition::DateRuleKey> HolidayDefinition::dateRuleKey() const {
    // As occurrence() reads the fields: (rule, option, month, day, weekday), unused ones 0.
    // A month or day no month has marks nothing, whatever the year.
    const bool dayOfSomeMonth = m_month >= 1 && m_month <= 12 && m_day >= 1 && m_day <= 31;
    const int rule = static_cast<int>(m_rule);
    const int substitute = static_cast<int>(m_options.substitute);
    switch (m_rule) {
    case RecurType::SameDate:
        if (m_options.shift == WeekendShift::None && !substitutes())
            break;
        if (!dayOfSomeMonth)
            return std::nullopt;
        return DateRuleKey{rule, substitutes() ? 4 : static_cast<int>(m_options.shift), m_month,
                           m_day, 0};
    case RecurType::SameWeekDay:
        if (m_weekday < 0)
            return std::nullopt;
        return DateRuleKey{rule, static_cast<int>(m_options.lastWeek) + 2 * substitute, m_month,
                           m_week, m_weekday};
    case RecurType::GoodFriday:
    case RecurType::Easter:
    case RecurType::VictoriaDay:
        return DateRuleKey{rule, substitute, 0, 0, 0};
    case RecurType::EasterOffset:
        if (!m_easterOffset)
            return std::nullopt;
        return DateRuleKey{rule, substitute, 0, *m_easterOffset, 0};
    case RecurType::WeekdayOnOrAfter:
    case RecurType::WeekdayOnOrBefore:
        if (!dayOfSomeMonth || m_options.weekdayNumber == 0)
            return std::nullopt;
        return DateRuleKey{rule, substitute, m_month, m_day, m_options.weekdayNumber};
    case RecurType::Single:
        break;
    }
    if (!dayOfSomeMonth)
        return std::nullopt;
    return DateRuleKey{0, 0, m_month, m_day, 0}; // the base month and day, unchanged
}

Day HolidayDefinition::dayOn(TDate date) const {
    Day day = m_template;
    const TDate::Civil civil = date.civil();
    day.year = civil.year;
    day.month = civil.month;
    day.day = civil.day;
    return day;
}

} // namespace quorvel
