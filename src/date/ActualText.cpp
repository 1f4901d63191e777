#include "date/ActualText.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace quorvel {

ActualText::ActualText(TDate a, TDate b, int index) {
    const TDate earlier = std::min(a, b);
    const TDate later = std::max(a, b);
    const std::int64_t days = later - earlier;
    if (index == ActualDays) {
        appendCount(days, "Day", "Days");
        return;
    }
    if (index == ActualWeeks) {
        appendCount(days / 7, "Wk", "Wks");
        append(", ");
        appendCount(days % 7, "Day", "Days");
        return;
    }
    if (index != ActualMonths && index != ActualYears) {
        append("Invalid ComboBox Selection");
        return;
    }

    const TDate::Civil e = earlier.civil();
    const TDate::Civil l = later.civil();
    std::int64_t years = 0;
    std::int64_t months = 0;
    if (index == ActualMonths) {
        months = 12 * (l.year - e.year) + (l.month - e.month);
    } else {
        years = l.year - e.year;
        if (l.month < e.month || (l.month == e.month && l.day < e.day)) {
            --years;
            months = l.month + 12 - e.month;
        } else {
            months = l.month - e.month;
        }
    }
    // A short last month borrows the length of the earlier date's month, not the one before L.
    std::int64_t rest = l.day - e.day;
    if (l.day < e.day) {
        --months;
        rest = l.day + TDate::daysInMonth(e.month, e.year) - e.day;
    }
    years = std::max<std::int64_t>(years, 0);
    months = std::max<std::int64_t>(months, 0);

    if (index == ActualYears) {
        appendCount(years, "Yr", "Yrs");
        append(", ");
    }
    appendCount(months, "Mth", "Mths");
    append(", ");
    appendCount(rest / 7, "Wk", "Wks");
    append(", ");
    appendCount(rest % 7, "Day", "Days");
}

void ActualText::appendCount(std::int64_t value, std::string_view singular,
                             std::string_view plural) {
    char* const end = m_text.data() + m_text.size();
    const auto written = std::to_chars(m_text.data() + m_size, end, value);
    m_size = static_cast<std::size_t>(written.ptr - m_text.data());
    append(" ");
    append(value == 1 ? singular : plural);
}

void ActualText::append(std::string_view text) {
    const std::size_t n = std::min(text.size(), m_text.size() - m_size);
    std::memcpy(m_text.data() + m_size, text.data(), n);
    m_size += n;
}

} // namespace quorvel
